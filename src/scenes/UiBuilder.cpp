/*
 * Creates the canvases, rects, images, texts and buttons that the scene builders put together. The
 * Make functions create a new object, while the Add functions put components on an existing rect.
 * Larger pieces are composed of smaller ones: a button is an art image with a text filling it. Art
 * takes its scale from the nearest canvas above, so a parent must already hang under its canvas
 * when art is added. Lettered art works differently: it blends text into a copy of the art's
 * pixels.
 */
#include "scenes/UiBuilder.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Font.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteLoader.h"
#include "platform/ui/Text.h"
#include "scenes/UiPlacement.h"

#include <algorithm>

namespace {
// The cast is unchecked, so it is only valid for objects created with a RectTransform, as all
// callers here do.
RectTransform* Rt(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

// Art is rasterised at the canvas's scale, so it stays sharp on every screen.
float ArtScale(Transform* parent) {
    // The search begins at the parent itself and ends at the first canvas found. A null parent or
    // a tree without a canvas gives a scale of 1.
    for (Transform* t = parent; t; t = t->parent()) {
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) {
            return canvas->scaleFactor();
        }
    }
    return 1.0f;
}
} // namespace

Color UiBuilder::Hex(const char* html) {
    // A string that cannot be parsed gives black instead of an error.
    return Color::TryParseHtmlString(html).value_or(Color::black());
}

Canvas* UiBuilder::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    go->AddComponent<CanvasScaler>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->setSortingOrder(sortingOrder);
    return canvas;
}

Canvas* UiBuilder::MakeCanvas(const std::string& name, int sortingOrder, Vector2 referenceResolution) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    // Differs from the other overload only here: that one leaves the scaler at its default
    // resolution.
    go->AddComponent<CanvasScaler>()->setReferenceResolution(referenceResolution);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->setSortingOrder(sortingOrder);
    return canvas;
}

// Stretches with the parent and keeps the given distances to its edges. Negative values reach
// beyond the parent.
RectTransform* UiBuilder::MakeInset(const std::string& name, Transform* parent, float left, float bottom,
                                    float right, float top) {
    RectTransform* rt = Rt(GameObject::CreateWith<RectTransform>(name, parent));
    rt->setAnchors({0, 0}, {1, 1});
    rt->setOffsetMin({left, bottom});
    // The upper offset is measured from the parent's top right corner, where inwards is negative,
    // hence the signs.
    rt->setOffsetMax({-right, -top});
    return rt;
}

RectTransform* UiBuilder::MakeTopBand(const std::string& name, Transform* parent, float offset,
                                      float height) {
    RectTransform* rt = Rt(GameObject::CreateWith<RectTransform>(name, parent));
    rt->setAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, `offset` is the gap above the band: offset 100 and height 60
    // cover 100 to 160 units below the parent's top. The width comes from the anchors, so its size
    // delta is 0.
    rt->setPivot({0.5f, 1});
    rt->setAnchoredPosition({0, -offset});
    rt->setSizeDelta({0, height});
    return rt;
}

RectTransform* UiBuilder::MakeBottomBand(const std::string& name, Transform* parent, float offset,
                                         float height) {
    RectTransform* rt = Rt(GameObject::CreateWith<RectTransform>(name, parent));
    rt->setAnchors({0, 0}, {1, 0});
    // Mirrors the top band: the pivot is on the lower edge and a positive offset moves the band
    // up.
    rt->setPivot({0.5f, 0});
    rt->setAnchoredPosition({0, offset});
    rt->setSizeDelta({0, height});
    return rt;
}

Image* UiBuilder::AddArt(RectTransform* rect, const std::string& art, Color color, float border,
                         bool raycast) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    // Without art the image keeps no sprite and serves as a plain rectangle of the given colour,
    // or as an invisible touch area when that colour is clear.
    if (!art.empty()) {
        image->setSprite(
            SpriteLoader::FromSvgScaled("ui/" + art, ArtScale(rect), {border, border, border, border}));
        // Slicing keeps the borders undistorted when the rect is larger than the art. Without a
        // border the whole picture is stretched.
        if (border > 0.0f) {
            image->setType(Image::Type::Sliced);
        }
    }
    image->setColor(color);
    image->setRaycastTarget(raycast);
    return image;
}

// Draws the shape from four discs and two crossing bars. With radius 46 on a 900 x 960 card the
// bars are 900 x 868 and 808 x 960. Neither side may be shorter than twice the radius. The colour
// should be opaque, since a translucent one would be blended twice where the parts overlap.
void UiBuilder::AddRoundedRect(RectTransform* rect, float radius, Color color) {
    // The discs go first: the bars then cover all of them but the round corners (and their
    // soft edges), and a pixel the bars leave out at their ends shows the disc beneath.
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        AddArt(UiPlacement::Place("Corner", rect, corner, {}, {2 * radius, 2 * radius}), "menu_disc", color);
    }
    // The bars are drawn from white art tinted alike, so where they overlap their pixels agree.
    AddArt(MakeInset("Across", rect, 0, radius, 0, radius), "menu_white", color);
    AddArt(MakeInset("Down", rect, radius, 0, radius, 0), "menu_white", color);
}

