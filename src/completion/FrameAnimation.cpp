/*
 * Update compares the time since the last step with frequence, and each step advances the sprite
 * through ShowFrame and moves both arrows about the x positions that Start recorded.
 */
#include "completion/FrameAnimation.h"

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

void SetAnchoredX(RectTransform* rect, float x) {
    if (rect) {
        rect->setAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

} // namespace

void FrameAnimation::Start() {
    img = GetComponent<Image>();
    ShowFrame();
    if (leftArrow) {
        leftPos_x = leftArrow->anchoredPosition().x;
    }
    if (rightArrow) {
        rightPos_x = rightArrow->anchoredPosition().x;
    }
}

void FrameAnimation::Update() {
    if (Time::time() - calTime <= frequence) {
        return;
    }
    // One sprite has no frame 1 to go to: it stays.
    if (pictures.size() >= 2) {
        // From the last index the wrap to 0 is followed at once by the increment, so three sprites
        // run 0, 1, 2, 1, 2.
        if (index == static_cast<int>(pictures.size()) - 1) {
            index = 0;
        }
        ++index;
        ShowFrame();
    }
    SetAnchoredX(leftArrow.get(), leftPos_x + change_value);
    SetAnchoredX(rightArrow.get(), rightPos_x - change_value);
    // Flipping the sign makes the next step mirror this one: left +20 and right -20, then the
    // reverse.
    change_value = -change_value;
    calTime = Time::time();
}

void FrameAnimation::ShowFrame() {
    if (img && index >= 0 && index < static_cast<int>(pictures.size())) {
        img->setSprite(pictures[static_cast<size_t>(index)]);
    }
}
