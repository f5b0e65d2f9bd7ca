/*
 * Moves the player through the five step items by way of the stored GuideIndex, so the position
 * outlives the session. StartGuideStep stores the new position, shows one item and starts its
 * coroutine; a paused step shows nothing until StartGuide reads the index back. Items call
 * StartGuideStep as they end, except the last, which raises GuideFinishedEvent.
 */
#include "tutorial/GuideController.h"

#include "analytics/TGAEvent.h"
#include "data/StoredKeys.h"
#include "platform/storage/PlayerPrefs.h"
#include "tutorial/GuideStepItem.h"
#include "tutorial/GuidedScreen.h"
#include "tutorial/TutorialGroup.h"

void GuideController::Start() {
    if (!TutorialGroup::HasStepTutorial() || PlayerPrefs::HasKey(StoredKeys::GuideSystemState) ||
        PlayerPrefs::GetInt(StoredKeys::NewVersionGuide, 0) != 0) {
        return;
    }
    if (PlayerPrefs::GetString(StoredKeys::GuideSetColor) != "true") {
        OnSetColorEvent.Add(this, &GuideController::StartGuide);
    }
    GuideFinishedEvent.Add(this, &GuideController::FinishedGuide);
}

void GuideController::OnDestroy() {
    // The events are static and outlive this object, so its handlers must come off here.
    OnSetColorEvent.Remove(this, &GuideController::StartGuide);
    GuideFinishedEvent.Remove(this, &GuideController::FinishedGuide);
}

void GuideController::StartGuideStep(int index, bool isPasue) {
    if (index < 0 || index >= kStepCount) {
        return;
    }
    // Stored one higher than the 0-based step: index 3 is kept as 4, and the event below then
    // reports 5.
    PlayerPrefs::SetInt(StoredKeys::GuideIndex, index + 1);
    PlayerPrefs::Save();
    if (isPasue) {
        ShowOnly(-1);
        return;
    }
    ShowOnly(index);
    if (GameObject* item = stepItemsArray[static_cast<size_t>(index)].get()) {
        if (auto* step = item->GetComponent<GuideStepItem>()) {
            // Stops a demonstration still running on this item, or two would move the same
            // pointer.
            step->StopAllCoroutines();
            step->StartCoroutine(step->StartCurrentGuide());
        }
    }
    TGAEvent::BaseTrackProductNameEvent("guide_step_show", "step",
                                        PlayerPrefs::GetInt(StoredKeys::GuideIndex) + 1);
}

void GuideController::StartGuide() {
    int g = PlayerPrefs::GetInt(StoredKeys::GuideIndex, 0);
    // The default 0 and the 999 of a finished tutorial both fall outside this range, so neither
    // shows a step.
    if (g >= 1 && g <= kStepCount) {
        StartGuideStep(g - 1, false);
    }
}

void GuideController::FinishedGuide() {
    PlayerPrefs::SetInt(StoredKeys::GuideIndex, kFinishedIndex);
    PlayerPrefs::Save();
    ShowOnly(-1);
}

void GuideController::HideSteps() {
    bool shown = false;
    for (const Ref<GameObject>& item : stepItemsArray) {
        shown = shown || (item && item->activeSelf());
    }
    if (!shown) {
        return;
    }
    ShowOnly(-1);
    // A demonstration cut short would leave the camera off its rest for the next picture.
    if (screen) {
        screen->GamingGuideAnim(GuidedScreen::kGuideDownBoard);
    }
}

void GuideController::ShowOnly(int index) {
    for (int i = 0; i < kStepCount; ++i) {
        if (GameObject* item = stepItemsArray[static_cast<size_t>(i)].get()) {
            // With -1 no item matches, so all are hidden.
            item->SetActive(i == index);
        }
    }
}
