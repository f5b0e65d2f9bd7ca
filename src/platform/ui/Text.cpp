/*
 * Lays out a label at its layout font size and draws it from one texture per line, made at the
 * size the glyphs have on screen. Draw takes the wrapped lines from LinesFor, cuts them to the
 * rect's height, gets their textures from TexturesFor and places each by the alignment. Lines and
 * textures are cached apart: setters that affect wrapping or glyphs drop both through Invalidate,
 * while the others only bump the scene version. The layout queries share the line cache with Draw.
 */
#include "platform/ui/Text.h"

#include "platform/core/SceneVersion.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Font.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

Text::Text() {
    setColor(Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f));
}

Text::~Text() = default;

// A new setter must call this if its value affects line breaks or glyph shapes, as neither cache
// checks the font path or the layout font size.
void Text::Invalidate() {
    linesValid_ = false;
    textures_.clear();
    SceneVersion::Bump();
}

void Text::setText(std::string text) {
    // Setting the same text again costs only a comparison and keeps both caches.
    if (text != text_) {
        text_ = std::move(text);
        Invalidate();
    }
}

void Text::setFontSize(int size) {
    size = std::max(size, 1);
    if (size != fontSize_) {
        fontSize_ = size;
        Invalidate();
    }
}

void Text::setAlignment(TextAnchor alignment) {
    if (alignment != alignment_) {
        // Alignment is read afresh in Draw and affects only positions, so lines and textures stay
        // usable.
        alignment_ = alignment;
        SceneVersion::Bump();
    }
}

void Text::setHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode != horizontalOverflow_) {
        horizontalOverflow_ = mode;
        Invalidate();
    }
}

void Text::setVerticalOverflow(VerticalWrapMode mode) {
    if (mode != verticalOverflow_) {
        // Truncation changes how many lines are shown, not where they break, and TexturesFor
        // compares the shown lines itself.
        verticalOverflow_ = mode;
        SceneVersion::Bump();
    }
}

void Text::setLineSpacing(float spacing) {
    if (spacing != lineSpacing_) {
        lineSpacing_ = spacing;
        SceneVersion::Bump();
    }
}

void Text::setFontPath(std::string path) {
    if (path != fontPath_) {
        fontPath_ = std::move(path);
        Invalidate();
    }
}

std::shared_ptr<Font> Text::FontAt(int pixelSize) const {
    return fontPath_.empty() ? Font::Default(pixelSize) : Font::Load(fontPath_, pixelSize);
}

// Without a font this is 0, which makes preferredHeight 0 and Draw return early.
float Text::lineHeight() const {
    std::shared_ptr<Font> font = FontAt(fontSize_);
    return font ? static_cast<float>(font->lineHeight()) * lineSpacing_ : 0.0f;
}

// Zero tells TextLayout::WrapLines not to wrap at all, so a wrapping label must never pass it on.
float Text::WrapWidth() const {
    const RectTransform* rt = rectTransform();
    if (horizontalOverflow_ == HorizontalWrapMode::Overflow || !rt) {
        return 0.0f;
    }
    // A rect of no width still wraps (one character a line), as a narrow label would.
    return std::max(rt->rect().width, 0.001f);
}

const std::vector<std::string>& Text::LinesFor(float width) const {
    // The width is compared here, so resizing the rect needs no Invalidate. The returned reference
    // is to the cache itself and its contents change on the next call with another width.
    if (!linesValid_ || width != linesWidth_) {
        std::shared_ptr<Font> font = FontAt(fontSize_);
        // Empty text is handled apart because WrapLines would give one empty line for it, and the
        // label would then ask for a line's height.
        lines_ =
            font && !text_.empty() ? TextLayout::WrapLines(*font, text_, width) : std::vector<std::string>{};
        linesWidth_ = width;
        linesValid_ = true;
    }
    return lines_;
}

std::vector<std::string> Text::lines() const {
    return LinesFor(WrapWidth());
}

float Text::preferredWidth() const {
    std::shared_ptr<Font> font = FontAt(fontSize_);
    return font ? TextLayout::PreferredWidth(*font, text_) : 0.0f;
}

float Text::preferredHeight() const {
    return static_cast<float>(LinesFor(WrapWidth()).size()) * lineHeight();
}

