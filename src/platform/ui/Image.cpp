/*
 * Draws a sprite or a plain rect into the object's rect and reports a preferred size for layout.
 * Draw works out the final colour and picks the path: DrawSliced for a sliced image with a sprite,
 * DrawSimple for the rest. Both compute rects in local space and leave the transform to the
 * Graphic helpers. Setters bump SceneVersion only when the value really changes.
 */
#include "platform/ui/Image.h"

#include "platform/core/SceneVersion.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/VertexHelper.h"

#include <array>

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite != sprite_) {
        sprite_ = std::move(sprite);
        SceneVersion::Bump();
    }
}

void Image::setType(Type type) {
    if (type != type_) {
        type_ = type;
        SceneVersion::Bump();
    }
}

void Image::setPreserveAspect(bool preserve) {
    if (preserve != preserveAspect_) {
        preserveAspect_ = preserve;
        SceneVersion::Bump();
    }
}

void Image::setFillCenter(bool fill) {
    if (fill != fillCenter_) {
        fillCenter_ = fill;
        SceneVersion::Bump();
    }
}

void Image::SetNativeSize() {
    if (sprite_) {
        SizeRectTo(sprite_->nativeSize());
    }
}

float Image::preferredWidth() const {
    if (!sprite_) {
        return 0.0f;
    }
    // A sliced image asks only for its borders, since the middle can shrink to nothing. Borders of
    // 12 and 12 pixels at 2 pixels per unit make 12 units. In the border vector x is left, y
    // bottom, z right and w top.
    if (type_ == Type::Sliced) {
        return (sprite_->border().x + sprite_->border().z) / sprite_->pixelsPerUnit();
    }
    return sprite_->nativeSize().x;
}

float Image::preferredHeight() const {
    if (!sprite_) {
        return 0.0f;
    }
    if (type_ == Type::Sliced) {
        return (sprite_->border().y + sprite_->border().w) / sprite_->pixelsPerUnit();
    }
    return sprite_->nativeSize().y;
}

void Image::Draw(RenderContext& context, float alpha) {
    Color color = DrawColor(alpha);
    // The rect check belongs here because the drawing methods below use rectTransform() without
    // testing it.
    if (color.a <= 0.0f || !rectTransform()) {
        return;
    }
    // A sliced image without a sprite falls through to DrawSimple, which fills the rect with the
    // colour.
    if (type_ == Type::Sliced && sprite_) {
        DrawSliced(context, color);
    } else {
        DrawSimple(context, color);
    }
}

// Needs a sprite; DrawSimple calls it only after checking for one. Empty sizes come back
// unchanged, which keeps the ratios from dividing by zero.
Rect Image::AspectFitted(Rect local) const {
    Vector2 native = sprite_->nativeSize();
    if (native.x <= 0.0f || native.y <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) {
        return local;
    }
    float spriteRatio = native.x / native.y;
    float rectRatio = local.width / local.height;
    Vector2 pivot = rectTransform()->pivot();
    // The rect is too wide, so its width shrinks and the pivot decides where the gap goes. A 100 x
    // 50 sprite in a 300 x 100 rect becomes 200 wide, and pivot 0.5 moves it right by 50. The
    // other branch does the same with the height.
    if (rectRatio > spriteRatio) {
        float old = local.width;
        local.width = local.height * spriteRatio;
        local.x += (old - local.width) * pivot.x;
    } else {
        float old = local.height;
        local.height = local.width / spriteRatio;
        local.y += (old - local.height) * pivot.y;
    }
    return local;
}

void Image::DrawSimple(RenderContext& context, Color color) const {
    Rect local = rectTransform()->rect();
    if (!sprite_) {
        FillPlain(context, local, color);
        return;
    }
    if (preserveAspect_) {
        local = AspectFitted(local);
    }
    DrawTextureQuad(context, *sprite_->texture(), local, sprite_->uvRect(), color);
}

void Image::DrawSliced(RenderContext& context, Color color) const {
    const Sprite& s = *sprite_;
    Rect local = rectTransform()->rect();
    Vector4 border = s.border();
    float ppu = s.pixelsPerUnit();
    // Border sizes in layout units, shrunk together when the rect is too small for them.
    float left = border.x / ppu;
    float bottom = border.y / ppu;
    float right = border.z / ppu;
    float top = border.w / ppu;
    // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, which leaves no middle.
    // Testing the sum against zero prevents a division by zero when the rect has negative width
    // and there are no borders.
    if (left + right > local.width && left + right > 0.0f) {
        float k = local.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > local.height && bottom + top > 0.0f) {
        float k = local.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // Four cut positions per axis bound three columns and three rows, with row 0 at the bottom.
    const std::array<float, 4> xs = {local.xMin(), local.xMin() + left, local.xMax() - right, local.xMax()};
    const std::array<float, 4> ys = {local.yMin(), local.yMin() + bottom, local.yMax() - top, local.yMax()};
    auto tw = static_cast<float>(s.texture()->width());
    auto th = static_cast<float>(s.texture()->height());
    Rect r = s.rect();
    // Texture cuts use the full pixel borders even when the drawn ones were shrunk, so a small
    // rect squeezes the corner art instead of cropping it.
    const std::array<float, 4> us = {r.xMin() / tw, (r.xMin() + border.x) / tw, (r.xMax() - border.z) / tw,
                                     r.xMax() / tw};
    const std::array<float, 4> vs = {r.yMin() / th, (r.yMin() + border.y) / th, (r.yMax() - border.w) / th,
                                     r.yMax() / th};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!fillCenter_ && row == 1 && col == 1) {
                continue;
            }
            Rect piece = Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]);
            Rect uv = Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1]);
            // Skips pieces that have no area on the screen or in the texture, such as the side
            // columns of a sprite without borders or a middle squeezed away.
            if (piece.width > 0.0f && piece.height > 0.0f && uv.width > 0.0f && uv.height > 0.0f) {
                DrawTextureQuad(context, *s.texture(), piece, uv, color);
            }
        }
    }
}
