// A part of a texture that UI images show: the texture, the rectangle in it (texels, origin
// bottom-left), how many texels make one layout unit, and the nine-slice borders (texels;
// left, bottom, right, top) that stay unstretched in a sliced image.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector4.h"

#include <functional>
#include <memory>
#include <string>

class Texture2D;

class Sprite {
  public:
    // The whole texture when rect is empty. Null for a null texture. A rect outside the
    // texture is cut to it; borders are cut to the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          float pixelsPerUnit = 1.0f, Vector4 border = {});

    // A sprite whose width x height texture is made by `make` when it is first asked for
    // (the first time the sprite is drawn), so art that never shows is never drawn. make
    // must give a texture of that size.
    static std::shared_ptr<Sprite> CreateDeferred(int width, int height, float pixelsPerUnit, Vector4 border,
                                                  std::string name,
                                                  std::function<std::shared_ptr<Texture2D>()> make);

    const std::shared_ptr<Texture2D>& texture() const;
    // Whether the texture has been made (always, but for a deferred sprite not yet drawn).
    bool textureMade() const { return texture_ != nullptr; }
    Rect rect() const { return rect_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 border() const { return border_; }
    // The size in layout units at which the sprite shows its texels as designed.
    Vector2 nativeSize() const { return rect_.size() / pixelsPerUnit_; }
    // rect as a fraction of the texture (0..1).
    Rect uvRect() const;
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

  private:
    Sprite() = default;

    mutable std::shared_ptr<Texture2D> texture_;
    mutable std::function<std::shared_ptr<Texture2D>()> make_;
    Vector2 textureSize_;
    Rect rect_;
    float pixelsPerUnit_ = 1.0f;
    Vector4 border_;
    std::string name_;
};
