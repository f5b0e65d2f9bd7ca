/*
 * Sets its own rect's size from the min or preferred size that LayoutUtility reports, one axis per
 * layout pass. Changing a fit mode bumps SceneVersion, which makes canvases lay out again.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/SceneVersion.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    if (mode != fit_[0]) {
        fit_[0] = mode;
        SceneVersion::Bump();
    }
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    if (mode != fit_[1]) {
        fit_[1] = mode;
        SceneVersion::Bump();
    }
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rt = rectTransform();
    // An unconstrained axis keeps the size it has, so one axis can be fitted while the other stays
    // as placed.
    if (!rt || fit_[axis] == FitMode::Unconstrained) {
        return;
    }
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}
