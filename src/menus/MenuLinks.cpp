/*
 * Turns calls on one shared object into calls on whichever menu, dialog or camera component the
 * scene holds at that moment. The forwarding methods look their target up afresh through Current,
 * so no pointer is kept between calls and a rebuilt scene needs no reconnecting. When the target
 * is absent, the call is dropped with a warning and the caller gets no error back. The
 * continue-dialog methods also choose between two targets by panelType.
 */
#include "menus/MenuLinks.h"

#include "completion/CaptureCamera.h"
#include "completion/EndAndCountineCanvas.h"
#include "menus/BoardRewardPopupUI.h"
#include "menus/MainCountineUI.h"
#include "menus/MainListScrollView.h"
#include "menus/MyCountineUI.h"
#include "menus/MyListScrollView.h"
#include "menus/RewardPopupUI.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

#include <string>

namespace {

// The current instance of T, or null with a warning naming the call that is skipped.
template <class T> T* Current(const char* part, const char* call) {
    T* instance = T::Instance();
    if (!instance) {
        // With part "UIMain" and call "Init" the text reads "menu: UIMain.Init called while the
        // scene has none". Both labels are plain text, so renaming a target method means changing
        // them by hand.
        Debug::LogWarning(std::string("menu: ") + part + "." + call + " called while the scene has none");
    }
    return instance;
}

} // namespace

MenuLinks& MenuLinks::Shared() {
    // Built on the first call and shared from then on; C++ runs the initialisation of a local
    // static once even if threads race here.
    static MenuLinks links;
    return links;
}

// ---- CatalogueMenu ----------------------------------------------------------------------

void MenuLinks::Init() {
    if (UIMain* menu = Current<UIMain>("UIMain", "Init")) {
        menu->Init();
    }
}

void MenuLinks::InitGridData(bool isRefresh) {
    if (MainListScrollView* grid = Current<MainListScrollView>("MainListScrollView", "InitGridData")) {
        grid->InitGridData(isRefresh);
    }
}

void MenuLinks::InitMyData() {
    if (MyListScrollView* grid = Current<MyListScrollView>("MyListScrollView", "InitMyData")) {
        grid->InitMyData();
    }
}

void MenuLinks::HideLoadingOverlay() {
    UIMain* menu = Current<UIMain>("UIMain", "loading_go");
    // The overlay reference is tested separately from the menu; a menu without an overlay passes
    // here without a warning.
    if (menu && menu->loading_go) {
        menu->loading_go->SetActive(false);
    }
}

// ---- MenuPanels -------------------------------------------------------------------------

void MenuLinks::SettingPanelState(bool state) {
    if (UIMain* menu = Current<UIMain>("UIMain", "SettingPanelState")) {
        menu->SettingPanelState(state);
    }
}

void MenuLinks::ContactPanelState(bool state) {
    if (UIMain* menu = Current<UIMain>("UIMain", "ContactPanelState")) {
        menu->ContactPanelState(state);
    }
}

void MenuLinks::LoadingUIState(bool state) {
    if (UIMain* menu = Current<UIMain>("UIMain", "LoadingUIState")) {
        menu->LoadingUIState(state);
    }
}

void MenuLinks::EnterGuideStep1() {
    if (UIMain* menu = Current<UIMain>("UIMain", "EnterGuideStep1")) {
        menu->EnterGuideStep1();
    }
}

void MenuLinks::ShowColoringScreen() {
    if (UIMain* menu = Current<UIMain>("UIMain", "ShowUI")) {
        // gamingUI belongs to the menu, so it can be read only after the lookup has succeeded.
        menu->ShowUI(menu->gamingUI.get());
    }
}

void MenuLinks::EnterMenu(const std::string& levelName) {
    if (UIMain* menu = Current<UIMain>("UIMain", "EnterMenu")) {
        menu->EnterMenu(levelName);
    }
}

void MenuLinks::ShowNotice(const std::string& text) {
    if (UIMain* menu = Current<UIMain>("UIMain", "ShowNotice")) {
        menu->ShowNotice(text);
    }
}

// ---- ColoringHandOver -------------------------------------------------------------------

