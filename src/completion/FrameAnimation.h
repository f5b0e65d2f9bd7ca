// A flip-book decoration: the image on its own object steps through its sprites every
// `frequence` seconds (0 at the start, then 1 to the last and round again from 1), while
// two arrows swing `change_value` units towards and away from each other about their
// starting x. With fewer than two sprites the image keeps its first one and only the
// arrows swing.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

class Image;
class RectTransform;
class Sprite;

class FrameAnimation : public Component {
  public:
    std::vector<std::shared_ptr<Sprite>> pictures;
    float frequence = 0.1f;
    Ref<RectTransform> leftArrow;
    Ref<RectTransform> rightArrow;
    float calTime = 0.0f;
    int index = 0;
    Ref<Image> img;
    float leftPos_x = 0.0f;
    float rightPos_x = 0.0f;
    float change_value = 20.0f;

    void Start() override;
    void Update() override;

  private:
    void ShowFrame();
};
