// A part of a texture that UI images show: the texture, the rectangle in it (texels, origin
// bottom-left), how many texels make one layout unit, and the nine-slice borders (texels;
// left, bottom, right, top) that stay unstretched in a sliced image.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector4.h"

#include <memory>
#include <string>

class Texture2D;

class Sprite {
  public:
    // The whole texture when rect is empty. Null for a null texture. A rect outside the
    // texture is cut to it; borders are cut to the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          float pixelsPerUnit = 1.0f, Vector4 border = {});

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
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

    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    float pixelsPerUnit_ = 1.0f;
    Vector4 border_;
    std::string name_;
};
