/*
 * Answers size queries by scanning the object's components on each call, with nothing cached.
 * LayoutProperty makes the choice, and the public functions hand it the getter for the axis.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace {
// Returns the fallback when no element gives a value. If two elements of priority 0 report 80 and
// 120 the result is 120; one of priority 1 reporting 50 beats both.
template <class Read> float LayoutProperty(const RectTransform& rect, float fallback, Read read) {
    float value = fallback;
    int priority = INT_MIN;
    for (const auto& component : rect.gameObject()->components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->isActiveAndEnabled()) {
            continue;
        }
        float v = read(*element);
        int p = element->layoutPriority();
        // A negative value is dropped before it can raise the priority; otherwise a LayoutElement
        // with an unset size would hide what Image or Text reports.
        if (v < 0.0f || p < priority) {
            continue;
        }
        if (p > priority) {
            value = v;
            priority = p;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.minWidth(); })
                     : LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred =
        axis == 0 ? LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.preferredWidth(); })
                  : LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // A minimum of 120 with a preferred size of 80 gives 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

// Unset elements report -1, but the fallback makes the result 0, so callers never get a negative
// size.
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : LayoutProperty(rect, 0.0f, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}
