#include "platform/ui/Sprite.h"

#include "platform/render/Texture2D.h"

#include <algorithm>

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, float pixelsPerUnit,
                                       Vector4 border) {
    if (!texture) {
        return nullptr;
    }
    auto w = static_cast<float>(texture->width());
    auto h = static_cast<float>(texture->height());
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        rect = {0.0f, 0.0f, w, h};
    }
    float x0 = std::clamp(rect.xMin(), 0.0f, w);
    float y0 = std::clamp(rect.yMin(), 0.0f, h);
    float x1 = std::clamp(rect.xMax(), x0, w);
    float y1 = std::clamp(rect.yMax(), y0, h);
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    float bw = x1 - x0;
    float bh = y1 - y0;
    sprite->border_ = {std::clamp(border.x, 0.0f, bw), std::clamp(border.y, 0.0f, bh),
                       std::clamp(border.z, 0.0f, bw), std::clamp(border.w, 0.0f, bh)};
    sprite->name_ = sprite->texture_->name();
    return sprite;
}

Rect Sprite::uvRect() const {
    auto w = static_cast<float>(texture_->width());
    auto h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}
