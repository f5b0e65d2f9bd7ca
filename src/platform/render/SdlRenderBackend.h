// The SDL renderer behind RenderSystem, in one of two forms: a window with an accelerated
// renderer, or headless, SDL's software renderer on an offscreen surface (no display
// needed, the same pixels every run). It binds draw targets, uploads textures, submits
// triangles and reads pixels back. Internal to platform/render: game code never sees SDL.
#pragma once

#include "platform/core/Color.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Color32.h"

#include <SDL.h>

#include <memory>
#include <span>
#include <vector>

class BackendTexture;
class RenderTexture;
class Texture2D;

class SdlRenderBackend {
  public:
    // A texture ready to draw: how many times the source repeats in it, and whether every
    // texel is opaque (so normal blending can be skipped).
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        int repeatsX = 1;
        int repeatsY = 1;
        bool opaque = false;
    };

    SdlRenderBackend();
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    bool InitHeadless(int width, int height);
    bool InitWindow(SDL_Window* window);
    void Shutdown();
    bool ready() const { return renderer_ != nullptr; }
    // SDL's software renderer (headless, or a window without acceleration).
    bool software() const { return software_; }
    bool headless() const { return surface_ != nullptr; }

    // The screen in drawing pixels, and in the window's points (equal when headless).
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    int pointWidth() const { return pointWidth_; }
    int pointHeight() const { return pointHeight_; }
    // Re-reads the window's size; true when it changed.
    bool RefreshOutputSize();

    void BindScreen();
    bool BindRenderTexture(const RenderTexture& texture);
    // A temporary target for captures; freed by the next BindScratch of another size or
    // by ReleaseScratch.
    bool BindScratch(int width, int height);
    void ReleaseScratch();
    int targetWidth() const { return targetWidth_; }
    int targetHeight() const { return targetHeight_; }
    // A kept image: the slot's target (made again when missing or of another size, then
    // transparent) bound for drawing.
    bool BindImage(std::unique_ptr<BackendTexture>& slot, int width, int height);
    // The bound target, to bind it again after drawing elsewhere.
    struct Bound {
        SDL_Texture* texture;
        int width;
        int height;
    };
    Bound bound() const;
    void Rebind(const Bound& bound);
    // The scene version last drawn into a render texture (0 when never drawn).
    uint64_t DrawnVersion(const RenderTexture& texture) const;
    void MarkDrawn(const RenderTexture& texture, uint64_t version);

    void Clear(Color color);
    // Both in the bound target's pixels; the clip rectangle and drawing are relative to
    // the viewport. Null: the whole target.
    void SetClipRect(const SDL_Rect* rect);
    void SetViewport(const SDL_Rect* rect);
    // The rectangle set to the colour, nothing blended.
    void FillRect(const SDL_Rect& rect, Color color);
    // Pixels copied as they are (no blending, no filtering) from a kept image.
    void CopyImage(const BackendTexture& image, const SDL_Rect& source, const SDL_Rect& destination);
    // The whole kept image stretched over the destination, smoothly, unblended.
    void DrawImageScaled(const BackendTexture& image, const SDL_FRect& destination);
    void DrawGeometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                      SDL_Texture* texture, BlendMode mode, bool opaque);
    void DrawTexture(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& destination, Color32 tint,
                     BlendMode mode);

    // The texture's pixels for copying into rectangles, uploaded again after Apply(). A null
    // texture on failure.
    Uploaded Upload(const Texture2D& texture);
    // The texture for triangles, repeated at least repeatsX x repeatsY times (fewer when
    // that would pass the largest texture size; the result says how many). The software
    // renderer rounds texture coordinates to whole texels at the corners, so for it the
    // copy is also enlarged to at least kMinTriangleTextureSize texels a side.
    Uploaded UploadForTriangles(const Texture2D& texture, int repeatsX, int repeatsY);

    // The bound target's pixels, rows from the top, averaged down by supersample.
    std::vector<Color32> ReadPixels(int supersample);
    void Present();

    static constexpr int kMaxTextureSize = 4096;
    static constexpr int kMinTriangleTextureSize = 1024;

  private:
    bool CreateScreen();
    // Makes the slot's target (again, when missing or of another size) and draws into it.
    bool BindTarget(std::unique_ptr<BackendTexture>& slot, int width, int height);
    // Makes slot hold the texture repeated and enlarged to width x height (unchanged when
    // it already does).
    Uploaded Fill(std::unique_ptr<BackendTexture>& slot, const Texture2D& texture, int repeatsX, int repeatsY,
                  int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int pointWidth_ = 0;
    int pointHeight_ = 0;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    std::unique_ptr<BackendTexture> scratch_;
    std::vector<Color32> readBuffer_;
};
