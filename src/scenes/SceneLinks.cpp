/*
 * Connects the menus, colouring screen, tutorial and completion panels, so that callers need not
 * know each other's classes. Each method looks up the current instance of its target at the moment
 * of the call and passes the arguments on; no pointer is kept here, so a target replaced by a new
 * scene is picked up by the next call. Commands with no target are skipped with a warning, while
 * queries fall back to a default, null or false without one. Two families of calls choose between
 * the home and My works panels by panelType.
 */
#include "scenes/SceneLinks.h"

#include "coloring/CGameMain.h"
#include "coloring/GamingUI.h"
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
#include "tutorial/GuideController.h"
#include "tutorial/TutorialGroup.h"

#include <string>

namespace {

// The current instance of T, or null with a warning naming the call that is skipped.
template <class T> T* Current(const char* part, const char* call) {
    // T must offer a static Instance(). The names are passed as text and serve only the message:
    // for UIMain and Init it reads "SceneLinks: UIMain.Init called while the scene has none".
    // Callers have to test the result, since null is an ordinary outcome.
    T* instance = T::Instance();
    if (!instance) {
        Debug::LogWarning(std::string("SceneLinks: ") + part + "." + call +
                          " called while the scene has none");
    }
    return instance;
}

} // namespace

SceneLinks& SceneLinks::Shared() {
    // Constructed on first use and kept until the program ends, so the address given to
    // ColoringPiece::SetHost stays valid from scene to scene.
    static SceneLinks links;
    return links;
}

// ---- CatalogueMenu ----------------------------------------------------------------------

void SceneLinks::Init() {
    if (UIMain* menu = Current<UIMain>("UIMain", "Init")) {
        menu->Init();
    }
}

void SceneLinks::InitGridData(bool isRefresh) {
    if (MainListScrollView* grid = Current<MainListScrollView>("MainListScrollView", "InitGridData")) {
        grid->InitGridData(isRefresh);
    }
}

void SceneLinks::InitMyData() {
    if (MyListScrollView* grid = Current<MyListScrollView>("MyListScrollView", "InitMyData")) {
        grid->InitMyData();
    }
}

void SceneLinks::HideLoadingOverlay() {
    UIMain* menu = Current<UIMain>("UIMain", "loading_go");
    // Two different gaps are covered: a missing menu has already been logged by Current, while a
    // menu without an overlay is passed over silently.
    if (menu && menu->loading_go) {
        menu->loading_go->SetActive(false);
    }
}

// ---- MenuPanels -------------------------------------------------------------------------

void SceneLinks::SettingPanelState(bool state) {
    if (UIMain* menu = Current<UIMain>("UIMain", "SettingPanelState")) {
        menu->SettingPanelState(state);
    }
}

void SceneLinks::ContactPanelState(bool state) {
    if (UIMain* menu = Current<UIMain>("UIMain", "ContactPanelState")) {
        menu->ContactPanelState(state);
    }
}

void SceneLinks::LoadingUIState(bool state) {
    if (UIMain* menu = Current<UIMain>("UIMain", "LoadingUIState")) {
        menu->LoadingUIState(state);
    }
}

void SceneLinks::EnterGuideStep1() {
    if (UIMain* menu = Current<UIMain>("UIMain", "EnterGuideStep1")) {
        menu->EnterGuideStep1();
    }
}

void SceneLinks::ShowColoringScreen() {
    if (UIMain* menu = Current<UIMain>("UIMain", "ShowUI")) {
        // The screen shown is the one the scene builder stored in the menu, not the one
        // GamingUI::Instance() would return.
        menu->ShowUI(menu->gamingUI.get());
    }
}

void SceneLinks::EnterMenu(const std::string& levelName) {
    if (UIMain* menu = Current<UIMain>("UIMain", "EnterMenu")) {
        menu->EnterMenu(levelName);
    }
}

void SceneLinks::ShowNotice(const std::string& text) {
    if (UIMain* menu = Current<UIMain>("UIMain", "ShowNotice")) {
        menu->ShowNotice(text);
    }
}

// ---- PieceHost --------------------------------------------------------------------------
// Pieces also live in the painted view, which has no colouring screen: they keep the
// screen's defaults there, silently.

PieceColor SceneLinks::Unpainted() const {
    // Calls Instance() directly, because Current would log a warning for each piece that asks. The
    // live field wins over the constant, so a changed defaultColor is seen by the next query.
    GamingUI* ui = GamingUI::Instance();
    return ui ? ui->defaultColor : GamingUI::kDefaultColor;
}

PieceColor SceneLinks::UnpaintedBg() const {
    GamingUI* ui = GamingUI::Instance();
    return ui ? ui->defaultColorBg : GamingUI::kDefaultColorBg;
}

std::shared_ptr<Material> SceneLinks::BlingMaterial() const {
    GamingUI* ui = GamingUI::Instance();
    // Returns a shared reference, so a piece that keeps it also keeps the material alive after the
    // controller is gone. Without a controller the result is null, and the caller must cope with
    // that.
    return ui ? ui->blingMat : nullptr;
}

std::shared_ptr<Material> SceneLinks::HighLightMaterial() const {
    GamingUI* ui = GamingUI::Instance();
    return ui ? ui->highLightMat : nullptr;
}

bool SceneLinks::HasStepTutorial() const {
    // A static question that needs no tutorial instance, so there is nothing to look up or warn
    // about.
    return TutorialGroup::HasStepTutorial();
}

void SceneLinks::OnSetColor() {
    // The event belongs to the class, not to an instance, so it is raised even when no guide is
    // present.
    GuideController::OnSetColorEvent.Invoke();
}

