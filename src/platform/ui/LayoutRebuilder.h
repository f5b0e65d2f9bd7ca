// The layout pass over a canvas: every layout element computes its horizontal sizes
// (children first), every controller sets horizontal sizes (parents first, an object's
// self-controller before its group), then the same for the vertical axis, so wrapped text
// knows its width before its height is asked. Canvases run it before they draw and before
// a UI raycast, whenever anything changed.
#pragma once

class RectTransform;

class LayoutRebuilder {
  public:
    static void Rebuild(RectTransform& root);
    // The same for one subtree, at once (after building a list in code, before reading it).
    static void ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root); }
};
