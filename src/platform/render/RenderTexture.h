// An image that cameras draw into instead of the screen, read back with
// Texture2D::ReadPixels while it is the active render texture. With supersampling s it is
// drawn at s times its size and averaged down on read-back, so saved pictures have smooth
// edges. Depth buffers are not kept: drawing order alone decides what is in front.
#pragma once

#include <cstdint>
#include <memory>

class BackendTexture;

class RenderTexture {
  public:
    RenderTexture(int width, int height, int supersampling = 1);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Samples per pixel along each axis, 1 to kMaxSupersampling.
    int supersampling() const { return supersampling_; }
    void setSupersampling(int samples);
    static constexpr int kMaxSupersampling = 4;

    // The render texture ReadPixels reads from; null means the screen. A render texture
    // that is destroyed while active stops being active.
    static RenderTexture* active() { return active_; }
    static void setActive(RenderTexture* texture) { active_ = texture; }

  private:
    friend class SdlRenderBackend;
    int width_;
    int height_;
    int supersampling_;
    mutable std::unique_ptr<BackendTexture> target_;
    static inline RenderTexture* active_ = nullptr;
};
