// A flip-book of a finger sprite for the tutorial hints: every `frequence` seconds the
// image on its object shows the next of `pictures`, and the ripple animation `star_anim`
// plays again. Frames run 1, 2, ..., last, 1, 2, ...: frame 0 is never shown, so with two
// frames the image stays on frame 1. Switching the component off holds the frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

class Image;
class Sprite;

class FingerDownAnim : public Component {
  public:
    bool isShowAnim = true;
    std::vector<std::shared_ptr<Sprite>> pictures;
    float frequence = 0.1f;
    // Makes the tween that plays the animation once (for example a ripple under the
    // finger); empty for none.
    std::function<Tween()> star_anim;
    float calTime = 0.0f;
    int index = 1;
    Ref<Image> img;

    void Start() override;
    void Update() override;

  private:
    void ShowFrame();

    Tween playing_;
};
