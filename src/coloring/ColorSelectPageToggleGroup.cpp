/*
 * Awake collects the buttons, and each Refresh then hands them colours, slots and the selected
 * state, so Awake has to come first. A button keeps its place in selectOneArr, and its slot is
 * worked out afresh from firstSlot.
 */
#include "coloring/ColorSelectPageToggleGroup.h"

#include "coloring/ColorSelectOne.h"
#include "coloring/PaletteLock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

void ColorSelectPageToggleGroup::Awake() {
    selectOneArr.clear();
    for (ColorSelectOne* one : gameObject()->GetComponentsInChildren<ColorSelectOne>(true)) {
        selectOneArr.emplace_back(one);
    }
}

void ColorSelectPageToggleGroup::Refresh(int _pageIndex, const std::vector<Color>* colors, int toggleOnIndex,
                                         int firstSlot) {
    pageIndex = _pageIndex;
    if (!colors) {
        return;
    }
    for (size_t i = 0; i < selectOneArr.size(); ++i) {
        ColorSelectOne* one = selectOneArr[i].get();
        if (!one) {
            continue;
        }
        // The slot counts within the whole tag, not the page: with firstSlot 12, button 3 stands
        // for slot 15. A toggleOnIndex of -1 matches no slot.
        int slot = firstSlot + static_cast<int>(i);
        if (i < colors->size()) {
            // An earlier refresh with fewer colours may have hidden this button.
            one->gameObject()->SetActive(true);
            if (one->imgColor) {
                one->imgColor->setColor((*colors)[i]);
            }
            one->toggleOnPos = {pageIndex, slot};
            // A redraw only shows the selection; the player's own picks notify.
            if (one->toggle) {
                one->toggle->SetIsOnWithoutNotify(slot == toggleOnIndex);
            }
        } else {
            one->gameObject()->SetActive(false);
            // Clears the slot so that a hidden button does not keep one from an earlier refresh.
            one->toggleOnPos = PaletteSlot::none();
        }
    }
}

bool ColorSelectPageToggleGroup::ColorArrayCanUse() const {
    return PaletteLock::PageUsable(pageIndex);
}
