/*
 * Switches the main scene between menu and colouring screen and decides which record a picture is
 * opened under. Both entry methods check the SVG text, choose or create a record name, set or
 * clear the listener that will list the record on finishing, and pass on to StartEnterGame. That
 * one keeps the record and text in the _Current fields, because colouring may start only later,
 * from the interstitial's close callback. A new record is remembered in PlayerPrefs as unfinished
 * for its template until SaveCurrentPic lists it. An entry that fails after the screen switch must
 * go through AbandonEntry, or the player stays on an empty screen.
 */
#include "menus/UIMain.h"

#include "ads/AdsReflection.h"
#include "analytics/TGAEvent.h"
#include "coloring/GamingUI.h"
#include "data/GameRoot.h"
#include "data/LoadRoot.h"
#include "data/LocalClock.h"
#include "data/StoredKeys.h"
#include "data/Utils.h"
#include "data/levelXML.h"
#include "effects/ConfirmPopupUI.h"
#include "menus/BottomMeunManager.h"
#include "menus/CenterPageController.h"
#include "menus/GuideStep1.h"
#include "menus/MenuNotice.h"
#include "menus/MyListScrollView.h"
#include "menus/MyPanelUI.h"
#include "picture/SvgImport.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/lists/ItemTemplate.h"
#include "settings/SettingPanelUI.h"
#include "startup/GameState.h"
#include "tutorial/TutorialGroup.h"

#include <algorithm>

namespace {

// Hides by alpha and leaves the object active. Raycast blocking has to follow, since an invisible
// group would otherwise still catch taps meant for the screen below.
void SetShown(CanvasGroup* group, bool shown) {
    group->setAlpha(shown ? 1.0f : 0.0f);
    group->setBlocksRaycasts(shown);
}

void SetActive(const Ref<GameObject>& object, bool state) {
    if (object) {
        object->SetActive(state);
    }
}

// Returns the store's own list without a copy, or a static empty one when there is no GameRoot, so
// that the reference is valid either way. Do not hold it across a call that changes the list.
const std::vector<std::string>& SavedRecords() {
    static const std::vector<std::string> none;
    GameRoot* root = GameRoot::inst();
    return root ? root->playerSaveData : none;
}
} // namespace

// ---- Lifecycle and building the menu ----------------------------------------------------

void UIMain::Awake() {
    ShowUI(menuUI.get());
}

// Empty SVG text is what OnClickContinueColoring takes as "no picture yet".
void UIMain::Start() {
    _Current_levelName_CreatTime.clear();
    _Current_svg.clear();
}

// The event is static and outlives this object, so a listener left on it would later be called on
// a destroyed menu. Either of the two may be registered, depending on the last entry.
void UIMain::OnDestroy() {
    SuccessSaveDataEvent.Remove(this, &UIMain::SaveMainRecord);
    SuccessSaveDataEvent.Remove(this, &UIMain::SaveMyRecord);
}

void UIMain::Init() {
    // Has to precede the building of the grids: a cell made earlier would have taken the
    // template's old size.
    AdaptionUI();
    SetActive(newMainScrollView, true);
    if (CenterPageController* page = CenterPageController::Instance()) {
        page->InitPageList();
    } else {
        Debug::LogError("UIMain: the scene has no home page (CenterPageController)");
    }
    if (MyListScrollView* my = myScrollView.get()) {
        if (GameObject* parent = my->gameObject()->ParentObject()) {
            parent->SetActive(true);
        }
        my->InitScrollMy();
    }
    if (MyPanelUI* panel = MyPanelUI::Instance()) {
        panel->RefreshMyUI();
    }
    TGAEvent::TrackCommonEvent("start_home");
}

void UIMain::AdaptionUI() {
    float edge = Utils::IsPad() ? kPadCellEdge : kPhoneCellEdge;
    for (const std::shared_ptr<ItemTemplate>& cell : {mainGridItem, myGridItem}) {
        if (cell) {
            // The cells' layout elements take the template's size when they are made.
            cell->setSize({edge, edge});
        }
    }
}

// ---- The tutorial's menu step -----------------------------------------------------------

void UIMain::EnterGuideStep1() {
    std::string group = TutorialGroup::Current();
    Debug::Log("InitGudie =======> player is  " + group);
    // The step runs for group "B" alone, and only while neither key is stored. The first key is
    // written below as soon as the step is shown, so it does not come back even if the player
    // leaves without tapping the cell.
    if (PlayerPrefs::HasKey(StoredKeys::GuideFisterEnter) || group != "B" ||
        PlayerPrefs::HasKey(StoredKeys::GuideSystemState)) {
        SetActive(guide1_go, false);
        return;
    }
    TGAEvent::BaseTrackProductNameEvent("guide_step_show", "step", 1);
    PlayerPrefs::SetString(StoredKeys::GuideFisterEnter, "true");
    // SvgItem::OnEnterGame invokes this action when the tutorial's cell is entered, which closes
    // the step.
    Guide1FinishAction.Add(this, &UIMain::HideGuide1);
    SetActive(guide1_go, true);
    if (GuideStep1* step = GuideStep1::Instance()) {
        step->InitStep1();
    }
}

