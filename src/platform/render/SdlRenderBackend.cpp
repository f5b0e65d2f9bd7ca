/*
 * Wraps one SDL renderer, on a window or on an offscreen surface, and turns the engine's textures,
 * shapes and targets into SDL calls. Drawing goes to the target bound last; targetWidth_ and
 * targetHeight_ change with each bind, and ReadPixels sizes its buffer from them. Textures are
 * uploaded on demand through Fill, which keeps the copy in a slot of the Texture2D until its
 * revision, repeats or size change. An Init call has to succeed before anything is drawn, and
 * Shutdown returns the object to the state before it.
 */
#include "platform/render/SdlRenderBackend.h"

#include "platform/core/Debug.h"
#include "platform/render/BackendTexture.h"
#include "platform/render/ImageDownsampler.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace {
// Used for the headless surface and for draw targets alike, so copying a target onto that surface
// needs no format conversion.
constexpr Uint32 kScreenFormat = SDL_PIXELFORMAT_ARGB8888;
// Textures are kept in the screen's byte order (B, G, R, A in memory): the software
// renderer blends those onto the screen about twice as fast as RGBA bytes.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_BGRA32;

// The opaque flag matters for Normal alone: multiplying and adding need the pixel underneath even
// when the source has full alpha.
SDL_BlendMode ToSdl(BlendMode mode, bool opaque) {
    switch (mode) {
    case BlendMode::Multiply:
        return SDL_BLENDMODE_MUL;
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Normal:
        break;
    }
    // Opaque pixels blend to themselves; skipping the blend is the software renderer's
    // fast path.
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}
} // namespace

SdlRenderBackend::SdlRenderBackend() = default;

SdlRenderBackend::~SdlRenderBackend() {
    Shutdown();
}

// Can be called again to restart at another size, because it shuts down first. Sizes below 1
// become 1. Pixel and point sizes are equal here, as no display scales the surface.
bool SdlRenderBackend::InitHeadless(int width, int height) {
    Shutdown();
    width = std::max(width, 1);
    height = std::max(height, 1);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kScreenFormat);
    if (!surface_) {
        Debug::LogError(std::string("render: could not make the offscreen surface (") + SDL_GetError() + ")");
        return false;
    }
    // The renderer draws straight into surface_, so the surface has to outlive it.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    software_ = true;
    if (!renderer_) {
        Debug::LogError(std::string("render: could not start the software renderer (") + SDL_GetError() +
                        ")");
        Shutdown();
        return false;
    }
    outputWidth_ = pointWidth_ = width;
    outputHeight_ = pointHeight_ = height;
    return CreateScreen();
}

bool SdlRenderBackend::InitWindow(SDL_Window* window) {
    Shutdown();
    if (!window) {
        Debug::LogError("render: no window to draw into");
        return false;
    }
    window_ = window;
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        Debug::LogWarning(std::string("render: no accelerated renderer (") + SDL_GetError() +
                          "); drawing with the software renderer");
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        Debug::LogError(std::string("render: could not start a renderer for the window (") + SDL_GetError() +
                        ")");
        window_ = nullptr;
        return false;
    }
    SDL_RendererInfo info;
    // Asked of the renderer itself, so the flag holds whichever of the two creation calls
    // succeeded. UploadForTriangles enlarges small textures when it is set.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    RefreshOutputSize();
    return CreateScreen();
}

// Leaves the screen bound and black, so a read before the first frame gets defined pixels.
bool SdlRenderBackend::CreateScreen() {
    BindScreen();
    Clear(Color::black());
    return true;
}

void SdlRenderBackend::Shutdown() {
    scratch_.reset();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        // Every texture of that renderer is gone with it.
        BackendTexture::NextGeneration();
    }
    // Freed after the renderer, which was drawing into it.
    if (surface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    window_ = nullptr;
    software_ = false;
    outputWidth_ = outputHeight_ = pointWidth_ = pointHeight_ = 0;
    targetWidth_ = targetHeight_ = 0;
}

