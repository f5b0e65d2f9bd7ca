/*
 * Combines canvas groups and rect masks into the state an object inherits. Enter adds one object's
 * part to the state from above; Walk applies it going down, and StateOf replays it along the chain
 * of parents, so both combine by the same rules.
 */
#include "platform/ui/CanvasWalker.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

CanvasWalker::State CanvasWalker::Enter(const GameObject& object, const State& above) {
    State state = above;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            // Replaces what came from above instead of multiplying: under a group at 0.5, a group
            // at 0.5 gives 0.25, or 0.5 if it ignores its parents. The clip is left alone, so
            // masks above still cut it.
            if (group->ignoreParentGroups()) {
                state.alpha = group->alpha();
                state.blocksRaycasts = group->blocksRaycasts();
                state.interactable = group->interactable();
            } else {
                state.alpha *= group->alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
                state.interactable = state.interactable && group->interactable();
            }
        } else if (dynamic_cast<const RectMask2D*>(component.get())) {
            if (const auto* rt = dynamic_cast<const RectTransform*>(object.transform())) {
                Rect area = rt->worldRect();
                state.clip = state.clipped ? state.clip.Intersection(area) : area;
                state.clipped = true;
            }
        }
    }
    return state;
}

CanvasWalker::State CanvasWalker::StateOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &object; g; g = g->ParentObject()) {
        chain.push_back(g);
    }
    State state;
    // Runs from the topmost object down, since a group that ignores its parents must overwrite
    // their values, not be overwritten by them.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        state = Enter(**it, state);
    }
    return state;
}