Text::LineTextures& Text::TexturesFor(int pixelSize, const std::vector<std::string>& lines) {
    for (LineTextures& entry : textures_) {
        // Comparing the lines as well as the size catches a new wrap or a different cut under the
        // same text.
        if (entry.pixelSize == pixelSize && entry.lines == lines) {
            return entry;
        }
    }
    // The entry added first goes, even if it was used last. The reference returned below is good
    // only until the next call, which may erase or move entries.
    if (textures_.size() >= 2) {
        textures_.erase(textures_.begin());
    }
    LineTextures entry;
    entry.pixelSize = pixelSize;
    entry.lines = lines;
    if (std::shared_ptr<Font> font = FontAt(pixelSize)) {
        for (const std::string& line : lines) {
            // Rendered in white so that the draw colour can tint it; a change of colour or alpha
            // needs no new texture. Slots match the lines by index, which Draw relies on for
            // positions.
            entry.textures.push_back(TextRenderer::Render(*font, line, Color32(255, 255, 255, 255)));
        }
    }
    textures_.push_back(std::move(entry));
    return textures_.back();
}

void Text::Draw(RenderContext& context, float alpha) {
    Color color = DrawColor(alpha);
    RectTransform* rt = rectTransform();
    if (color.a <= 0.0f || !rt || text_.empty()) {
        return;
    }
    const std::vector<std::string>& all = LinesFor(WrapWidth());
    Rect rect = rt->rect();
    float lh = lineHeight();
    if (all.empty() || lh <= 0.0f) {
        return;
    }
    size_t count = all.size();
    if (verticalOverflow_ == VerticalWrapMode::Truncate) {
        // The small addition absorbs float error: a height of 59.9999 with lines of 20 still shows
        // 3. The maximum stops a negative height from being cast to an unsigned count.
        count = std::min(count, static_cast<size_t>(std::max(0.0f, std::floor(rect.height / lh + 0.001f))));
    }
    if (count == 0) {
        return;
    }
    std::vector<std::string> shown(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));

    const Matrix4x4& m = rt->localToWorldMatrix();
    // The length of the transformed x axis, so turning the label in its plane does not change the
    // glyph size. At 1.5 pixels a unit, font size 14 is rendered at 21.
    float unitsToPixels = std::sqrt(m.at(0, 0) * m.at(0, 0) + m.at(1, 0) * m.at(1, 0)) * context.scale();
    if (unitsToPixels <= 0.0f) {
        return;
    }
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * unitsToPixels)));
    LineTextures& drawn = TexturesFor(pixelSize, shown);

    float blockHeight = static_cast<float>(count) * lh;
    // y grows upwards, so the free space above the block is taken off yMax. A block of 40 in a
    // rect of 100, set to the middle, starts 30 below the top; a block of 60 in a rect of 40
    // starts 10 above it and sticks out evenly.
    float top = rect.yMax() - (rect.height - blockHeight) * VerticalFraction(alignment_);
    // Brings texels back to layout units: with sizes 14 and 21, a texture 30 texels wide covers 20
    // units.
    float lineScale = static_cast<float>(fontSize_) / static_cast<float>(pixelSize);
    for (size_t i = 0; i < drawn.textures.size(); ++i) {
        const Texture2D* texture = drawn.textures[i].get();
        if (!texture) {
            continue;
        }
        float w = static_cast<float>(texture->width()) * lineScale;
        float h = static_cast<float>(texture->height()) * lineScale;
        float x = rect.xMin() + (rect.width - w) * HorizontalFraction(alignment_);
        // Centres the texture in its line's slot: with lh = 20 and h = 16 it sits 2 units below
        // the slot's top.
        float lineTop = top - static_cast<float>(i) * lh - (lh - h) * 0.5f;
        Rect local(x, lineTop - h, w, h);
        Rect screen;
        if (ScreenRectOf(local, screen)) {
            // Whole drawing pixels, one texel each: sharp glyphs.
            float s = context.scale();
            // At a scale of 2, an x of 10.3 becomes round(20.6) / 2 = 10.5, a whole pixel. The
            // size comes from the texture instead of the rounded edges, so rounding cannot stretch
            // it.
            float sx = std::round(screen.x * s) / s;
            float syTop = std::round(screen.yMax() * s) / s;
            float sw = static_cast<float>(texture->width()) / s;
            float sh = static_cast<float>(texture->height()) / s;
            context.DrawTexture(*texture, Rect(sx, syTop - sh, sw, sh), color);
        } else {
            DrawTextureQuad(context, *texture, local, {0, 0, 1, 1}, color);
        }
    }
}
