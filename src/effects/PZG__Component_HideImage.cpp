/*
 * Clears images through their alpha alone, leaving their objects active and the components
 * enabled.
 */
#include "effects/PZG__Component_HideImage.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

void PZG__Component_HideImage::ActiveStuff(GameObject* /*obj*/) {
    if (delay > 0.0f) {
        StartCoroutine(HideLater());
    } else {
        HideAll();
    }
}

void PZG__Component_HideImage::HideAll() {
    for (const Ref<Image>& image : hideGameobjs) {
        if (image) {
            // A fade still running would bring the image back.
            Tween::Kill(image.get());
            // The colour is read, changed and written back, so red, green and blue survive for a
            // later show.
            Color c = image->color();
            c.a = 0.0f;
            image->setColor(c);
        }
    }
}

Routine PZG__Component_HideImage::HideLater() {
    co_await WaitForSeconds{delay};
    HideAll();
}