// Reports whether the window's size changed since the last call. Pixels and points are kept apart
// because they differ on a high-density display: a window of 800 x 600 points can have 1600 x 1200
// pixels. Headless the size is fixed, so the answer is false.
bool SdlRenderBackend::RefreshOutputSize() {
    if (!window_) {
        return false;
    }
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_GetWindowSize(window_, &pw, &ph);
    bool changed = w != outputWidth_ || h != outputHeight_ || pw != pointWidth_ || ph != pointHeight_;
    outputWidth_ = std::max(w, 1);
    outputHeight_ = std::max(h, 1);
    pointWidth_ = std::max(pw, 1);
    pointHeight_ = std::max(ph, 1);
    return changed;
}

// A null target means the window, or the headless surface. The stored size has to change with it,
// or ReadPixels would use the size of the previous target.
void SdlRenderBackend::BindScreen() {
    SDL_SetRenderTarget(renderer_, nullptr);
    targetWidth_ = outputWidth_;
    targetHeight_ = outputHeight_;
}

// Binds the slot's texture, making it first when the size differs. A reused target keeps its
// earlier pixels, so a caller that wants an empty one clears it. On failure the screen is bound
// instead, so drawing on regardless of the result would land there.
bool SdlRenderBackend::BindTarget(std::unique_ptr<BackendTexture>& slot, int width, int height) {
    // A slot can outlive its SDL texture when the renderer is restarted, so get() is tested as
    // well as the slot.
    bool reuse = slot && slot->get() && slot->width() == width && slot->height() == height;
    if (!reuse) {
        // Emptied first, so a failed creation does not leave a target of the wrong size behind.
        slot.reset();
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, kScreenFormat, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!texture) {
            Debug::LogError("render: could not make a " + std::to_string(width) + " x " +
                            std::to_string(height) + " draw target (" + SDL_GetError() + ")");
            BindScreen();
            return false;
        }
        slot = std::make_unique<BackendTexture>(texture, width, height);
    }
    SDL_SetRenderTarget(renderer_, slot->get());
    targetWidth_ = width;
    targetHeight_ = height;
    if (!reuse) {
        // A new target starts transparent, not with whatever the memory held.
        Clear(Color::clear());
    }
    return true;
}

// For images that are later copied pixel for pixel. A size over the limit is refused, not reduced
// as in BindRenderTexture, since a smaller image would no longer match its copy rectangles.
bool SdlRenderBackend::BindImage(std::unique_ptr<BackendTexture>& slot, int width, int height) {
    if (!ready() || width > kMaxTextureSize || height > kMaxTextureSize) {
        return false;
    }
    // Worked out before BindTarget, because afterwards the slot matches the size in either case.
    bool made = !(slot && slot->get() && slot->width() == width && slot->height() == height);
    if (!BindTarget(slot, width, height)) {
        return false;
    }
    if (made) {
        // Nearest and unblended, so CopyImage at equal size reproduces the stored pixels, alpha
        // included.
        SDL_SetTextureScaleMode(slot->get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(slot->get(), SDL_BLENDMODE_NONE);
    }
    return true;
}

// A snapshot for Rebind, taken before a detour to another target. It holds the size too, and its
// texture pointer is not owned, so that target has to stay alive until Rebind.
SdlRenderBackend::Bound SdlRenderBackend::bound() const {
    return {SDL_GetRenderTarget(renderer_), targetWidth_, targetHeight_};
}

void SdlRenderBackend::Rebind(const Bound& bound) {
    SDL_SetRenderTarget(renderer_, bound.texture);
    targetWidth_ = bound.width;
    targetHeight_ = bound.height;
}

// Binds at the supersampled size: 640 x 360 with 2 samples gives a 1280 x 720 target. Each axis is
// capped separately at kMaxTextureSize.
bool SdlRenderBackend::BindRenderTexture(const RenderTexture& texture) {
    int s = texture.supersampling();
    int w = std::min(texture.width() * s, kMaxTextureSize);
    int h = std::min(texture.height() * s, kMaxTextureSize);
    return ready() && BindTarget(texture.target_, w, h);
}

// Gives 0 when there is no live target, so a version remembered from a lost image is not taken for
// current.
uint64_t SdlRenderBackend::DrawnVersion(const RenderTexture& texture) const {
    return texture.target_ && texture.target_->get() ? texture.target_->drawnVersion : 0;
}

void SdlRenderBackend::MarkDrawn(const RenderTexture& texture, uint64_t version) {
    if (texture.target_) {
        texture.target_->drawnVersion = version;
    }
}

// One scratch target is shared by its users: asking for another size replaces it, and asking for
// the same size returns it with the old pixels.
bool SdlRenderBackend::BindScratch(int width, int height) {
    return ready() && width <= kMaxTextureSize && height <= kMaxTextureSize &&
           BindTarget(scratch_, width, height);
}

// The screen is bound first, so the renderer is not left pointing at a target that is being
// dropped.
void SdlRenderBackend::ReleaseScratch() {
    BindScreen();
    scratch_.reset();
}

// Replaces the pixels without blending, so clearing with a transparent colour really leaves alpha
// 0.
void SdlRenderBackend::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    SDL_RenderClear(renderer_);
}

