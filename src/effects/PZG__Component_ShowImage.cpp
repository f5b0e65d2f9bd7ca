/*
 * Enables images and brings up their alpha, at once or after a wait.
 */
#include "effects/PZG__Component_ShowImage.h"

#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

void PZG__Component_ShowImage::ActiveStuff(GameObject* /*obj*/) {
    if (hideGameobjs.empty()) {
        if (auto* own = GetComponent<Image>()) {
            // Added once and kept; with no image on the object, the list stays empty and nothing
            // is shown.
            hideGameobjs.emplace_back(own);
        }
    }
    if (delay > 0.0f) {
        StartCoroutine(ShowLater());
    } else {
        ShowAll();
    }
}

void PZG__Component_ShowImage::ShowAll() {
    for (const Ref<Image>& image : hideGameobjs) {
        if (!image) {
            continue;
        }
        image->setEnabled(true);
        Color c = image->color();
        // With `fade` 0.5 the alpha drops to 0 and climbs to 1 in half a second; with 0 it is 1
        // immediately.
        c.a = fade > 0.0f ? 0.0f : 1.0f;
        image->setColor(c);
        if (fade > 0.0f) {
            UiTweens::Fade(image.get(), 1.0f, fade);
        }
    }
}

Routine PZG__Component_ShowImage::ShowLater() {
    co_await WaitForSeconds{delay};
    ShowAll();
}
