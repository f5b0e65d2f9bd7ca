/*
 * Redraws the overall progress bar and its percentage when ColorProgress reports a new version,
 * and does nothing on other frames.
 */
#include "coloring/PictureProgressBar.h"

#include "coloring/ColorProgress.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

void PictureProgressBar::Update() {
    ColorProgress* progress = ColorProgress::Instance();
    if (!progress || progress->version() == shownVersion_) {
        return;
    }
    shownVersion_ = progress->version();
    ColorProgress::Count overall = progress->Overall();
    float fraction = overall.fraction();
    if (fill) {
        // The right anchor sets the bar's length: a fraction of 0.25 ends it a quarter of the way
        // across its parent.
        fill->setAnchorMax({fraction, fill->anchorMax().y});
        fill->gameObject()->SetActive(overall.filled > 0);
    }
    if (label) {
        // Floored, so 100 % means every piece is done.
        label->setText(std::to_string(static_cast<int>(std::floor(fraction * 100.0f))) + "%");
    }
}
