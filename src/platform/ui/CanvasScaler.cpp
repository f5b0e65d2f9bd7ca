/*
 * Turns the screen size into the canvas's scale factor, either a constant or a blend of the width
 * and height ratios. Setters bump SceneVersion on a change so that canvases lay out again.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/core/Mathf.h"
#include "platform/core/SceneVersion.h"

#include <algorithm>
#include <cmath>

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
    if (mode != mode_) {
        mode_ = mode;
        SceneVersion::Bump();
    }
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
    if (resolution != referenceResolution_) {
        referenceResolution_ = resolution;
        SceneVersion::Bump();
    }
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    match = Mathf::Clamp01(match);
    if (match != match_) {
        match_ = match;
        SceneVersion::Bump();
    }
}

void CanvasScaler::setScaleFactor(float factor) {
    // Kept above zero because Canvas divides by the scale.
    factor = std::max(factor, 0.01f);
    if (factor != constantScale_) {
        constantScale_ = factor;
        SceneVersion::Bump();
    }
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (mode_ == ScaleMode::ConstantPixelSize) {
        return constantScale_;
    }
    // A size of zero or less has no usable logarithm, so the scale falls back to 1.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // Blending logarithms lets opposite ratios cancel: twice the width and half the height at
    // match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}
