// The step tutorial of groups "B" and "C" on the colouring screen: five step items shown one
// at a time (zoom, move, downBoard, moveBoard, setBg), the stored "GuideIndex" (the current
// step + 1 while it runs, 999 once done), and the three actions the game raises: the first
// colour pick, the first fill, and the end of the last step.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"

#include <array>

class GuidedScreen;

class GuideController : public VelSingleMono<GuideController> {
  public:
    // The colouring screen; set by the tutorial's builder (none: nothing to drive).
    GuidedScreen* screen = nullptr;
    static constexpr int kStepCount = 5;
    static constexpr int kFinishedIndex = 999;

    // In step order: 0 zoom, 1 move, 2 downBoard, 3 moveBoard, 4 setBg.
    std::array<Ref<GameObject>, kStepCount> stepItemsArray;

    // Raised by the palette on the player's first colour pick.
    static inline Action<> OnDownBoardEvent;
    // Raised by a piece on the player's first fill.
    static inline Action<> OnSetColorEvent;
    // Raised by the last step item when it ends.
    static inline Action<> GuideFinishedEvent;

    void Start() override;
    void OnDestroy() override;

    // Moves the tutorial to step `index` (0 to 4; others are ignored): shows that item, or
    // with isPasue shows none and waits for an outside trigger.
    void StartGuideStep(int index, bool isPasue);
    // Continues after the first fill.
    void StartGuide();
    void FinishedGuide();
    // The picture is left: the shown step goes away; the tutorial does not come back,
    // since it only starts on the first opening.
    void HideSteps();

  private:
    void ShowOnly(int index);
};
