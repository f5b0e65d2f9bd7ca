// Clips everything below its object to its rect (axis-aligned, in screen pixels): the
// viewport of a scroll view. Clipped parts neither draw nor take UI raycasts. Leaves out
// softness and padding; masks nest by intersection.
#pragma once

#include "platform/ui/UIBehaviour.h"

class RectMask2D : public UIBehaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "RectMask2D"; }
};