// Null turns clipping off.
void SdlRenderBackend::SetClipRect(const SDL_Rect* rect) {
    SDL_RenderSetClipRect(renderer_, rect);
}

void SdlRenderBackend::SetViewport(const SDL_Rect* rect) {
    SDL_RenderSetViewport(renderer_, rect);
}

// The blend mode is set on each call because DrawGeometry changes the same renderer state. With
// blending off, a transparent colour erases instead of doing nothing.
void SdlRenderBackend::FillRect(const SDL_Rect& rect, Color color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderBackend::CopyImage(const BackendTexture& image, const SDL_Rect& source,
                                 const SDL_Rect& destination) {
    if (SDL_Texture* texture = image.get()) {
        SDL_RenderCopy(renderer_, texture, &source, &destination);
    }
}

void SdlRenderBackend::DrawImageScaled(const BackendTexture& image, const SDL_FRect& destination) {
    if (SDL_Texture* texture = image.get()) {
        // Smoothing is switched on for this copy alone; the mode stays with the texture, and
        // CopyImage expects nearest.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_RenderCopyF(renderer_, texture, nullptr, &destination);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
}

void SdlRenderBackend::DrawGeometry(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                    SDL_Texture* texture, BlendMode mode, bool opaque) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    SDL_BlendMode blend = ToSdl(mode, opaque);
    // With a texture SDL takes the blend mode from it, without one from the renderer. The tint is
    // reset because DrawTexture leaves its own on the texture; here the vertices carry the colour.
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0) {
        Debug::LogWarning(std::string("render: triangles were refused (") + SDL_GetError() + ")");
    }
}

void SdlRenderBackend::DrawTexture(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& destination,
                                   Color32 tint, BlendMode mode) {
    // Opaque is passed as false because the tint's alpha can make even a fully opaque texture
    // translucent.
    SDL_SetTextureBlendMode(texture, ToSdl(mode, false));
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer_, texture, &source, &destination);
}

// Keeps the plain copy in its own slot, apart from the repeated one for triangles, so using both
// does not make them replace each other.
SdlRenderBackend::Uploaded SdlRenderBackend::Upload(const Texture2D& texture) {
    return Fill(texture.uploaded_, texture, 1, 1, texture.width(), texture.height());
}

