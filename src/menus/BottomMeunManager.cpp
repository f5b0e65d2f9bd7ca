/*
 * Switches between the home page and the player's own pictures with two bottom toggles. Start sets
 * the icons and labels to the home tab and then subscribes to both toggles; OnDestroy takes the
 * same handlers off again. Each handler updates only its own tab through ShowTab, so it does not
 * matter whether the off or the on call comes first.
 */
#include "menus/BottomMeunManager.h"

#include "analytics/TGAEvent.h"
#include "platform/core/Color.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "startup/GameState.h"

namespace {
const Color kHighlightLabel = Color::FromBytes(255, 255, 255, 255);
const Color kDarkLabel = Color::FromBytes(109, 109, 109, 255);
} // namespace

void BottomMeunManager::Start() {
    // Only icons and labels are set here; the pages keep the alpha and raycast settings they came
    // with.
    if (mainImage) {
        mainImage->setSprite(mainHightlight_sprite);
    }
    if (mainText) {
        mainText->setColor(kHighlightLabel);
    }
    if (myImage) {
        myImage->setSprite(myDark_sprite);
    }
    if (myText) {
        myText->setColor(kDarkLabel);
    }
    if (mainBtnToggle) {
        mainBtnToggle->onValueChanged.Add(this, &BottomMeunManager::OnMainToggleClick);
    }
    if (myBtnToggle) {
        myBtnToggle->onValueChanged.Add(this, &BottomMeunManager::OnMyToggleClick);
    }
}

void BottomMeunManager::OnDestroy() {
    // A toggle that outlives this component must not call into it.
    if (mainBtnToggle) {
        mainBtnToggle->onValueChanged.Remove(this, &BottomMeunManager::OnMainToggleClick);
    }
    if (myBtnToggle) {
        myBtnToggle->onValueChanged.Remove(this, &BottomMeunManager::OnMyToggleClick);
    }
}

bool BottomMeunManager::ShowHomePage() {
    Toggle* home = mainBtnToggle.get();
    // False means there was nothing to switch: the home toggle is missing or already on.
    if (!home || home->isOn()) {
        return false;
    }
    home->setIsOn(true);
    return true;
}

void BottomMeunManager::OnMainToggleClick(bool value) {
    // Only the tab being switched on sets the game state and reports; the off call must not
    // overwrite the state set by the other tab.
    if (value) {
        GameState::currentGameState = currentState::list;
        TGAEvent::TrackCommonEvent("enter_home");
    }
    ShowTab(mainCanvas.get(), mainImage.get(), mainText.get(),
            value ? mainHightlight_sprite : mainDark_sprite, value);
}

void BottomMeunManager::OnMyToggleClick(bool value) {
    if (value) {
        GameState::currentGameState = currentState::artwork;
        TGAEvent::TrackCommonEvent("enter_mypic");
    }
    ShowTab(myCanvas.get(), myImage.get(), myText.get(), value ? myHightlight_sprite : myDark_sprite, value);
}

void BottomMeunManager::ShowTab(CanvasGroup* page, Image* icon, Text* label,
                                const std::shared_ptr<Sprite>& sprite, bool shown) {
    if (page) {
        page->setAlpha(shown ? 1.0f : 0.0f);
        // Goes with the alpha, since a clear page that still blocked raycasts would take touches
        // meant for the visible one.
        page->setBlocksRaycasts(shown);
    }
    if (icon) {
        icon->setSprite(sprite);
    }
    if (label) {
        label->setColor(shown ? kHighlightLabel : kDarkLabel);
    }
}
