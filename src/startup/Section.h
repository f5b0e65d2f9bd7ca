// One section of the tracking panel: its own image or text and the coloured elements
// inside it fade in together while the section slides up into place.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "startup/sectionChild.h"

#include <memory>
#include <vector>

class Image;
class RectTransform;
class Text;

class Section {
  public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kSlideDistance = 300.0f;
    static constexpr float kSlideSeconds = 0.75f;

    Color originColor;
    std::vector<std::unique_ptr<sectionChild>> allChildren;
    Ref<Image> image;
    Ref<Text> text;
    Vector3 originPos;
    Ref<RectTransform> selfRect;

    // The colour to fade back to: the text's when there is one, else the image's.
    void Init();
    void setOriginPos(RectTransform* rect);
    void DoColorClear();
    void DoColor();
    void DoChildrenColorClear();
    void DoChildrenColor();
    void DoMove();
};
