/*
 * Casts the object's transform afresh on each call, caching nothing.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/ui/RectTransform.h"

RectTransform* UIBehaviour::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}
