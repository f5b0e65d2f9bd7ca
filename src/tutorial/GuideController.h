// The step tutorial's controller. Pieces raise its set-colour event on the player's first
// fill; the tutorial subscribes to it when it runs.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Action.h"

class GuideController : public VelSingleMono<GuideController> {
public:
    static inline Action<> OnSetColorEvent;
};
