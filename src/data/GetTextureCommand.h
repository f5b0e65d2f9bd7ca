// One queued thumbnail request of ResLoad: the name to load (a record name or a bare
// template name) and the raw image that receives the texture. The control is held weakly:
// a request whose control is gone by the time it is served is skipped.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/RawImage.h"

#include <string>

class GetTextureCommand {
  public:
    std::string templateName;
    Ref<RawImage> thumbnailRawImage;
    bool executingState = false;
    bool isMyPanel = false;

    // Resolves the name against the saved records: with isMy false a record equal to the
    // name (so the name stays), with isMy true the last record that contains the name.
    GetTextureCommand(const std::string& name, RawImage* control, bool state, bool isMy);
};
