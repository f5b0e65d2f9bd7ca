// A placeholder for scaling layout rects on tablets: it keeps the designer's scale factors
// and rects, and does nothing with them yet (the screens lay themselves out for tablets).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

class RectTransform;

class DeviceUIAdaptation : public Component {
  public:
    float padScaleX = 0.75f;
    float padScaleY = 0.75f;
    std::vector<Ref<RectTransform>> rect_Elements;

    void AdaptaionUI() {}
};
