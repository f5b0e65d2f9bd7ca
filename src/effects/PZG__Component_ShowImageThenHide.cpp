/*
 * Shows images briefly from a single routine whose handle is kept for restarts.
 */
#include "effects/PZG__Component_ShowImageThenHide.h"

#include "platform/ui/Image.h"

namespace {
void SetAlpha(Image& image, float alpha) {
    Color c = image.color();
    c.a = alpha;
    image.setColor(c);
}
} // namespace

void PZG__Component_ShowImageThenHide::ActiveStuff(GameObject* /*obj*/) {
    if (running_ != 0) {
        // Otherwise the older flash would cut the new one short: with 0.3 seconds, acting at 0 and
        // 0.2 would clear at 0.3, not 0.5.
        StopCoroutine(running_);
    }
    running_ = StartCoroutine(Flash());
}

Routine PZG__Component_ShowImageThenHide::Flash() {
    for (const Ref<Image>& image : hideGameobjs) {
        if (image) {
            image->setEnabled(true);
            SetAlpha(*image, 1.0f);
        }
    }
    co_await WaitForSeconds{hideTime};
    for (const Ref<Image>& image : hideGameobjs) {
        if (image) {
            SetAlpha(*image, 0.0f);
        }
    }
    running_ = 0;
}