void UIMain::HideGuide1() {
    SetActive(guide1_go, false);
}

// ---- Entering a picture -----------------------------------------------------------------

std::optional<std::string> UIMain::NewRecordName(const std::string& templateName) {
    // Record names become stored keys and file names in the data folder.
    if (!levelXML::IsSafeTemplateName(templateName)) {
        Debug::LogError("UIMain: \"" + templateName +
                        "\" is not a plain template name; no record made of it");
        return std::nullopt;
    }
    // Template "cat" gives "cat-" followed by 18 digits (4 for the year, 2 each for month, day,
    // hour, minute and second, 4 for the fraction), which keeps two records of one template apart.
    return templateName + "-" + LocalClock::Format(LocalClock::Now(), kRecordTimeFormat);
}

// Clearing first leaves exactly one listener; with two, finishing a picture would save twice or
// under the wrong entry's name.
void UIMain::SaveOnFinish(void (UIMain::*listener)()) {
    SuccessSaveDataEvent.Clear();
    SuccessSaveDataEvent.Add(this, listener);
}

// A continued record is listed already. A listener left from an earlier entry would list
// that entry's record when this one is finished: a picture the player left unfinished, or
// a record deleted since.
void UIMain::NothingToSaveOnFinish() {
    SuccessSaveDataEvent.Clear();
}

// The listeners read the name when the picture is finished: always the latest entry's.
void UIMain::SaveMainRecord() {
    SaveCurrentPic(main_levelName_CreatTime);
}
void UIMain::SaveMyRecord() {
    SaveCurrentPic(My_levelName_CreatTime);
}

// Looks for a record in a fixed order: the template's unfinished one, then a listed one, then a
// new one. A restart skips both look-ups and always makes a new record. levelName may itself be a
// record name, so the template part is taken from it where a template is needed.
void UIMain::EnterGame(const std::string& levelName, const std::string& svg, bool isRestart) {
    if (!HasPictureToOpen(levelName, svg)) {
        return;
    }
    ShowUI(gamingUI.get());
    if (!isRestart) {
        // Unfinished work is newer than any listed record of the template.
        main_levelName_CreatTime = UnfinishedRecordOf(levelXML::TemplateNameOf(levelName));
        if (!main_levelName_CreatTime.empty()) {
            Debug::Log("main levelName CreatTime :   " + main_levelName_CreatTime);
            // An unfinished record is not in the saved list yet, so finishing it must still add
            // it.
            SaveOnFinish(&UIMain::SaveMainRecord);
            StartEnterGame(main_levelName_CreatTime, svg, levelName);
            return;
        }
        main_levelName_CreatTime = isHasFileSaved(levelName);
        Debug::Log("main levelName CreatTime :   " + main_levelName_CreatTime);
        if (!main_levelName_CreatTime.empty()) {
            NothingToSaveOnFinish();
            StartEnterGame(main_levelName_CreatTime, svg, levelName);
            return;
        }
        Debug::Log("local no memory，and create new one");
    }
    // Built from the template part, so restarting a record replaces its time stamp instead of
    // adding a second one.
    std::optional<std::string> record = NewRecordName(levelXML::TemplateNameOf(levelName));
    if (!record) {
        AbandonEntry();
        return;
    }
    main_levelName_CreatTime = *record;
    // Remembered before StartEnterGame, whose PlayerPrefs::Save then writes the mark out together
    // with the current picture.
    RememberUnfinished(main_levelName_CreatTime);
    SaveOnFinish(&UIMain::SaveMainRecord);
    StartEnterGame(main_levelName_CreatTime, svg, levelName);
}

// Unlike EnterGame, continuing here accepts only the very record that was tapped: another record
// of the same template would open a different picture of the player's.
void UIMain::OnFromMyListEnterGame(const std::string& localName, const std::string& svg, bool isRestart) {
    if (!HasPictureToOpen(localName, svg)) {
        return;
    }
    ShowUI(gamingUI.get());
    if (isRestart) {
        std::string prefix = levelXML::TemplateNameOf(localName);
        std::optional<std::string> record = NewRecordName(prefix);
        if (!record) {
            AbandonEntry();
            return;
        }
        My_levelName_CreatTime = *record;
        RememberUnfinished(My_levelName_CreatTime);
        SaveOnFinish(&UIMain::SaveMyRecord);
        StartEnterGame(My_levelName_CreatTime, svg, prefix);
        return;
    }
    // An empty result means the record is no longer listed; the entry is then given up.
    My_levelName_CreatTime = boolLocalHas(localName);
    if (My_levelName_CreatTime.empty()) {
        Debug::LogError("加载 error～～～");
        AbandonEntry();
        return;
    }
    NothingToSaveOnFinish();
    // A record continued from My works is not keyed as a catalogue picture.
    StartEnterGame(My_levelName_CreatTime, svg, "");
}

