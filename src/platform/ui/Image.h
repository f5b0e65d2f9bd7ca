// A sprite (or a plain colour rect without one) in the object's rect, tinted by the
// colour: stretched (Simple, optionally keeping the sprite's aspect) or nine-sliced
// (Sliced: the borders keep their size, the middle stretches; borders shrink together
// when the rect is smaller than they are). Reports the sprite's size to layout groups.
// Leaves out filled and tiled images and alpha hit testing.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

#include <memory>

class Sprite;

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void setType(Type type);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve);
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool fill);

    // Sizes the rect to the sprite's native size.
    void SetNativeSize();

    void Draw(RenderContext& context, float alpha) override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    const char* TypeName() const override { return "Image"; }

  private:
    void DrawSimple(RenderContext& context, Color color) const;
    void DrawSliced(RenderContext& context, Color color) const;
    Rect AspectFitted(Rect local) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};
