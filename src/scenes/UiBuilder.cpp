#include "scenes/UiBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLoader.h"
#include "platform/ui/Text.h"

namespace {
RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Art is rasterised at the canvas's scale, so it stays sharp on every screen.
float ArtScale(Transform* parent) {
    for (Transform* t = parent; t; t = t->parent()) {
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) {
            return canvas->scaleFactor();
        }
    }
    return 1.0f;
}
} // namespace

Color UiBuilder::Hex(const char* html) { return Color::TryParseHtmlString(html).value_or(Color::black()); }

Canvas* UiBuilder::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    go->AddComponent<CanvasScaler>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->setSortingOrder(sortingOrder);
    return canvas;
}

void UiBuilder::MakeEventSystem() { GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

RectTransform* UiBuilder::MakeRect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = Rt(GameObject::CreateWith<RectTransform>(name, parent));
    rt->setAnchoredPosition(position);
    rt->setSizeDelta(size);
    return rt;
}

RectTransform* UiBuilder::MakeFill(const std::string& name, Transform* parent) {
    RectTransform* rt = MakeRect(name, parent, {}, {0, 0});
    rt->setAnchors({0, 0}, {1, 1});
    return rt;
}

Image* UiBuilder::MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color) {
    auto* image = MakeRect(name, parent, position, size)->gameObject()->AddComponent<Image>();
    image->setColor(color);
    return image;
}

Image* UiBuilder::MakeArt(const std::string& name, Transform* parent, const std::string& art, Vector2 position,
                          Vector2 size, float border) {
    Image* image = MakeImage(name, parent, position, size);
    image->setSprite(SpriteLoader::FromSvgScaled("ui/" + art, ArtScale(parent), {border, border, border, border}));
    if (border > 0.0f) {
        image->setType(Image::Type::Sliced);
    }
    return image;
}

Text* UiBuilder::MakeText(const std::string& name, Transform* parent, const std::string& content, int fontSize,
                          Color color, TextAnchor alignment) {
    auto* text = MakeFill(name, parent)->gameObject()->AddComponent<Text>();
    text->setText(content);
    text->setFontSize(fontSize);
    text->setColor(color);
    text->setAlignment(alignment);
    return text;
}

Button* UiBuilder::MakeButton(const std::string& name, Transform* parent, const std::string& label, Vector2 position,
                              Vector2 size, const std::string& art, Color labelColor) {
    // The pill buttons' art is 120 units high with round ends of about 56 units.
    constexpr float kPillEnd = 58.0f;
    Image* image = MakeArt(name, parent, art, position, size, kPillEnd);
    auto* button = image->gameObject()->AddComponent<Button>();
    MakeText("Label", image->transform(), label, static_cast<int>(size.y * 0.38f), labelColor);
    return button;
}
