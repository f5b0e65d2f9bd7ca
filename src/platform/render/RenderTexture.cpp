/*
 * Sets up a camera image with clamped sizes but no pixels yet; its target is made on the first
 * bind and dropped when the supersampling is set.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/BackendTexture.h"

#include <algorithm>

RenderTexture::RenderTexture(int width, int height, int supersampling)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      supersampling_(std::clamp(supersampling, 1, kMaxSupersampling)) {}

RenderTexture::~RenderTexture() {
    if (active_ == this) {
        active_ = nullptr;
    }
}

void RenderTexture::setSupersampling(int samples) {
    supersampling_ = std::clamp(samples, 1, kMaxSupersampling);
    target_.reset();
}
