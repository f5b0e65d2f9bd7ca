/*
 * Steps through the sprite frames on a timer, restarting the optional animation with each step.
 */
#include "effects/FingerDownAnim.h"

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void FingerDownAnim::Start() {
    img = GetComponent<Image>();
    if (pictures.size() < 2) {
        // Frame 1 is the first one shown; without it there is nothing to flip.
        Debug::LogWarning("FingerDownAnim: " + gameObject()->name() + " needs at least two frames");
        setEnabled(false);
        return;
    }
    ShowFrame();
}

void FingerDownAnim::Update() {
    if (Time::time() - calTime <= frequence || pictures.size() < 2) {
        return;
    }
    // The reset to 0 is followed by the increment: with three frames, index 2 becomes 0, then 1,
    // so frame 0 is passed over.
    if (index >= static_cast<int>(pictures.size()) - 1) {
        index = 0;
    }
    ++index;
    ShowFrame();
    if (isShowAnim && star_anim) {
        // Ends the previous run first, so two never overlap.
        playing_.Kill();
        playing_ = star_anim();
    }
    calTime = Time::time();
}

void FingerDownAnim::ShowFrame() {
    if (img) {
        img->setSprite(pictures[static_cast<size_t>(index)]);
    }
}
