/*
 * Holds the picture chosen for the continue dialog and enters the game with it. Both buttons
 * report their choice, then share one coroutine that differs only in its flag. InitCountineUI has
 * to come first, as the reports and the entry read its fields.
 */
#include "menus/MainCountineUI.h"

#include "analytics/TGAEvent.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "startup/GameState.h"

namespace {
constexpr const char* kPosition = "home";
} // namespace

void MainCountineUI::InitCountineUI(const std::string& _levelName, const std::string& _svg, int _id,
                                    const std::string& _picType) {
    levelName = _levelName;
    svg = _svg;
    id = _id;
    picType = _picType;
}

void MainCountineUI::Report(const std::string& eventName) const {
    TGAEvent::TrackAttributeGroupCommonEvent(eventName, false, picType, "", id, 0.0f, 0, "normal", kPosition);
}

void MainCountineUI::OnClickContinue() {
    Report("choose_continue");
    StartCoroutine(MainItemEnterGame(false));
}

void MainCountineUI::OnClickDuplicate() {
    Report("choose_restart");
    StartCoroutine(MainItemEnterGame(true));
}

Routine MainCountineUI::MainItemEnterGame(bool state) {
    GameState::currentPicPostion = "home";
    UIMain* menu = UIMain::Instance();
    if (menu) {
        menu->LoadingUIState(true);
    }
    // Gives the loading display a frame before the game is entered.
    co_await NextFrame{};
    Report("start_editor");
    // Looked up again, since the menu may have gone during the wait.
    if (UIMain* now = UIMain::Instance()) {
        now->EnterGame(levelName, svg, state);
    } else {
        Debug::LogError("MainCountineUI: the scene has no menu");
    }
}
