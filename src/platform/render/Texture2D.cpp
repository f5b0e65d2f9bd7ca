/*
 * Pixels are stored with the top row first, while the public coordinates count rows from the
 * bottom; IndexOf and the row copies flip between the two. SetPixel, SetPixels32,
 * SetPixelsTopDown, Reinitialize and ReadPixels change memory only, so the caller finishes a group
 * of edits with Apply, which takes a new revision and bumps the scene version. LoadImage and
 * setFilterMode call Apply themselves. Colours written into an RGB24 texture have their alpha
 * forced to 255.
 */
#include "platform/render/Texture2D.h"

#include "platform/core/Debug.h"
#include "platform/core/SceneVersion.h"
#include "platform/files/FileUtil.h"
#include "platform/render/BackendTexture.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace {
Color32 BlankPixel(TextureFormat format) {
    return format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0);
}
} // namespace

// Sizes below 1 become 1, which keeps the clamp range in IndexOf valid. width_ and height_ are
// declared before pixels_, so the allocation uses the corrected sizes.
Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), BlankPixel(format)) {}

// Defined here because the header only forward-declares BackendTexture, and destroying a
// unique_ptr to it needs the full type.
Texture2D::~Texture2D() = default;

void Texture2D::setFilterMode(FilterMode mode) {
    filterMode_ = mode;
    Apply();
}

// The revision stays the same because no pixel changes; a redraw is enough, since WorldRenderer
// reads the wrap mode while it gathers texture coordinates.
void Texture2D::setWrapMode(TextureWrapMode mode) {
    wrapMode_ = mode;
    SceneVersion::Bump();
}

// In a 4 x 3 texture, (1, 0) is in the last stored row: (3 - 1 - 0) * 4 + 1 = 9.
size_t Texture2D::IndexOf(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const {
    return pixels_[IndexOf(x, y)].ToColor();
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    return pixels_[IndexOf(x, y)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // Must come before IndexOf, whose clamp would turn a write outside the texture into a write on
    // its edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Color32 c(color);
    if (format_ == TextureFormat::RGB24) {
        c.a = 255;
    }
    pixels_[IndexOf(x, y)] = c;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(pixels_.size());
    for (int row = 0; row < height_; ++row) {
        auto from = pixels_.begin() + static_cast<ptrdiff_t>(row) * width_;
        std::copy(from, from + width_, out.begin() + static_cast<ptrdiff_t>(height_ - 1 - row) * width_);
    }
    return out;
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture2D: SetPixels32 got " + std::to_string(pixels.size()) + " pixels for a " +
                        std::to_string(width_) + " x " + std::to_string(height_) + " texture");
        return false;
    }
    for (int row = 0; row < height_; ++row) {
        auto from = pixels.begin() + static_cast<ptrdiff_t>(row) * width_;
        std::copy(from, from + width_, pixels_.begin() + static_cast<ptrdiff_t>(height_ - 1 - row) * width_);
    }
    if (format_ == TextureFormat::RGB24) {
        for (Color32& c : pixels_) {
            c.a = 255;
        }
    }
    return true;
}

bool Texture2D::SetPixelsTopDown(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture2D: got " + std::to_string(pixels.size()) + " pixels for a " +
                        std::to_string(width_) + " x " + std::to_string(height_) + " texture");
        return false;
    }
    // The rows are already in storage order, so the buffer is taken over without a flip.
    pixels_ = std::move(pixels);
    if (format_ == TextureFormat::RGB24) {
        for (Color32& c : pixels_) {
            c.a = 255;
        }
    }
    return true;
}

// The format is kept, so an RGB24 texture becomes opaque black rather than transparent.
void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), BlankPixel(format_));
}

