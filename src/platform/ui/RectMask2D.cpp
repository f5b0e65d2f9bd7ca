/*
 * Bumps the scene version whenever the mask is switched on or off.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/core/SceneVersion.h"

void RectMask2D::OnEnable() {
    SceneVersion::Bump();
}

void RectMask2D::OnDisable() {
    SceneVersion::Bump();
}