// Makes a copy holding several repeats side by side. The result can have more repeats than asked
// for, or fewer at the size limit, so callers have to scale their texture coordinates by the
// returned counts.
SdlRenderBackend::Uploaded SdlRenderBackend::UploadForTriangles(const Texture2D& texture, int repeatsX,
                                                                int repeatsY) {
    const int tw = texture.width();
    const int th = texture.height();
    // At least one repeat even for a texture wider than the limit, where the division gives 0.
    const int maxX = std::max(1, kMaxTextureSize / tw);
    const int maxY = std::max(1, kMaxTextureSize / th);
    auto& slot = texture.tiled_;
    bool current = slot && slot->get() && slot->revision == texture.revision();
    // The request is capped before comparing; otherwise one beyond the limit would miss on every
    // call and rebuild the copy.
    if (current && slot->repeatsX >= std::min(repeatsX, maxX) && slot->repeatsY >= std::min(repeatsY, maxY)) {
        return {slot->get(), slot->repeatsX, slot->repeatsY, slot->opaque};
    }
    // Grow in powers of two so that a picture whose pieces need a few more repeats does
    // not rebuild the copy every frame.
    auto grow = [](int need, int have, int cap) {
        // Need 5, have 2, cap 13: p runs 1, 2, 4, 8 and the result is 8. Need 9 reaches 16 and is
        // cut to 13. Starting from the current count keeps a copy from shrinking when a smaller
        // request follows.
        int n = std::max(need, have);
        int p = 1;
        while (p < n) {
            p *= 2;
        }
        return std::min(p, cap);
    };
    int rx = grow(repeatsX, current ? slot->repeatsX : 1, maxX);
    int ry = grow(repeatsY, current ? slot->repeatsY : 1, maxY);
    int w = tw * rx;
    int h = th * ry;
    if (software_) {
        auto enlarged = [](int size) {
            // Rounds up to the whole factor that reaches the minimum: for a minimum of 64, size 10
            // gets factor 7 and becomes 70, while 64 or more keeps factor 1. Whole factors give
            // each texel the same share. The second bound is the largest multiple within the
            // limit, or the size itself if that is already larger.
            int factor = (kMinTriangleTextureSize + size - 1) / size;
            return std::min(size * factor, std::max(size, kMaxTextureSize / size * size));
        };
        w = enlarged(w);
        h = enlarged(h);
    }
    return Fill(slot, texture, rx, ry, w, h);
}

namespace {
// The repeated texture scaled to width x height: texel centres map to texel centres,
// nearest or bilinear as the texture says, wrapping for repeating textures.
std::vector<Color32> Resample(const Texture2D& texture, int repeatsX, int repeatsY, int width, int height) {
    const std::vector<Color32>& source = texture.pixelsTopDown();
    const int tw = texture.width();
    const int th = texture.height();
    const bool wrap = texture.wrapMode() == TextureWrapMode::Repeat;
    const bool bilinear = texture.filterMode() == FilterMode::Bilinear;
    // Source texels per output pixel: 4 texels repeated twice over 16 pixels give a step of 0.5.
    const float stepX = static_cast<float>(tw * repeatsX) / static_cast<float>(width);
    const float stepY = static_cast<float>(th * repeatsY) / static_cast<float>(height);
    // The remainder of a negative number is negative in C++, hence the second step: -1 with n = 4
    // gives -1, then 3, the last texel. Without wrapping, -1 becomes 0, the edge texel.
    auto fold = [wrap](int i, int n) { return wrap ? ((i % n) + n) % n : std::clamp(i, 0, n - 1); };
    std::vector<Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        float sy = (static_cast<float>(y) + 0.5f) * stepY - 0.5f;
        int y0 = static_cast<int>(std::floor(sy));
        float fy = bilinear ? sy - static_cast<float>(y0) : 0.0f;
        if (!bilinear) {
            // Nearest takes the texel under the pixel's centre, without the half-texel shift: at
            // step 0.5, rows 0 and 1 give texel 0, and rows 2 and 3 give texel 1.
            y0 = static_cast<int>(std::floor((static_cast<float>(y) + 0.5f) * stepY));
        }
        const Color32* row0 = &source[static_cast<size_t>(fold(y0, th)) * static_cast<size_t>(tw)];
        const Color32* row1 = &source[static_cast<size_t>(fold(y0 + 1, th)) * static_cast<size_t>(tw)];
        Color32* target = &out[static_cast<size_t>(y) * static_cast<size_t>(width)];
        for (int x = 0; x < width; ++x) {
            float sx = (static_cast<float>(x) + 0.5f) * stepX - 0.5f;
            if (!bilinear) {
                target[x] =
                    row0[fold(static_cast<int>(std::floor((static_cast<float>(x) + 0.5f) * stepX)), tw)];
                continue;
            }
            // At step 0.5, x = 0 gives sx = -0.25, so x0 is -1 and fx is 0.75: a quarter of the
            // left neighbour, which is the last texel when wrapping, and three quarters of texel
            // 0.
            int x0 = static_cast<int>(std::floor(sx));
            float fx = sx - static_cast<float>(x0);
            const Color32& a = row0[fold(x0, tw)];
            const Color32& b = row0[fold(x0 + 1, tw)];
            const Color32& c = row1[fold(x0, tw)];
            const Color32& d = row1[fold(x0 + 1, tw)];
            // Blends one channel across, then down. The weights add up to 1, so the rounded result
            // stays within 0 to 255 and the cast loses nothing.
            auto mix = [&](uint8_t Color32::*channel) {
                float top = static_cast<float>(a.*channel) * (1 - fx) + static_cast<float>(b.*channel) * fx;
                float bottom =
                    static_cast<float>(c.*channel) * (1 - fx) + static_cast<float>(d.*channel) * fx;
                return static_cast<uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            };
            target[x] = {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
        }
    }
    return out;
}
} // namespace

