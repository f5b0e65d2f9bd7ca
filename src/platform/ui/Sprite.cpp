/*
 * Builds sprites around a ready texture or around a function that makes one later, and brings
 * rectangle, scale and borders into range at construction so the getters can return them as
 * stored. The deferred path records the promised size straight away, which lets rect, border and
 * uvRect work before a texture exists. The first call of texture() runs the maker, checks the
 * result against that size and keeps it for later calls.
 */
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
    // The lower bound is x0, not 0, so a rect wholly beyond the edge ends up with no width instead
    // of a negative one: in a 64 wide texture, 80..100 becomes 64..64. That also keeps bw and bh
    // at zero or more, which std::clamp needs as an upper bound below.
    float x1 = std::clamp(rect.xMax(), x0, w);
    float y1 = std::clamp(rect.yMax(), y0, h);
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->textureSize_ = {w, h};
    sprite->rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    float bw = x1 - x0;
    float bh = y1 - y0;
    sprite->border_ = {std::clamp(border.x, 0.0f, bw), std::clamp(border.y, 0.0f, bh),
                       std::clamp(border.z, 0.0f, bw), std::clamp(border.w, 0.0f, bh)};
    sprite->name_ = sprite->texture_->name();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::CreateDeferred(int width, int height, float pixelsPerUnit, Vector4 border,
                                               std::string name,
                                               std::function<std::shared_ptr<Texture2D>()> make) {
    std::shared_ptr<Sprite> sprite(new Sprite());
    // A side of at least 1 keeps uvRect from dividing by zero.
    auto w = static_cast<float>(std::max(width, 1));
    auto h = static_cast<float>(std::max(height, 1));
    sprite->make_ = std::move(make);
    sprite->textureSize_ = {w, h};
    sprite->rect_ = {0.0f, 0.0f, w, h};
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    sprite->border_ = {std::clamp(border.x, 0.0f, w), std::clamp(border.y, 0.0f, h),
                       std::clamp(border.z, 0.0f, w), std::clamp(border.w, 0.0f, h)};
    sprite->name_ = std::move(name);
    return sprite;
}

const std::shared_ptr<Texture2D>& Sprite::texture() const {
    if (!texture_ && make_) {
        std::shared_ptr<Texture2D> made = make_();
        // Dropped before the result is checked, so the maker runs once even when it fails, and
        // whatever it captured is released.
        make_ = nullptr;
        if (!made || made->width() != static_cast<int>(textureSize_.x) ||
            made->height() != static_cast<int>(textureSize_.y)) {
            // Drawn as nothing rather than at a wrong size (the maker logged why).
            made = std::make_shared<Texture2D>(static_cast<int>(textureSize_.x),
                                               static_cast<int>(textureSize_.y));
            made->setWrapMode(TextureWrapMode::Clamp);
        }
        // A name set before the first request reaches the texture; a later setName changes only
        // the sprite.
        made->setName(name_);
        texture_ = std::move(made);
    }
    return texture_;
}

// Uses the recorded size, so asking does not trigger the maker. A rect of (32, 16, 64, 32) in a
// 128 x 64 texture gives (0.25, 0.25, 0.5, 0.5).
Rect Sprite::uvRect() const {
    auto w = textureSize_.x;
    auto h = textureSize_.y;
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}
