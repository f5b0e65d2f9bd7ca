// Reads the layout sizes of an object from its ILayoutElement components: among the
// enabled ones that give a value (not negative), the highest layoutPriority wins, and the
// largest value among equals. Preferred sizes are at least the min sizes.
#pragma once

class RectTransform;

class LayoutUtility {
  public:
    // axis 0 = horizontal, 1 = vertical.
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
};
