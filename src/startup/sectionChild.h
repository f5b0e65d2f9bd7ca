// One coloured element inside a section of the tracking panel: it remembers its control's
// colour, can turn it transparent at once and tween it back.
#pragma once

#include "platform/core/Color.h"

class sectionChild {
  public:
    static constexpr float kFadeSeconds = 1.0f;

    virtual ~sectionChild() = default;

    Color originImageColor;

    virtual void Init() {}
    virtual void DoColorClear() {}
    virtual void DoColor() {}
};
