// Each frame, rolls the object about z by its parent's turn about x, keeping its own x and
// y: a mark on an object that tips over shows the tip as a roll.
#pragma once

#include "platform/core/Component.h"

class FrezzRotateZ : public Component {
  public:
    void Update() override;
};
