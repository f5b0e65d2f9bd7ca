/*
 * Remembers a section's colour and resting position, then animates back to them. Init and
 * setOriginPos have to run before DoColorClear and DoMove, which overwrite the values they read.
 * The child calls only pass the same step on to each element.
 */
#include "startup/Section.h"

#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void Section::Init() {
    if (image) {
        originColor = image->color();
    }
    // Runs after the image, so with both present DoColor fades the image to the text's colour too.
    if (text) {
        originColor = text->color();
    }
}

void Section::setOriginPos(RectTransform* rect) {
    selfRect = rect;
    Vector2 position = rect->anchoredPosition();
    originPos = Vector3{position.x, position.y, 0.0f};
}

void Section::DoColorClear() {
    if (image) {
        image->setColor(Color::clear());
    }
    if (text) {
        text->setColor(Color::clear());
    }
}

void Section::DoColor() {
    if (image) {
        UiTweens::ColorTo(image.get(), originColor, kFadeSeconds);
    }
    if (text) {
        UiTweens::ColorTo(text.get(), originColor, kFadeSeconds);
    }
}

void Section::DoChildrenColorClear() {
    for (const auto& child : allChildren) {
        child->DoColorClear();
    }
}

void Section::DoChildrenColor() {
    for (const auto& child : allChildren) {
        child->DoColor();
    }
}

void Section::DoMove() {
    RectTransform* rect = selfRect.get();
    if (!rect) {
        return;
    }
    // Jumps below the resting place before sliding up: with originPos.y at -120 the section starts
    // at -420 and ends at -120.
    rect->setAnchoredPosition(Vector2{originPos.x, originPos.y - kSlideDistance});
    UiTweens::AnchorPos(rect, Vector2{originPos.x, originPos.y}, kSlideSeconds);
}