bool Texture2D::LoadImage(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream over to SDL_image, which closes it whether or not decoding works.
    SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!loaded) {
        Debug::LogWarning(std::string("Texture2D: could not decode the image (") + IMG_GetError() + ")" +
                          (name_.empty() ? "" : " for \"" + name_ + "\""));
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Debug::LogWarning(std::string("Texture2D: could not convert the image (") + SDL_GetError() + ")");
        return false;
    }
    // Members change only from here on, after decoding and conversion have both succeeded. The
    // format becomes RGBA32 even if the texture was RGB24.
    width_ = rgba->w;
    height_ = rgba->h;
    format_ = TextureFormat::RGBA32;
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int row = 0; row < height_; ++row) {
        // Copied row by row because a surface's pitch may be wider than its pixels.
        std::memcpy(&pixels_[static_cast<size_t>(row) * static_cast<size_t>(width_)],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                    static_cast<size_t>(width_) * sizeof(Color32));
    }
    SDL_FreeSurface(rgba);
    Apply();
    return true;
}

std::string Texture2D::EncodeToPNG() const {
    return PngEncoder::Encode(pixels_, width_, height_, format_ == TextureFormat::RGBA32);
}

bool Texture2D::SavePNG(const std::filesystem::path& path) const {
    std::string png = EncodeToPNG();
    // An empty encoding stops here, so a failure does not replace an existing file.
    return !png.empty() && FileUtil::WriteAllTextAtomic(path, png);
}

bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    RenderTexture* active = RenderTexture::active();
    std::shared_ptr<Texture2D> image =
        active ? RenderSystem::Instance().ReadRenderTexture(*active) : RenderSystem::Instance().ReadScreen();
    if (!image) {
        return false;
    }
    // The part of the source rectangle that lies inside both images, copied row by row.
    int sx = static_cast<int>(source.x);
    int sy = static_cast<int>(source.y);
    // left, right, bottom and top are offsets within the source rectangle. With source.x = -10,
    // width 50 and destX = 0, left is 10, so image column 0 lands in column 10 here.
    int left = std::max({0, -sx, -destX});
    int bottom = std::max({0, -sy, -destY});
    int right = std::min({static_cast<int>(source.width), image->width() - sx, width_ - destX});
    int top = std::min({static_cast<int>(source.height), image->height() - sy, height_ - destY});
    // An empty overlap copies nothing and still returns true. Flipping reverses the order of rows
    // but not of pixels within one, so each row is a single contiguous run.
    for (int y = bottom; y < top && left < right; ++y) {
        const Color32* from = &image->pixels_[image->IndexOf(sx + left, sy + y)];
        Color32* to = &pixels_[IndexOf(destX + left, destY + y)];
        std::copy(from, from + (right - left), to);
        if (format_ == TextureFormat::RGB24) {
            std::for_each(to, to + (right - left), [](Color32& c) { c.a = 255; });
        }
    }
    return true;
}

bool Texture2D::OpaqueTopDown(int x, int y, int width, int height) const {
    // Revisions start at 1 and opaqueRevision_ at 0, so the first call also takes this path.
    if (opaqueRevision_ != revision_) {
        opaqueAnswers_.clear();
        opaqueRevision_ = revision_;
    }
    for (const OpaqueAnswer& a : opaqueAnswers_) {
        if (a.x == x && a.y == y && a.width == width && a.height == height) {
            return a.opaque;
        }
    }
    // An empty rectangle, or one that reaches outside the texture, counts as not opaque.
    bool opaque = x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= width_ && y + height <= height_;
    for (int row = y; opaque && row < y + height; ++row) {
        auto first = pixels_.begin() + static_cast<ptrdiff_t>(row) * width_ + x;
        opaque = std::all_of(first, first + width, [](const Color32& c) { return c.a == 255; });
    }
    // Sliced art asks about nine rectangles of one texture.
    constexpr size_t kKept = 12;
    // The oldest answer is dropped first, which keeps the linear search above short.
    if (opaqueAnswers_.size() == kKept) {
        opaqueAnswers_.erase(opaqueAnswers_.begin());
    }
    opaqueAnswers_.push_back({x, y, width, height, opaque});
    return opaque;
}

void Texture2D::Apply() {
    revision_ = NextRevision();
    SceneVersion::Bump();
}
