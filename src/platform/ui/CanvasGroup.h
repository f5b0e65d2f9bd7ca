// Fades and switches a whole part of a canvas: its alpha multiplies into every graphic
// below it, and interactable / blocksRaycasts switch the controls and the UI raycast for
// the part. Each holds for the subtree unless a group below ignores its parents.
#pragma once

#include "platform/ui/UIBehaviour.h"

class CanvasGroup : public UIBehaviour {
  public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks);
    // A group that starts over instead of combining with the groups above it.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool ignore);

    void OnEnable() override;
    void OnDisable() override;

    const char* TypeName() const override { return "CanvasGroup"; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};
