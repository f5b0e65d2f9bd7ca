/*
 * Holds the screen's measurements in static fields, corrects out-of-range values and bumps
 * SceneVersion when a setter receives a different size or inset.
 */
#include "platform/device/Screen.h"

#include "platform/core/SceneVersion.h"

#include <algorithm>

Rect Screen::safeArea() {
    // Clamped on reading, because the height can shrink after the inset was set.
    int top = std::clamp(safeAreaTop_, 0, height_);
    return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_ - top)};
}

void Screen::SetSize(int width, int height) {
    if (width == width_ && height == height_) {
        return;
    }
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    SceneVersion::Bump();
}

void Screen::SetDpi(float dpi) {
    dpi_ = dpi > 0.0f ? dpi : 160.0f;
}

void Screen::SetSafeAreaTop(int pixels) {
    if (pixels == safeAreaTop_) {
        return;
    }
    safeAreaTop_ = std::max(pixels, 0);
    SceneVersion::Bump();
}
