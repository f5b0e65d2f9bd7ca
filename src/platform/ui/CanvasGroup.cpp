/*
 * Holds the fade and input switches that CanvasWalker combines down the hierarchy. Setters that
 * bump SceneVersion do so on a real change, so repeating a value each frame costs no new layout.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Mathf.h"
#include "platform/core/SceneVersion.h"

void CanvasGroup::setAlpha(float alpha) {
    alpha = Mathf::Clamp01(alpha);
    if (alpha != alpha_) {
        alpha_ = alpha;
        SceneVersion::Bump();
    }
}

void CanvasGroup::setInteractable(bool interactable) {
    if (interactable != interactable_) {
        interactable_ = interactable;
        SceneVersion::Bump();
    }
}

void CanvasGroup::setBlocksRaycasts(bool blocks) {
    // Needs no bump to reach the UI raycast, which reads the flag afresh on each walk.
    blocksRaycasts_ = blocks;
}

void CanvasGroup::setIgnoreParentGroups(bool ignore) {
    if (ignore != ignoreParentGroups_) {
        ignoreParentGroups_ = ignore;
        SceneVersion::Bump();
    }
}

void CanvasGroup::OnEnable() {
    SceneVersion::Bump();
}

void CanvasGroup::OnDisable() {
    SceneVersion::Bump();
}
