// A texture in the object's rect (a thumbnail, a captured picture), or a plain colour rect
// while it has none; uvRect picks the part of the texture shown.
#pragma once

#include "platform/ui/Graphic.h"

#include <memory>

class Texture2D;

class RawImage : public Graphic {
  public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture2D> texture);
    Rect uvRect() const { return uvRect_; }
    void setUvRect(const Rect& uv);
    // Sizes the rect to the texture's pixels (times the uv rect).
    void SetNativeSize();

    void Draw(RenderContext& context, float alpha) override;

    const char* TypeName() const override { return "RawImage"; }

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};