// The tapped cell raised the loading overlay and the caller may already have shown the colouring
// screen, so both are undone.
void UIMain::AbandonEntry() {
    LoadingUIState(false);
    ShowUI(menuUI.get());
}

// On failure this has already dropped the save listener and gone back to the menu; callers only
// need to return.
bool UIMain::HasPictureToOpen(const std::string& name, const std::string& svg) {
    if (!svg.empty()) {
        return true;
    }
    Debug::LogError("UIMain: " + name + " has no SVG text; the picture is not opened");
    NothingToSaveOnFinish();
    AbandonEntry();
    return false;
}

void UIMain::StartEnterGame(const std::string& _levelName_CreatTime, const std::string& _svg,
                            const std::string& _filename) {
    // Kept in fields because the ad's close callback carries no arguments; StartColoringNow reads
    // them whenever it runs.
    _Current_levelName_CreatTime = _levelName_CreatTime;
    _Current_svg = _svg;
    PlayerPrefs::SetString(StoredKeys::CurrentPlayingId, _filename);
    PlayerPrefs::Save();
    // The first entry goes without an ad. The stored text is compared exactly, and "False" is
    // written at once, so the exception holds for one entry.
    if (PlayerPrefs::GetString(StoredKeys::FirstEnterPic) == "True") {
        PlayerPrefs::SetString(StoredKeys::FirstEnterPic, "False");
        Debug::Log("插屏广告不播放");
        LoadingUIState(false);
        StartColoringNow();
        return;
    }
    AdsReflection::AddInterstitialCloseAction(Delegate<>(this, &UIMain::OnInterstitialCompleteCallback));
    if (AdsReflection::IsAvailableInterstitial()) {
        Debug::Log("插屏广告开始播放");
        GameState::currentGameState = currentState::interstitial;
        TGAEvent::BaseTrackProductNameEvent("interstitial_request", "position", "enter");
        // The loading overlay stays up; colouring starts when the ad closes.
        AdsReflection::ShowInter();
        return;
    }
    // With no ad ready, colouring starts straight away.
    LoadingUIState(false);
    StartColoringNow();
}

void UIMain::StartColoringNow() {
    if (GamingUI* coloring = GamingUI::Instance()) {
        coloring->StartColor(_Current_levelName_CreatTime, _Current_svg);
    } else {
        Debug::LogError("UIMain: the scene has no colouring screen");
    }
}

void UIMain::OnInterstitialCompleteCallback() {
    Debug::Log("插屏广告关闭 -- ");
    TGAEvent::BaseTrackProductNameEvent("interstitial_show", "position", "enter");
    TGAEvent::TrackSetUserAddProperty("interstitial_frequency", 1);
    // At most one start stays pending.
    StopAllCoroutines();
    // StartColor runs on the next frame, outside the ad's own close callback. StopAllCoroutines
    // above ends every routine of this component, so one added to this class later would be
    // stopped by a closing ad too.
    StartCoroutine(StartColorNextFrame());
    AdsReflection::RemoveInterstitialCloseAction(Delegate<>(this, &UIMain::OnInterstitialCompleteCallback));
}

Routine UIMain::StartColorNextFrame() {
    co_await NextFrame{};
    StartColoringNow();
}

void UIMain::SaveCurrentPic(const std::string& levelName) {
    Debug::Log("-------------- 保存当前玩家信息 -----------------");
    if (GameRoot* root = GameRoot::inst()) {
        root->savePlayerData(levelName);
        std::string unfinished = StoredKeys::UnfinishedRecord(levelXML::TemplateNameOf(levelName));
        // The mark goes only if it names this very record. If "cat-A" is finished while "cat-B" is
        // the one remembered for "cat", the mark for "cat-B" stays and can still be continued.
        if (PlayerPrefs::GetString(unfinished) == levelName) {
            PlayerPrefs::DeleteKey(unfinished);
        }
    } else {
        Debug::LogError("UIMain: no player data store to save " + levelName + " in");
    }
}

// ---- Back to the menu and record look-ups -----------------------------------------------

void UIMain::EnterMenu(const std::string& current_LevelName) {
    _Current_levelName_CreatTime = current_LevelName;
    GamingUI* coloring = GamingUI::Instance();
    // Without an import to read from, the text kept at entry stays, so the picture can still be
    // reopened.
    if (coloring && coloring->svgImport) {
        _Current_svg = coloring->svgImport->svg;
    }
    // The thumbnail loader refreshes both grids and hides the loading overlay.
    if (LoadRoot* loader = LoadRoot::inst()) {
        loader->RefreshScollList(current_LevelName);
    } else {
        LoadingUIState(false);
    }
    ShowUI(menuUI.get());
}

