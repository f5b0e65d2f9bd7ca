/*
 * Draws the overlay's current state over the rendered frame with filled rectangles, one gradient
 * and text. Attach hooks a callback into RenderSystem, which then calls Draw with the real-time
 * clock; Draw reads the overlay and changes nothing in it. Text goes through DrawText to
 * TextTexture, which renders each string once and keeps the texture for later frames.
 */
#include "platform/android/desktop/DesktopOverlayPainter.h"

#include "platform/android/desktop/DesktopAdOverlay.h"
#include "platform/core/Time.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Font.h"
#include "platform/text/TextRenderer.h"

#include <algorithm>
#include <array>

namespace {
constexpr size_t kMostCachedTexts = 64;
constexpr Color kBackdrop{0.08f, 0.09f, 0.12f, 1.0f};
constexpr Color kCloseFill{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kCountdownFill{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kBannerFill{1.0f, 0.84f, 0.3f, 1.0f};
constexpr Color kNativeFill{0.88f, 0.94f, 1.0f, 1.0f};
constexpr Color kToastFill{0.0f, 0.0f, 0.0f, 0.75f};
constexpr Color32 kLight{255, 255, 255, 255};
constexpr Color32 kDark{30, 30, 30, 255};

// The empty string is reached only by a value outside the enum; leaving out a default case lets
// compilers warn about a new kind without a label.
const char* KindLabel(DesktopAdKind kind) {
    switch (kind) {
    case DesktopAdKind::Splash:
        return "Splash ad";
    case DesktopAdKind::Interstitial:
        return "Interstitial ad";
    case DesktopAdKind::Reward:
        return "Rewarded video";
    case DesktopAdKind::IntersPage:
        return "Interstitial page";
    }
    return "";
}

// Two colours of the ad's picture, one pair per kind.
std::array<Color, 2> KindColors(DesktopAdKind kind) {
    switch (kind) {
    case DesktopAdKind::Splash:
        return {Color{0.95f, 0.45f, 0.3f, 1.0f}, Color{0.95f, 0.75f, 0.3f, 1.0f}};
    case DesktopAdKind::Interstitial:
        return {Color{0.25f, 0.45f, 0.95f, 1.0f}, Color{0.45f, 0.8f, 0.95f, 1.0f}};
    case DesktopAdKind::Reward:
        return {Color{0.35f, 0.75f, 0.35f, 1.0f}, Color{0.8f, 0.9f, 0.35f, 1.0f}};
    case DesktopAdKind::IntersPage:
        return {Color{0.6f, 0.35f, 0.85f, 1.0f}, Color{0.9f, 0.5f, 0.8f, 1.0f}};
    }
    return {Color::gray(), Color::gray()};
}

// A rectangle shaded from `bottom` to `top`.
void FillGradient(RenderContext& context, const Rect& r, Color bottom, Color top) {
    // Corners run anticlockwise from the bottom left. Each horizontal edge has a single colour, so
    // blending between the vertices shades the rectangle vertically only.
    const std::array<ScreenVertex, 4> corners = {{
        {{r.xMin(), r.yMin()}, bottom, {0, 0}},
        {{r.xMax(), r.yMin()}, bottom, {1, 0}},
        {{r.xMax(), r.yMax()}, top, {1, 1}},
        {{r.xMin(), r.yMax()}, top, {0, 1}},
    }};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const std::array<int32_t, 6> triangles = {0, 1, 2, 0, 2, 3};
    context.DrawGeometry(corners, triangles);
}

// Scales text with the screen and cuts off the fraction: 0.03 of a height of 1920 is 57.6 and
// gives 57. The floor of 8 keeps text from vanishing in small windows, as 0.022 of 300 would give
// 6.
int PixelSize(const RenderContext& context, float partOfHeight) {
    return std::max(8, static_cast<int>(static_cast<float>(context.height()) * partOfHeight));
}
} // namespace

DesktopOverlayPainter::~DesktopOverlayPainter() = default;

// Detaching first means a second call replaces the hook rather than drawing everything twice. The
// callback captures this, so it may stay registered only while the painter lives.
void DesktopOverlayPainter::Attach() {
    Detach();
    overlayId_ = RenderSystem::Instance().AddOverlay(kOverlayOrder, [this](RenderContext& context) {
        Draw(context, Time::realtimeSinceStartupAsDouble());
    });
}

void DesktopOverlayPainter::Detach() {
    // An id of 0 means not attached, which makes repeated calls harmless.
    if (overlayId_ != 0) {
        RenderSystem::Instance().RemoveOverlay(overlayId_);
        overlayId_ = 0;
    }
}

// Paints back to front, so later parts cover earlier ones. The order mirrors HandleTap, where the
// ad takes taps before the native panel and that before the banner; toasts come last to stay
// readable over an ad.
void DesktopOverlayPainter::Draw(RenderContext& context, double now) {
    if (auto banner = overlay_.bannerRect()) {
        DrawBanner(context, *banner);
    }
    if (auto native = overlay_.nativeRect()) {
        DrawNative(context, *native);
    }
    if (overlay_.adShowing()) {
        DrawFullScreenAd(context, now);
    }
    DrawToasts(context);
}

void DesktopOverlayPainter::DrawFullScreenAd(RenderContext& context, double now) {
    // The dereference relies on Draw having checked adShowing() first.
    const DesktopAdKind kind = *overlay_.adKind();
    const float w = static_cast<float>(context.width());
    const float h = static_cast<float>(context.height());
    context.FillRect(Rect(0, 0, w, h), kBackdrop);
    std::array<Color, 2> colors = KindColors(kind);
    // On a 1080 x 1920 screen this is 864 x 768 pixels from (108, 576), so it ends at 1344 and
    // leaves room for the heading centred at about 1478.
    Rect picture(w * 0.1f, h * 0.3f, w * 0.8f, h * 0.4f);
    FillGradient(context, picture, colors[0], colors[1]);
    DrawText(context, "Advertisement 广告", w * 0.5f, h * 0.77f, PixelSize(context, 0.035f), kLight);
    DrawText(context, KindLabel(kind), picture.center().x, picture.center().y, PixelSize(context, 0.03f),
             kLight);

    Rect corner = DesktopAdOverlay::CornerRect();
    // The button is drawn from the same rectangle that HandleTap tests, so what is seen is what
    // can be tapped. A splash has no such rectangle and shows the countdown alone, then an empty
    // corner until Update ends it.
    if (auto close = overlay_.closeButtonRect(now)) {
        context.FillRect(*close, kCloseFill);
        DrawText(context, "X", close->center().x, close->center().y, PixelSize(context, 0.03f), kDark);
    } else if (int left = overlay_.secondsLeft(now); left > 0) {
        context.FillRect(corner, kCountdownFill);
        DrawText(context, std::to_string(left), corner.center().x, corner.center().y,
                 PixelSize(context, 0.03f), kLight);
    }
}

void DesktopOverlayPainter::DrawBanner(RenderContext& context, const Rect& area) {
    context.FillRect(area, kBannerFill);
    DrawText(context, "Advertisement · Banner", area.center().x, area.center().y, PixelSize(context, 0.022f),
             kDark);
}

void DesktopOverlayPainter::DrawNative(RenderContext& context, const Rect& area) {
    context.FillRect(area, kNativeFill);
    DrawText(context, "Native ad", area.center().x, area.center().y, PixelSize(context, 0.022f), kDark);
}

// Walks from newest to oldest, so the newest toast sits lowest and older ones stack above it. At a
// height of 1920 the text size is 48, boxes are 96 high and start at 288, 408 and so on, 120
// apart.
void DesktopOverlayPainter::DrawToasts(RenderContext& context) {
    const float w = static_cast<float>(context.width());
    const int size = PixelSize(context, 0.025f);
    float y = static_cast<float>(context.height()) * 0.15f;
    const auto& toasts = overlay_.toasts();
    for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) {
        const Texture2D* text = TextTexture(it->text, size, kLight);
        // Without a texture there is no width to measure, so the box takes a fixed share of the
        // screen and is drawn without its text.
        float textWidth = text ? static_cast<float>(text->width()) : w * 0.4f;
        float boxHeight = static_cast<float>(size) * 2.0f;
        Rect box(w * 0.5f - textWidth * 0.5f - static_cast<float>(size), y,
                 textWidth + 2.0f * static_cast<float>(size), boxHeight);
        context.FillRect(box, kToastFill);
        DrawText(context, it->text, box.center().x, box.center().y, size, kLight);
        y += boxHeight * 1.25f;
    }
}

// Takes x and y as the centre of the text. The texture is drawn at its own size without scaling,
// so pixelSize alone sets how large the letters are.
void DesktopOverlayPainter::DrawText(RenderContext& context, const std::string& text, float x, float y,
                                     int pixelSize, Color32 color) {
    const Texture2D* texture = TextTexture(text, pixelSize, color);
    if (!texture) {
        return;
    }
    float tw = static_cast<float>(texture->width());
    float th = static_cast<float>(texture->height());
    context.DrawTexture(*texture, Rect(x - tw * 0.5f, y - th * 0.5f, tw, th));
}

// Looks a texture up by text, size and colour, for example "X|57|30,30,30,255". The cache owns the
// result, and a later call may empty the cache, so use the pointer before asking for another text
// and do not store it.
const Texture2D* DesktopOverlayPainter::TextTexture(const std::string& text, int pixelSize, Color32 color) {
    std::string key = text + "|" + std::to_string(pixelSize) + "|" + std::to_string(color.r) + "," +
                      std::to_string(color.g) + "," + std::to_string(color.b) + "," + std::to_string(color.a);
    if (auto it = texts_.find(key); it != texts_.end()) {
        return it->second.get();
    }
    std::shared_ptr<Font> font = Font::Default(pixelSize);
    if (!font) {
        // Nothing is cached here, so the next frame tries the font again.
        return nullptr;
    }
    // Texts such as countdown numbers and toasts keep adding entries, so a full cache is emptied
    // whole: the 65th text starts a new one. This must come before the slot is taken, as clearing
    // afterwards would leave the reference dangling.
    if (texts_.size() >= kMostCachedTexts) {
        texts_.clear();
    }
    auto& slot = texts_[key];
    slot = TextRenderer::Render(*font, text, color);
    return slot.get();
}
