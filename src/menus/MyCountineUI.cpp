/*
 * Holds the record chosen in My works and carries out the dialog's buttons on it. InitMyCountineUI
 * has to run first, since the button handlers take no arguments and read the stored fields.
 * Continue and restart share one coroutine and differ in a flag; delete works at once and then
 * asks for the grids to be refreshed.
 */
#include "menus/MyCountineUI.h"

#include "analytics/TGAEvent.h"
#include "data/GameRoot.h"
#include "data/LoadRoot.h"
#include "menus/MyListScrollView.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "startup/GameState.h"

namespace {
constexpr const char* kPosition = "mypic";
} // namespace

void MyCountineUI::InitMyCountineUI(const std::string& _levelName, const std::string& _svg, int _id,
                                    const std::string& _picType) {
    levelName = _levelName;
    svg = _svg;
    id = _id;
    picType = _picType;
}

void MyCountineUI::Report(const std::string& eventName) const {
    TGAEvent::TrackAttributeGroupCommonEvent(eventName, false, picType, "", id, 0.0f, 0, "normal", kPosition);
}

void MyCountineUI::OnClickContinue() {
    Report("choose_continue");
    StartCoroutine(MyItemEnterGame(false));
}

void MyCountineUI::OnClickDuplicate() {
    Report("choose_restart");
    StartCoroutine(MyItemEnterGame(true));
}

void MyCountineUI::OnClickDelete() {
    Report("choose_delete");
    if (GameRoot* root = GameRoot::inst()) {
        root->RemovePlayerData(levelName);
    }
    // The refresh has to follow the removal, because the My works grid is rebuilt from the saved
    // list and would show the record again.
    if (LoadRoot* loader = LoadRoot::inst()) {
        loader->RefreshScollList(levelName);
    } else {
        Debug::LogWarning("MyCountineUI: no thumbnail loader to refresh the grids after deleting " +
                          levelName);
    }
    MyListScrollView* grid = MyListScrollView::Instance();
    TGAEvent::TrackSetUserAddProperty("finish_pic_count",
                                      grid ? static_cast<int>(grid->MineitemModels.size()) : 0);
}

Routine MyCountineUI::MyItemEnterGame(bool state) {
    GameState::currentPicPostion = "myPic";
    if (UIMain* menu = UIMain::Instance()) {
        menu->LoadingUIState(true);
    }
    // Yields one frame after the loading overlay is switched on, so that it can appear before the
    // picture is entered.
    co_await NextFrame{};
    Report("start_editor");
    // Looked up again because the menu may have gone during the wait.
    if (UIMain* menu = UIMain::Instance()) {
        menu->OnFromMyListEnterGame(levelName, svg, state);
    } else {
        Debug::LogError("MyCountineUI: the scene has no menu");
    }
}