void UIMain::ShowNotice(const std::string& text) {
    if (notice) {
        notice->Show(text);
    }
}

std::string UIMain::isHasFileSaved(const std::string& levelName) const {
    for (const std::string& record : SavedRecords()) {
        // With A and B as time stamps and the list "dog-A", "cat-A", "cat-B", the name "cat" gives
        // "cat-A", while "cat-B" passes over "cat-A" and gives itself.
        if (record == levelName || levelXML::TemplateNameOf(record) == levelName) {
            return record;
        }
    }
    return "";
}

std::string UIMain::UnfinishedRecordOf(const std::string& templateName) const {
    std::string record = PlayerPrefs::GetString(StoredKeys::UnfinishedRecord(templateName));
    // A record that was created but never coloured has no stored progress. It is treated as
    // absent, and the next new record of the template replaces its mark.
    bool started = !record.empty() && PlayerPrefs::HasKey(record + StoredKeys::ColorArrSuffix);
    return started && boolLocalHas(record).empty() ? record : "";
}

// There is one key per template, so a newer record overwrites the mark of an older one.
void UIMain::RememberUnfinished(const std::string& record) {
    PlayerPrefs::SetString(StoredKeys::UnfinishedRecord(levelXML::TemplateNameOf(record)), record);
}

// Despite its name it returns text: the record itself or "", which callers test with empty().
std::string UIMain::boolLocalHas(const std::string& localName) const {
    const std::vector<std::string>& records = SavedRecords();
    return std::find(records.begin(), records.end(), localName) != records.end() ? localName : "";
}

// ---- Screens and panels -----------------------------------------------------------------

void UIMain::OnMenuBackKey() {
    // The checks run from the most specific state to the least, and each one that applies uses up
    // the key press; the quit question comes last.
    if (guide1_go && guide1_go->activeInHierarchy()) {
        return;
    }
    if (BottomMeunManager* bar = bottomMeun.get(); bar && bar->ShowHomePage()) {
        return;
    }
    if (ConfirmPopupUI* popup = quitPopup.get()) {
        popup->Ask([] { Application::Quit(); });
    }
}

void UIMain::HideAllUI(CanvasGroup* ignoreUI) {
    // The group about to be shown is left alone, so it is not switched off and on again. With
    // nullptr both screens are hidden.
    for (CanvasGroup* group : {menuUI.get(), gamingUI.get()}) {
        if (group && group != ignoreUI) {
            SetShown(group, false);
        }
    }
}

void UIMain::ShowUI(CanvasGroup* targetUI) {
    HideAllUI(targetUI);
    if (targetUI) {
        SetShown(targetUI, true);
    }
}

void UIMain::MyNoneState(bool state) {
    SetActive(myNone_go, state);
}

void UIMain::SettingPanelState(bool state) {
    // This panel is hidden through its CanvasGroup, not by deactivating it, so taps and
    // interaction have to be switched off along with the alpha. InitSetting below runs on closing
    // as well as on opening.
    if (settingPanel_go) {
        if (auto* group = settingPanel_go->GetComponent<CanvasGroup>()) {
            group->setAlpha(state ? 1.0f : 0.0f);
            group->setInteractable(state);
            group->setBlocksRaycasts(state);
        }
    }
    if (SettingPanelUI* panel = SettingPanelUI::Instance()) {
        panel->InitSetting();
    }
}

void UIMain::ContactPanelState(bool state) {
    SetActive(contactPanel_go, state);
}

// A plain switch, not a counter: one false hides the overlay however often it was raised.
void UIMain::LoadingUIState(bool state) {
    if (!state) {
        Debug::Log("load false");
    }
    SetActive(loading_go, state);
}

void UIMain::RewardPopupUIState(bool state) {
    SetActive(rewardPopup_go, state);
}
void UIMain::NoAdPopupUIState(bool state) {
    SetActive(noAdPopup_go, state);
}
void UIMain::RewardBoardPopupUIState(bool state) {
    SetActive(rewardBoardPopup_go, state);
}
void UIMain::NoAdBoardPopupUIState(bool state) {
    SetActive(NoAdBoardPopup_go, state);
}

// Goes past StartEnterGame, so there is no interstitial, the stored current picture is not
// rewritten and the save listener stays as it was.
void UIMain::OnClickContinueColoring() {
    GamingUI* coloring = GamingUI::Instance();
    if (!coloring || _Current_svg.empty()) {
        Debug::LogWarning("UIMain: no picture to go back to");
        return;
    }
    ShowUI(gamingUI.get());
    coloring->StartColor(_Current_levelName_CreatTime, _Current_svg);
}
