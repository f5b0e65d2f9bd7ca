// The title banner over a group of the home catalogue: its art in the game's language
// (Chinese or English). The catalogue page calls InitTitleUnder for each title panel it
// builds, which serves the first title panel under the container.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>

class RawImage;
class Texture2D;
class Transform;

class UITitlePanel : public Component {
  public:
    Ref<RawImage> _bannerImage;
    std::shared_ptr<Texture2D> banner_CN;
    std::shared_ptr<Texture2D> banner_EN;

    void InitTitle();
    // The first title panel under container, in hierarchy order, shows its art.
    static void InitTitleUnder(Transform& container);
};
