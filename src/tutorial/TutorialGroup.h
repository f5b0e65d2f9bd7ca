// The player's tutorial group: "A" (the timeline tutorial), "B" (the menu step, the step
// tutorial and the completion hints), "C" (the same without the menu step), or empty
// text while the group has not been drawn (the A/B test, ABTestConfig). Every tutorial
// decision reads it here.
#pragma once

#include <string>

class TutorialGroup {
  public:
    static std::string Current();
    // Groups "B" and "C": the step tutorial and the completion hints.
    static bool HasStepTutorial();
};
