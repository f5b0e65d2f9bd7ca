// The title banner over a group of the home catalogue: its art in the game's language
// (Chinese or English). The catalogue page calls InitTitle for each title panel it builds,
// by name: "UITitlePanel".InitTitle, void(Transform& container), which serves the first
// title panel under the container (registered when a title panel wakes).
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

    static constexpr const char* kClassName = "UITitlePanel";
    static constexpr const char* kInitTitleMethod = "InitTitle";

    void Awake() override;
    void InitTitle();
    // The first title panel under container, in hierarchy order, shows its art.
    static void InitTitleUnder(Transform& container);
};
