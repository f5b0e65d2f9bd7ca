/*
 * Does the same for a text, whose colour is kept in originImageColor; Init must run before the
 * first DoColorClear.
 */
#include "startup/SectionTxtChild.h"

#include "platform/tween/UiTweens.h"

void SectionTxtChild::Init() {
    if (selfText) {
        originImageColor = selfText->color();
    }
}

void SectionTxtChild::DoColorClear() {
    if (selfText) {
        selfText->setColor(Color::clear());
    }
}

void SectionTxtChild::DoColor() {
    if (selfText) {
        UiTweens::ColorTo(selfText.get(), originImageColor, kFadeSeconds);
    }
}