void MenuLinks::OpenCompletion(const std::string& levelName, const std::string& svg, int id,
                               const std::string& picType) {
    if (auto* panel = Current<EndAndCountineCanvas>("EndAndCountineCanvas", "InitBaseInfo")) {
        panel->InitBaseInfo(levelName, svg, id, picType, panelType::share);
    }
}

bool MenuLinks::CanSaveProgImage() const {
    // Asks for the instance directly rather than through Current, so that checking doesn't log a
    // warning when there is no camera.
    return CaptureCamera::Instance() != nullptr;
}

void MenuLinks::SaveProgImage(const std::string& levelName) {
    if (CaptureCamera* capture = Current<CaptureCamera>("CaptureCamera", "saveProgImage")) {
        capture->saveProgImage(levelName);
    }
}

void MenuLinks::OfferBoardReward(const std::string& currentPlayingId, const std::string& currentPaletteId) {
    if (UIMain* menu = Current<UIMain>("UIMain", "RewardBoardPopupUIState")) {
        menu->RewardBoardPopupUIState(true);
    }
    // Looked up apart from the menu: a missing menu doesn't stop the popup from getting its ids,
    // and a missing popup doesn't undo the switch above.
    if (auto* popup = Current<BoardRewardPopupUI>("BoardRewardPopupUI", "InitBoardRewardPopupUI")) {
        popup->InitBoardRewardPopupUI(currentPlayingId, currentPaletteId);
    }
}

// ---- CompletionMenu ---------------------------------------------------------------------

void MenuLinks::InitCountineUI(panelType dialog, const std::string& levelName, const std::string& svg, int id,
                               const std::string& picType) {
    // mypic selects the My works dialog and any other value the main one. A missing My works
    // dialog isn't replaced by the main one, since the else belongs to the mode test and not to
    // the lookup.
    if (dialog == panelType::mypic) {
        if (MyCountineUI* mine = Current<MyCountineUI>("MyCountineUI", "InitMyCountineUI")) {
            mine->InitMyCountineUI(levelName, svg, id, picType);
        }
    } else if (MainCountineUI* home = Current<MainCountineUI>("MainCountineUI", "InitCountineUI")) {
        home->InitCountineUI(levelName, svg, id, picType);
    }
}

void MenuLinks::OnClickContinue(panelType dialog) {
    // MyCountineUI acts on the record it stored in InitMyCountineUI, so InitCountineUI has to come
    // first with the same dialog value.
    if (dialog == panelType::mypic) {
        if (MyCountineUI* mine = Current<MyCountineUI>("MyCountineUI", "OnClickContinue")) {
            mine->OnClickContinue();
        }
    } else if (MainCountineUI* home = Current<MainCountineUI>("MainCountineUI", "OnClickContinue")) {
        home->OnClickContinue();
    }
}

void MenuLinks::OnClickDuplicate(panelType dialog) {
    if (dialog == panelType::mypic) {
        if (MyCountineUI* mine = Current<MyCountineUI>("MyCountineUI", "OnClickDuplicate")) {
            mine->OnClickDuplicate();
        }
    } else if (MainCountineUI* home = Current<MainCountineUI>("MainCountineUI", "OnClickDuplicate")) {
        home->OnClickDuplicate();
    }
}

// Takes no dialog value: deletion goes to the My works dialog and acts on the record last given to
// it.
void MenuLinks::OnClickDelete() {
    if (MyCountineUI* mine = Current<MyCountineUI>("MyCountineUI", "OnClickDelete")) {
        mine->OnClickDelete();
    }
}

void MenuLinks::EnterGame(const std::string& levelName, const std::string& svg, bool isRestart) {
    if (UIMain* menu = Current<UIMain>("UIMain", "EnterGame")) {
        menu->EnterGame(levelName, svg, isRestart);
    }
}

void MenuLinks::RewardPopupUIState(bool state) {
    if (UIMain* menu = Current<UIMain>("UIMain", "RewardPopupUIState")) {
        menu->RewardPopupUIState(state);
    }
}

// Fills the popup but doesn't show it; visibility goes through RewardPopupUIState.
void MenuLinks::InitRewardPopupUI(const std::string& levelName, const std::string& svg, int id) {
    if (RewardPopupUI* popup = Current<RewardPopupUI>("RewardPopupUI", "InitRewardPopupUI")) {
        popup->InitRewardPopupUI(levelName, svg, id);
    }
}