// `under` only supplies the canvas scale; nothing is attached to it. The sprite has no border, so
// it is not meant for slicing.
std::shared_ptr<Sprite> UiBuilder::LoadArt(const std::string& art, Transform* under) {
    return SpriteLoader::FromSvgScaled("ui/" + art, ArtScale(under));
}

Text* UiBuilder::AddLabel(RectTransform* rect, const std::string& content, int fontSize, Color color,
                          TextAnchor alignment) {
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->setText(content);
    text->setFontSize(fontSize);
    text->setColor(color);
    text->setAlignment(alignment);
    // Touches pass through the label to the graphic behind it, such as a button's face.
    text->setRaycastTarget(false);
    // Text runs past the rect's sides instead of breaking. Callers that want several lines have to
    // set wrapping afterwards.
    text->setHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    return text;
}

void UiBuilder::MakeEventSystem() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

RectTransform* UiBuilder::MakeRect(const std::string& name, Transform* parent, Vector2 position,
                                   Vector2 size) {
    RectTransform* rt = Rt(GameObject::CreateWith<RectTransform>(name, parent));
    rt->setAnchoredPosition(position);
    rt->setSizeDelta(size);
    return rt;
}

RectTransform* UiBuilder::MakeFill(const std::string& name, Transform* parent) {
    RectTransform* rt = MakeRect(name, parent, {}, {0, 0});
    // With the anchors stretched, the zero size delta means exactly the parent's size.
    rt->setAnchors({0, 0}, {1, 1});
    return rt;
}

Image* UiBuilder::MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                            Color color) {
    auto* image = MakeRect(name, parent, position, size)->gameObject()->AddComponent<Image>();
    image->setColor(color);
    return image;
}

Image* UiBuilder::MakeArt(const std::string& name, Transform* parent, const std::string& art,
                          Vector2 position, Vector2 size, float border) {
    Image* image = MakeImage(name, parent, position, size);
    // Unlike AddArt this has no case for an empty name, so callers must pass real art.
    image->setSprite(
        SpriteLoader::FromSvgScaled("ui/" + art, ArtScale(parent), {border, border, border, border}));
    if (border > 0.0f) {
        image->setType(Image::Type::Sliced);
    }
    return image;
}

// Fills the parent. Unlike AddLabel it leaves raycasts and overflow at the component's defaults,
// so callers set these themselves when it matters.
Text* UiBuilder::MakeText(const std::string& name, Transform* parent, const std::string& content,
                          int fontSize, Color color, TextAnchor alignment) {
    auto* text = MakeFill(name, parent)->gameObject()->AddComponent<Text>();
    text->setText(content);
    text->setFontSize(fontSize);
    text->setColor(color);
    text->setAlignment(alignment);
    return text;
}

Button* UiBuilder::MakeButton(const std::string& name, Transform* parent, const std::string& label,
                              Vector2 position, Vector2 size, const std::string& art, Color labelColor) {
    // The pill buttons' art is 120 units high with round ends of about 56 units.
    constexpr float kPillEnd = 58.0f;
    // The border of 58 is a little more than the round end of 56, so only the straight middle of
    // the pill is stretched.
    Image* image = MakeArt(name, parent, art, position, size, kPillEnd);
    auto* button = image->gameObject()->AddComponent<Button>();
    // The label's size is 38 percent of the button's height, cut to a whole number: a height of
    // 140 gives 53.
    MakeText("Label", image->transform(), label, static_cast<int>(size.y * 0.38f), labelColor);
    return button;
}

float UiBuilder::ArtScaleOf(Transform* parent) {
    return ArtScale(parent);
}

