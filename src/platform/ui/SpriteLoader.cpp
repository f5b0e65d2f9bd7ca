/*
 * Turns SVG art into shared sprites in two stages. FromSvg reads the text and document size
 * through FindArt, settles the pixel size with Side and returns the sprite cached under that size,
 * or has Make build a deferred one. Drawing waits until the sprite's texture is asked for, when
 * Draw tries ArtCache and then the rasterizer. Both maps are static, so their contents are shared
 * by all callers until Clear.
 */
#include "platform/ui/SpriteLoader.h"

#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Resources.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/ArtCache.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SvgRasterizer.h"

#include <cmath>
#include <optional>

namespace {
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::optional<std::string> LoadSvgText(const std::string& nameOrPath) {
    // An .svg name with no such file on disk still gets a try as a resource name.
    if (EndsWith(nameOrPath, ".svg") && FileUtil::Exists(nameOrPath)) {
        return FileUtil::ReadAllText(nameOrPath);
    }
    return Resources::LoadText(nameOrPath);
}

// One side of the pixel size; called once for each, with the arguments swapped. For a 200 x 100
// document and a request of (0, 50), the width is 50 * 200 / 100 = 100 and the height 50. The
// floor of 1 keeps very thin art drawable.
int Side(float requested, float other, float documentSide, float documentOther) {
    if (requested > 0.0f) {
        return std::max(1, static_cast<int>(std::lround(requested)));
    }
    if (other > 0.0f) {
        return std::max(1, static_cast<int>(std::lround(other * documentSide / documentOther)));
    }
    return std::max(1, static_cast<int>(std::lround(documentSide)));
}
} // namespace

// The pointer aims into art_, whose nodes stay put as others are added, so it holds until Clear.
// Failures are not remembered: a missing name is looked up and logged again at each call.
const SpriteLoader::Art* SpriteLoader::FindArt(const std::string& nameOrPath) {
    if (auto it = art_.find(nameOrPath); it != art_.end()) {
        return &it->second;
    }
    std::optional<std::string> svg = LoadSvgText(nameOrPath);
    if (!svg) {
        Debug::LogError("SpriteLoader: no SVG art named " + nameOrPath);
        return nullptr;
    }
    std::optional<Vector2> document = SvgRasterizer::DocumentSize(*svg);
    if (!document) {
        Debug::LogError("SpriteLoader: the art " + nameOrPath + " has no usable size");
        return nullptr;
    }
    return &art_.emplace(nameOrPath, Art{std::move(*svg), *document}).first->second;
}

std::shared_ptr<Sprite> SpriteLoader::FromSvg(const std::string& nameOrPath, Vector2 pixelSize,
                                              Vector4 border) {
    const Art* art = FindArt(nameOrPath);
    if (!art) {
        return nullptr;
    }
    int width = Side(pixelSize.x, pixelSize.y, art->document.x, art->document.y);
    int height = Side(pixelSize.y, pixelSize.x, art->document.y, art->document.x);
    // The key holds the settled size, not the request, so (0, 50), (100, 0) and (100, 50) share
    // one sprite of a 200 x 100 document.
    Key key{nameOrPath, width, height, border.x, border.y, border.z, border.w};
    if (auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    std::shared_ptr<Sprite> sprite = Make(nameOrPath, art->svg, art->document, width, height, border);
    if (sprite) {
        cache_[key] = sprite;
    }
    return sprite;
}

std::shared_ptr<Sprite> SpriteLoader::FromSvgScaled(const std::string& nameOrPath, float scale,
                                                    Vector4 border) {
    const Art* art = FindArt(nameOrPath);
    // The floor matters because a scale of 0 would reach FromSvg as (0, 0), which means the
    // document's own size.
    return art ? FromSvg(nameOrPath, art->document * std::max(scale, 0.01f), border) : nullptr;
}

std::shared_ptr<Sprite> SpriteLoader::Make(const std::string& nameOrPath, const std::string& svg,
                                           Vector2 documentSize, int width, int height, Vector4 border) {
    // Art 200 units wide drawn at 400 pixels has 2 texels a unit: a border of 10 units becomes 20
    // texels, and the native width is 400 / 2 = 200 again. The height uses the same factor.
    float texelsPerUnit = static_cast<float>(width) / documentSize.x;
    // The maker captures copies because it may run long after this call, even after Clear has
    // emptied art_.
    return Sprite::CreateDeferred(
        width, height, texelsPerUnit, border * texelsPerUnit, nameOrPath,
        [nameOrPath, svg, width, height] { return Draw(nameOrPath, svg, width, height); });
}

std::shared_ptr<Texture2D> SpriteLoader::Draw(const std::string& nameOrPath, const std::string& svg,
                                              int width, int height) {
    if (std::shared_ptr<Texture2D> kept = ArtCache::Load(svg, width, height)) {
        return kept;
    }
    std::shared_ptr<Texture2D> texture = SvgRasterizer::Rasterize(svg, width, height);
    // A null result makes Sprite::texture put a blank texture of the promised size in place.
    if (!texture) {
        Debug::LogError("SpriteLoader: the art " + nameOrPath + " could not be drawn");
        return nullptr;
    }
    ArtCache::Store(svg, *texture);
    return texture;
}
