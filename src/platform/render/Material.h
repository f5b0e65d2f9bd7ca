// How a mesh is coloured: a blend mode, a tint, and an optional texture sampled by the
// mesh's texture coordinates (uv * textureScale + textureOffset, so a small glitter tile
// can repeat across a picture). The drawn colour is vertex colour x tint x texture.
// Materials are shared: many renderers hold one, and a change shows on all of them.
// No shaders: named vector properties are kept, and "_Offset" (xy) shifts the texture.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/SceneVersion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"
#include "platform/render/BlendMode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Texture2D;

class Material {
  public:
    explicit Material(std::string name = "Material", BlendMode blendMode = BlendMode::Normal);
    // A copy with the same settings and the same texture.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);

    Color color() const { return color_; }
    void setColor(Color tint);

    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture2D> texture);
    Vector2 mainTextureScale() const { return mainTextureScale_; }
    void setMainTextureScale(Vector2 scale);
    Vector2 mainTextureOffset() const { return mainTextureOffset_; }
    void setMainTextureOffset(Vector2 offset);
    // The offset the renderer uses: mainTextureOffset plus "_Offset".xy.
    Vector2 textureOffset() const;

    // Named vector properties; unknown names read as zero.
    void SetVector(const std::string& property, Vector4 value);
    Vector4 GetVector(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    // Changes with every setting and is never shared with another material's state.
    uint64_t revision() const { return revision_; }

  private:
    std::string name_;
    BlendMode blendMode_;
    Color color_ = Color::white();
    std::shared_ptr<Texture2D> mainTexture_;
    Vector2 mainTextureScale_ = Vector2::one();
    Vector2 mainTextureOffset_;
    std::vector<std::pair<std::string, Vector4>> vectors_;
    uint64_t revision_ = SceneVersion::Stamp();
};