Button* UiBuilder::MakeIconButton(const std::string& name, Transform* parent, const std::string& icon,
                                  Vector2 position, float size, const std::string& label, Color disc) {
    constexpr float kShadowDrop = 7.0f;
    constexpr float kIconShare = 0.5f;
    // The root has no graphic of its own. Shadow, face and icon are added in drawing order, and
    // the face is the part that takes the touch and shows the button's state.
    RectTransform* rt = MakeRect(name, parent, position, {size, size});
    Image* shadow = MakeArt("Shadow", rt, "color_swatch", {0, -kShadowDrop}, {size, size});
    shadow->setColor(Color{0.29f, 0.27f, 0.33f, 0.18f});
    // Off for the shadow and the icon, so that only the face decides what counts as a hit.
    shadow->setRaycastTarget(false);
    Image* face = MakeArt("Face", rt, "color_swatch", {}, {size, size});
    face->setColor(disc);
    Image* glyph = MakeArt("Icon", rt, icon, {}, {size * kIconShare, size * kIconShare});
    glyph->setRaycastTarget(false);
    if (!label.empty()) {
        // The distance grows with the disc: for size 120 the caption is placed 100 units lower and
        // is 240 wide.
        RectTransform* caption = MakeRect("Caption", rt, {0, -(size * 0.5f + 40.0f)}, {size + 120.0f, 60.0f});
        Text* text = MakeText("Label", caption, label, 38, Hex(kInk));
        text->setRaycastTarget(false);
        text->setHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    }
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->setTargetGraphic(face);
    return button;
}

// Returns null when the art cannot be loaded, and the art without text when no lettering can be
// made. `textCentre` is given in fractions of the art's size, counted from the top left.
std::shared_ptr<Texture2D> UiBuilder::MakeLetteredArt(const std::string& art, float scale,
                                                      const std::string& text, int fontSize, Color color,
                                                      Vector2 textCentre) {
    constexpr float kTextWidthShare = 0.86f;
    std::shared_ptr<Sprite> base = SpriteLoader::FromSvgScaled("ui/" + art, scale);
    if (!base) {
        return nullptr;
    }
    const Texture2D& artTexture = *base->texture();
    auto lettered = std::make_shared<Texture2D>(artTexture.width(), artTexture.height());
    // Working on a copy leaves the loaded sprite's own texture as it was.
    lettered->SetPixelsTopDown(artTexture.pixelsTopDown());
    lettered->setName(art + ":" + text);

    // The font size follows the art's scale and never drops below one pixel.
    int pixels = std::max(1, static_cast<int>(static_cast<float>(fontSize) * scale));
    auto maxWidth = static_cast<int>(static_cast<float>(artTexture.width()) * kTextWidthShare);
    std::shared_ptr<Font> font = Font::Default(pixels);
    // Shrinks the font by a tenth at a time until the text fits 86 percent of the width, for
    // example 50, 45, 40, 36. The loop stops at 8 pixels, so a very long text can still be too
    // wide.
    while (font && pixels > 8 && TextRenderer::Measure(*font, text).width > maxWidth) {
        pixels = pixels * 9 / 10;
        font = Font::Default(pixels);
    }
    std::unique_ptr<Texture2D> glyphs = font ? TextRenderer::Render(*font, text, Color32(color)) : nullptr;
    if (!glyphs) {
        Debug::LogError("UiBuilder: no lettering \"" + text + "\" on " + art);
        return lettered;
    }
    std::vector<Color32> out = lettered->pixelsTopDown();
    // Half the lettering's width is taken off to centre it: on art 400 wide with centre 0.5,
    // lettering 100 wide starts at 150.
    int left = static_cast<int>(textCentre.x * static_cast<float>(lettered->width())) - glyphs->width() / 2;
    int top = static_cast<int>(textCentre.y * static_cast<float>(lettered->height())) - glyphs->height() / 2;
    const std::vector<Color32>& in = glyphs->pixelsTopDown();
    for (int y = 0; y < glyphs->height(); ++y) {
        for (int x = 0; x < glyphs->width(); ++x) {
            int tx = left + x;
            int ty = top + y;
            // Lettering that reaches past the art is cut off here, which also keeps the index into
            // `out` in range.
            if (tx < 0 || ty < 0 || tx >= lettered->width() || ty >= lettered->height()) {
                continue;
            }
            Color32 src = in[static_cast<size_t>(y * glyphs->width() + x)];
            Color32& dst = out[static_cast<size_t>(ty * lettered->width() + tx)];
            float a = static_cast<float>(src.a) / 255.0f;
            float da = static_cast<float>(dst.a) / 255.0f;
            // Usual source-over blending for colours not premultiplied by alpha.
            float outA = a + da * (1.0f - a);
            auto mix = [&](uint8_t s, uint8_t d) {
                // Dividing by the resulting alpha keeps the colour unpremultiplied. With s 200, d
                // 100 and both alphas 0.5, outA is 0.75 and the value 125 / 0.75, rounded to 167.
                // Two fully transparent pixels would divide by zero, hence the test.
                float value = outA > 0.0f ? (s * a + d * da * (1.0f - a)) / outA : 0.0f;
                return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
            };
            dst = Color32(mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b),
                          static_cast<uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f)));
        }
    }
    // The blending went into `out` alone, so the texture changes only now, and Apply has to follow
    // the new pixels.
    lettered->SetPixelsTopDown(std::move(out));
    lettered->Apply();
    return lettered;
}
