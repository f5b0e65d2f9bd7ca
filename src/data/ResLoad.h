// Serves the thumbnail requests of the menu cells, the reward popup and the completion
// screen, one at a time from a queue: a picture with a saved progress image shows that
// ("<data folder>/<record>_save.png", loaded through a file request); any other its built-in
// thumbnail "Svg/<template>". A waiting request for a control is replaced by a newer one
// for the same control, so a recycled cell loads only its latest binding. Survives scene
// changes.
#pragma once

#include "data/GetTextureCommand.h"
#include "data/VelSingleMono.h"
#include "platform/core/Routine.h"

#include <list>
#include <string>

class RawImage;

class ResLoad : public VelSingleMono<ResLoad> {
  public:
    static constexpr const char* kProgressImageSuffix = "_save.png";

    // The one loader, made on its own surviving object when there is none yet.
    static ResLoad* EnsureInstance();

    // Head first; the head is the request being served while the serving routine runs.
    std::list<GetTextureCommand> getTextureCommandList;

    void ReceiveGetTextureCommand(const std::string& templateName, RawImage* thumbnailRawImage, bool _isMy);
    Routine ExecuteGetTextureCommandRoutine();
    Routine RequestTexture(std::string url, Ref<RawImage> thumbnail);

    void Awake() override;
    // Routines stop with the component: the queue goes too, so a later request starts a
    // fresh serving routine instead of waiting behind a head nobody serves.
    void OnDisable() override;

  private:
    void ServeFromResources(const std::string& name, RawImage& control);
};
