/*
 * Compares the swatch colour, the progress version and the selection with what was last shown on
 * every Update, and calls Show only when one of them differs. Show then sets whichever of ring,
 * tick and number are assigned.
 */
#include "coloring/PaletteButtonProgress.h"

#include "coloring/ColorProgress.h"
#include "coloring/ColorSelectOne.h"
#include "coloring/ProgressRing.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace {
// Dark numbers on light swatches, light ones on dark swatches.
constexpr float kLightSwatch = 0.6f;
const Color kDarkNumber = Color::FromBytes(0x3a, 0x34, 0x42);
const Color kLightNumber = Color::FromBytes(0xff, 0xfa, 0xf5);
} // namespace

void PaletteButtonProgress::Update() {
    ColorProgress* progress = ColorProgress::Instance();
    if (!button || !button->imgColor || !progress) {
        return;
    }
    Color color = button->imgColor->color();
    bool selected = button->toggle && button->toggle->isOn();
    if (color == shownColor_ && progress->version() == shownVersion_ && selected == shownSelected_) {
        return;
    }
    shownColor_ = color;
    shownVersion_ = progress->version();
    shownSelected_ = selected;
    Show(color, selected);
}

void PaletteButtonProgress::Show(Color color, bool selected) {
    // Dereferenced without a check, because Update calls this only once it has found an instance.
    const ColorProgress& progress = *ColorProgress::Instance();
    ColorProgress::Count count = progress.Of(color);
    int n = progress.NumberOf(color);
    if (ring) {
        // A colour without pieces in the picture shows no ring at all.
        ring->gameObject()->SetActive(count.total > 0);
        ring->setFraction(count.fraction());
    }
    if (tick) {
        tick->SetActive(count.complete());
    }
    if (number) {
        bool shown = n > 0 && !selected && !count.complete();
        number->gameObject()->SetActive(shown);
        number->setText(shown ? std::to_string(n) : std::string());
        // The weights follow how bright each channel looks to the eye. Pure green gives 0.587 and
        // gets the light number; yellow gives 0.886 and gets the dark one.
        float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        number->setColor(luminance > kLightSwatch ? kDarkNumber : kLightNumber);
    }
}
