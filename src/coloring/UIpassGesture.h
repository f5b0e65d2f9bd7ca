// The pass marker: a screen area carrying it lets gestures through to the picture. The
// colouring screen puts it on the area over the picture; every other control blocks.
#pragma once

#include "platform/ui/UIBehaviour.h"

class UIpassGesture : public UIBehaviour {
  public:
    const char* TypeName() const override { return "UIpassGesture"; }
};
