/*
 * Init keeps the image's colour so that DoColor can fade back to it, and so it must run before
 * DoColorClear makes the image transparent.
 */
#include "startup/SectionImageChild.h"

#include "platform/tween/UiTweens.h"

void SectionImageChild::Init() {
    if (selfImage) {
        originImageColor = selfImage->color();
    }
}

void SectionImageChild::DoColorClear() {
    if (selfImage) {
        selfImage->setColor(Color::clear());
    }
}

void SectionImageChild::DoColor() {
    if (selfImage) {
        UiTweens::ColorTo(selfImage.get(), originImageColor, kFadeSeconds);
    }
}
