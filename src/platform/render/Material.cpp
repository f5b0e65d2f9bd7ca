/*
 * Holds drawing settings and marks each change to them: every setter stores its value, then puts a
 * new SceneVersion stamp in revision_, even if the value is the same. Kept pictures can thus
 * compare revisions instead of values. Named vectors live in a plain list searched by name, and
 * textureOffset reads one back.
 */
#include "platform/render/Material.h"

#include "platform/core/SceneVersion.h"

#include <algorithm>

namespace {
constexpr const char* kOffsetProperty = "_Offset";
} // namespace

Material::Material(std::string name, BlendMode blendMode) : name_(std::move(name)), blendMode_(blendMode) {}

// The texture is shared with the source, but revision_ is not copied. A field added to the class
// must be added here too, or copies lose it.
Material::Material(const Material& other)
    : name_(other.name_), blendMode_(other.blendMode_), color_(other.color_),
      mainTexture_(other.mainTexture_), mainTextureScale_(other.mainTextureScale_),
      mainTextureOffset_(other.mainTextureOffset_), vectors_(other.vectors_) {}

void Material::setBlendMode(BlendMode mode) {
    blendMode_ = mode;
    revision_ = SceneVersion::Stamp();
}

void Material::setColor(Color tint) {
    color_ = tint;
    revision_ = SceneVersion::Stamp();
}

void Material::setMainTexture(std::shared_ptr<Texture2D> texture) {
    mainTexture_ = std::move(texture);
    revision_ = SceneVersion::Stamp();
}

void Material::setMainTextureScale(Vector2 scale) {
    mainTextureScale_ = scale;
    revision_ = SceneVersion::Stamp();
}

void Material::setMainTextureOffset(Vector2 offset) {
    mainTextureOffset_ = offset;
    revision_ = SceneVersion::Stamp();
}

// A main offset of (0.5, 0) with a property starting (0.25, 0.1) gives (0.75, 0.1); z and w are
// ignored.
Vector2 Material::textureOffset() const {
    Vector4 extra = GetVector(kOffsetProperty);
    return mainTextureOffset_ + Vector2(extra.x, extra.y);
}

void Material::SetVector(const std::string& property, Vector4 value) {
    auto it =
        std::find_if(vectors_.begin(), vectors_.end(), [&](const auto& p) { return p.first == property; });
    // Replacing in place keeps each name unique, so the first match is the only one.
    if (it != vectors_.end()) {
        it->second = value;
    } else {
        vectors_.emplace_back(property, value);
    }
    revision_ = SceneVersion::Stamp();
}

Vector4 Material::GetVector(const std::string& property) const {
    auto it =
        std::find_if(vectors_.begin(), vectors_.end(), [&](const auto& p) { return p.first == property; });
    // A missing name gives a default Vector4; HasProperty tells that apart from a stored one.
    return it != vectors_.end() ? it->second : Vector4();
}

bool Material::HasProperty(const std::string& property) const {
    return std::any_of(vectors_.begin(), vectors_.end(), [&](const auto& p) { return p.first == property; });
}
