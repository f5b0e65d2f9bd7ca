// Walks a canvas's objects in drawing order (depth first, hierarchy order) and tells each
// visited object what the hierarchy above gives it: the combined alpha, whether raycasts
// and interaction are allowed, and the clip of the rect masks around it. Drawing, the UI
// raycast, the dump and the controls' interactable test all read the hierarchy this way.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"

class RectMask2D;

class CanvasWalker {
  public:
    struct State {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool interactable = true;
        bool clipped = false;
        Rect clip;
    };

    // visit(GameObject&, const State&) -> bool: whether to go on into the object's
    // children. Inactive objects are skipped with their subtrees; `root` must be active.
    template <class Visit> static void Walk(GameObject& root, Visit&& visit) {
        WalkFrom(root, State{}, visit);
    }

    // The state the hierarchy gives one object, found by looking up from it (the same
    // combination Walk makes on the way down).
    static State StateOf(const GameObject& object);

    // The object's own contribution combined into the state from above.
    static State Enter(const GameObject& object, const State& above);

    // Whether a point in screen pixels lies inside the state's clip.
    static bool ClipContains(const State& state, Vector2 point) {
        return !state.clipped || state.clip.Contains(point);
    }

  private:
    template <class Visit> static void WalkFrom(GameObject& object, const State& above, Visit& visit) {
        State state = Enter(object, above);
        if (state.clipped && (state.clip.width <= 0.0f || state.clip.height <= 0.0f)) {
            return;
        }
        if (!visit(object, state)) {
            return;
        }
        for (Transform* child : object.transform()->children()) {
            GameObject* go = child->gameObject();
            if (go->activeSelf()) {
                WalkFrom(*go, state, visit);
            }
        }
    }
};