// ---- GuidedScreen -----------------------------------------------------------------------

void SceneLinks::GamingGuideAnim(int guideType) {
    if (CGameMain* camera = Current<CGameMain>("CGameMain", "GamingGuideAnim")) {
        camera->GamingGuideAnim(guideType);
    }
}

void SceneLinks::SetPlaying(bool playing) {
    if (GamingUI* coloring = Current<GamingUI>("GamingUI", "playing")) {
        // Sets the field directly; if there is no colouring screen, the value is dropped and not
        // remembered for a later one.
        coloring->playing = playing;
    }
}

int SceneLinks::BannerWidth() const {
    GamingUI* coloring = GamingUI::Instance();
    // Layout code gets a usable width even before a colouring screen exists: the constant stands
    // in for the field.
    return coloring ? coloring->bannerWidth : GamingUI::kBannerWidth;
}

// ---- ColoringHandOver -------------------------------------------------------------------

void SceneLinks::OpenCompletion(const std::string& levelName, const std::string& svg, int id,
                                const std::string& picType) {
    if (auto* panel = Current<EndAndCountineCanvas>("EndAndCountineCanvas", "InitBaseInfo")) {
        // Panels opened by this route are always of type share, whatever the picture.
        panel->InitBaseInfo(levelName, svg, id, picType, panelType::share);
    }
}

bool SceneLinks::CanSaveProgImage() const {
    // Lets a caller test for the capture camera without a log entry; SaveProgImage does warn when
    // it is missing.
    return CaptureCamera::Instance() != nullptr;
}

void SceneLinks::SaveProgImage(const std::string& levelName) {
    if (CaptureCamera* capture = Current<CaptureCamera>("CaptureCamera", "saveProgImage")) {
        capture->saveProgImage(levelName);
    }
}

void SceneLinks::OfferBoardReward(const std::string& currentPlayingId, const std::string& currentPaletteId) {
    // Showing comes before filling, so a popup that registers its instance only once it is shown
    // can still be found by the second lookup. The steps are independent: without a menu, a popup
    // that exists is still given its ids.
    if (UIMain* menu = Current<UIMain>("UIMain", "RewardBoardPopupUIState")) {
        menu->RewardBoardPopupUIState(true);
    }
    if (auto* popup = Current<BoardRewardPopupUI>("BoardRewardPopupUI", "InitBoardRewardPopupUI")) {
        popup->InitBoardRewardPopupUI(currentPlayingId, currentPaletteId);
    }
}

// ---- CompletionMenu ---------------------------------------------------------------------

void SceneLinks::InitCountineUI(panelType dialog, const std::string& levelName, const std::string& svg,
                                int id, const std::string& picType) {
    // Only mypic goes to the My works panel; every other value, share included, goes to the home
    // panel. The home lookup sits in the else branch, so a mypic call never warns about a missing
    // home panel.
    if (dialog == panelType::mypic) {
        if (MyCountineUI* mine = Current<MyCountineUI>("MyCountineUI", "InitMyCountineUI")) {
            mine->InitMyCountineUI(levelName, svg, id, picType);
        }
    } else if (MainCountineUI* home = Current<MainCountineUI>("MainCountineUI", "InitCountineUI")) {
        home->InitCountineUI(levelName, svg, id, picType);
    }
}

void SceneLinks::OnClickContinue(panelType dialog) {
    // Routed as in InitCountineUI: the same dialog value must be passed here, or the click reaches
    // a panel that was not given this picture.
    if (dialog == panelType::mypic) {
        if (MyCountineUI* mine = Current<MyCountineUI>("MyCountineUI", "OnClickContinue")) {
            mine->OnClickContinue();
        }
    } else if (MainCountineUI* home = Current<MainCountineUI>("MainCountineUI", "OnClickContinue")) {
        home->OnClickContinue();
    }
}

void SceneLinks::OnClickDuplicate(panelType dialog) {
    // This split has to stay in step with the two methods above, since the panel acts on the
    // picture it was last initialised with.
    if (dialog == panelType::mypic) {
        if (MyCountineUI* mine = Current<MyCountineUI>("MyCountineUI", "OnClickDuplicate")) {
            mine->OnClickDuplicate();
        }
    } else if (MainCountineUI* home = Current<MainCountineUI>("MainCountineUI", "OnClickDuplicate")) {
        home->OnClickDuplicate();
    }
}

void SceneLinks::OnClickDelete() {
    // There is no panelType to choose by: deleting is offered for My works alone, and the home
    // panel has no part in it.
    if (MyCountineUI* mine = Current<MyCountineUI>("MyCountineUI", "OnClickDelete")) {
        mine->OnClickDelete();
    }
}

void SceneLinks::EnterGame(const std::string& levelName, const std::string& svg, bool isRestart) {
    if (UIMain* menu = Current<UIMain>("UIMain", "EnterGame")) {
        menu->EnterGame(levelName, svg, isRestart);
    }
}

void SceneLinks::RewardPopupUIState(bool state) {
    // Unlike OfferBoardReward, this only switches the popup's state. The picture is supplied
    // separately through InitRewardPopupUI, so a caller that opens the popup has to make both
    // calls.
    if (UIMain* menu = Current<UIMain>("UIMain", "RewardPopupUIState")) {
        menu->RewardPopupUIState(state);
    }
}

void SceneLinks::InitRewardPopupUI(const std::string& levelName, const std::string& svg, int id) {
    if (RewardPopupUI* popup = Current<RewardPopupUI>("RewardPopupUI", "InitRewardPopupUI")) {
        popup->InitRewardPopupUI(levelName, svg, id);
    }
}
