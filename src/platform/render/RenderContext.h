// What an overlay (a UI canvas, the ad stand-in) draws with, over the world, in screen
// pixels with the origin at the bottom-left. Screenshots draw at a larger scale; the
// context applies it, so overlays always think in screen pixels. Clip rectangles nest:
// each one pushed is cut by the one before. No text shaping here: text arrives as textures.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/BlendMode.h"
#include "platform/render/ScreenVertex.h"

#include <cstdint>
#include <span>
#include <vector>

class DrawList;
struct SDL_Rect;
class SdlRenderBackend;
class Texture2D;

class RenderContext {
  public:
    // scale: drawing pixels per screen pixel. With a list the draws are written into it
    // (for the render system to play) instead of drawn.
    RenderContext(SdlRenderBackend& backend, int width, int height, float scale, DrawList* list = nullptr);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // The screen size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    float scale() const { return scale_; }

    // Triangles: three indices into vertices each. The texture (sampled by uv, clamped to
    // its edges) multiplies the vertex colours.
    void DrawGeometry(std::span<const ScreenVertex> vertices, std::span<const int32_t> indices,
                      const Texture2D* texture = nullptr, BlendMode mode = BlendMode::Normal);
    void FillRect(const Rect& rect, Color color, BlendMode mode = BlendMode::Normal);
    // The part uvRect (0..1, origin bottom-left) of the texture stretched over rect.
    void DrawTexture(const Texture2D& texture, const Rect& rect, Color tint = Color::white(),
                     const Rect& uvRect = Rect(0, 0, 1, 1), BlendMode mode = BlendMode::Normal);

    void PushClipRect(const Rect& rect);
    void PopClipRect();
    // The current clip, or the whole screen.
    Rect clipRect() const;
    // Drops every clip rectangle (the render system does this between overlays).
    void ResetClip();

  private:
    void ApplyClip();
    void SetTargetClip(const SDL_Rect* clip);

    SdlRenderBackend& backend_;
    DrawList* list_;
    int width_;
    int height_;
    float scale_;
    std::vector<Rect> clips_;
};
