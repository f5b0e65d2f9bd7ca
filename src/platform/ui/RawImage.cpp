/*
 * Shows a texture, or a plain fill without one, in the object's rect, and bumps the scene version
 * when the texture or uv rect is replaced.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/SceneVersion.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"

void RawImage::setTexture(std::shared_ptr<Texture2D> texture) {
    // Compares pointers, not pixels: setting the same texture again does not bump.
    if (texture != texture_) {
        texture_ = std::move(texture);
        SceneVersion::Bump();
    }
}

void RawImage::setUvRect(const Rect& uv) {
    if (!(uv == uvRect_)) {
        uvRect_ = uv;
        SceneVersion::Bump();
    }
}

// A 256 by 128 texture with a uv rect half as wide gives 128 by 128. Without a texture the size
// stays.
void RawImage::SetNativeSize() {
    if (texture_) {
        SizeRectTo({static_cast<float>(texture_->width()) * uvRect_.width,
                    static_cast<float>(texture_->height()) * uvRect_.height});
    }
}

void RawImage::Draw(RenderContext& context, float alpha) {
    Color color = DrawColor(alpha);
    RectTransform* rt = rectTransform();
    if (color.a <= 0.0f || !rt) {
        return;
    }
    Rect local = rt->rect();
    if (texture_) {
        DrawTextureQuad(context, *texture_, local, uvRect_, color);
        return;
    }
    FillPlain(context, local, color);
}
