// Builds the tutorials' scene data the way a scene file would: over the colouring screen
// the five step items of the step tutorial (dimming bands, hint bubbles, the animated hand
// and the OK control) and the timeline tutorial's hints played by its timeline asset;
// on the completion panel the save and next hints with their effect controllers. Art is
// the game's SVG interface art; texts in English and Chinese. Layout in the 1080 x 1920
// reference units of the screen's canvas.
#pragma once

#include <string>

class GameObject;
class RectTransform;
class SvgItem;
struct CompletionHints;

class TutorialBuilder {
  public:
    // The built-in timeline asset of the timeline tutorial.
    static constexpr const char* kTimelineResource = "Timelines/guide_timeline";

    // Both colouring-screen tutorials, over the interface root (the screen's `gamingUI`),
    // drawn above everything else on it. `inset` is the notch, in layout units.
    static void BuildColoringTutorials(RectTransform* gamingUi, float inset);
    // The menu step's controller on its overlay, showing `cell`.
    static void AttachMenuStep(GameObject* overlay, SvgItem* cell);
    // The completion hints on the panel's two hint objects.
    static void BuildEndPanel(GameObject* panel, GameObject* saveHint, GameObject* nextHint);
};
