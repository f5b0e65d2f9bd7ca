/*
 * Resizes the row along its vertical axis only; a holder without a root is left alone.
 */
#include "menus/CenterPageListItemViewsHolder.h"

#include "platform/ui/RectTransform.h"

namespace VEL::Lists {

void CenterPageListItemViewsHolder::UpdateSize(float _modelHeight) {
    if (RectTransform* row = root()) {
        row->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _modelHeight);
    }
}

} // namespace VEL::Lists
