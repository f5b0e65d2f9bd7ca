// Keeps a label or mark that rides on a rotating object upright enough to read: each frame
// the object takes its parent's roll while the parent is within 90 degrees of upright, and
// the roll mirrored about upright beyond, so it is never shown upside down.
#pragma once

#include "platform/core/Component.h"

class FrezzRotate : public Component {
  public:
    void Update() override;
};