// Does the least work that brings the slot up to date: nothing when revision, repeats and size all
// match, new pixels in the same SDL texture when only the size matches, otherwise a new texture.
// An empty result means no renderer or a failed creation; the returned pointer belongs to the
// slot.
SdlRenderBackend::Uploaded SdlRenderBackend::Fill(std::unique_ptr<BackendTexture>& slot,
                                                  const Texture2D& texture, int repeatsX, int repeatsY,
                                                  int width, int height) {
    if (!ready()) {
        return {};
    }
    if (slot && slot->get() && slot->revision == texture.revision() && slot->repeatsX == repeatsX &&
        slot->repeatsY == repeatsY && slot->width() == width && slot->height() == height) {
        return {slot->get(), repeatsX, repeatsY, slot->opaque};
    }
    if (!slot || !slot->get() || slot->width() != width || slot->height() != height) {
        slot.reset();
        SDL_Texture* made =
            SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!made) {
            Debug::LogError("render: could not upload the texture \"" + texture.name() + "\" (" +
                            SDL_GetError() + ")");
            return {};
        }
        slot = std::make_unique<BackendTexture>(made, width, height);
    }
    const std::vector<Color32>& source = texture.pixelsTopDown();
    // Equal size implies a single repeat, since further repeats enlarge the copy, so the source
    // can be taken unchanged.
    std::vector<Color32> pixels = width == texture.width() && height == texture.height()
                                      ? source
                                      : Resample(texture, repeatsX, repeatsY, width, height);
    // Turns RGBA into the BGRA order of kTextureFormat. This works on a copy, so the texture's own
    // pixels keep their order.
    for (Color32& c : pixels) {
        std::swap(c.r, c.b);
    }
    SDL_UpdateTexture(slot->get(), nullptr, pixels.data(), width * static_cast<int>(sizeof(Color32)));
    SDL_SetTextureScaleMode(slot->get(), texture.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                   : SDL_ScaleModeLinear);
    slot->revision = texture.revision();
    slot->repeatsX = repeatsX;
    slot->repeatsY = repeatsY;
    // Testing the source is enough: repeating picks the same texels, and blending alphas of 255
    // gives 255 again.
    slot->opaque = std::all_of(source.begin(), source.end(), [](const Color32& c) { return c.a == 255; });
    return {slot->get(), repeatsX, repeatsY, slot->opaque};
}

// Reads whichever target is bound, so it has to run before another is bound. A 1280 x 720 target
// with supersample 2 comes back as 640 x 360. The member buffer saves an allocation per read; on
// failure the result is empty.
std::vector<Color32> SdlRenderBackend::ReadPixels(int supersample) {
    readBuffer_.resize(static_cast<size_t>(targetWidth_) * static_cast<size_t>(targetHeight_));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, readBuffer_.data(),
                             targetWidth_ * static_cast<int>(sizeof(Color32))) != 0) {
        Debug::LogError(std::string("render: could not read the pixels back (") + SDL_GetError() + ")");
        return {};
    }
    return ImageDownsampler::BoxFilter(readBuffer_, targetWidth_, targetHeight_, supersample);
}

void SdlRenderBackend::Present() {
    if (window_) {
        SDL_RenderPresent(renderer_);
    } else {
        // Headless there is nothing to show, but SDL may still hold queued commands; flushing
        // carries them out on the surface.
        SDL_RenderFlush(renderer_);
    }
}
