// The one controller of the main scene's interface: switches between the menu screen and
// the colouring screen, opens and closes the menu's overlay panels (settings, contact,
// loading, the four ad popups, the empty-gallery placeholder, the tutorial's menu step),
// builds the menu once the catalogue is loaded, and carries out the entry into a picture:
// continue an existing record or make a new one, show an interstitial on the way in, then
// hand the record to the colouring screen.
//
// Record names are a safe template name, "-" and the local time "yyyyMMddHHmmssffff".
#pragma once

#include "coloring/GamingUI.h"
#include "data/InterfaceLanguage.h"
#include "data/VelSingleMono.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <memory>
#include <optional>
#include <string>

class BottomMeunManager;
class CanvasGroup;
class ConfirmPopupUI;
class ItemTemplate;
class MenuNotice;
class MyListScrollView;

class UIMain : public VelSingleMono<UIMain> {
  public:
    static constexpr const char* kRecordTimeFormat = "yyyyMMddHHmmssffff";
    // Cell edges of the catalogue's cell templates: phone, and tablet (width / height >= 0.6).
    static constexpr float kPhoneCellEdge = 600.0f;
    static constexpr float kPadCellEdge = 376.67f;

    // Raised by the colouring screen when the player finishes a picture (its
    // GamingUI::SuccessSaveDataEvent); the menu's listener adds the new record to the
    // saved-records list.
    static inline Action<>& SuccessSaveDataEvent = GamingUI::SuccessSaveDataEvent;

    // The interface language (InterfaceLanguage, kept here under the menu's name).
    static Lang lang() { return InterfaceLanguage::Current(); }

    // The home page's host: the catalogue grid is made inside it when the page is built.
    Ref<GameObject> newMainScrollView;
    Ref<MyListScrollView> myScrollView;
    Ref<CanvasGroup> menuUI;
    Ref<CanvasGroup> gamingUI;
    Ref<GameObject> myNone_go;
    Ref<GameObject> settingPanel_go;
    Ref<GameObject> contactPanel_go;
    Ref<GameObject> loading_go;
    Ref<GameObject> rewardPopup_go;
    Ref<GameObject> noAdPopup_go;
    Ref<GameObject> rewardBoardPopup_go;
    Ref<GameObject> NoAdBoardPopup_go;
    Ref<GameObject> guide1_go;
    // The questions before a record is deleted and before the game is left.
    Ref<ConfirmPopupUI> deletePopup;
    Ref<ConfirmPopupUI> quitPopup;
    Ref<BottomMeunManager> bottomMeun;
    // A notice over the menu for what the player should know on coming back to it.
    Ref<MenuNotice> notice;
    // The cell templates sized for the screen by AdaptionUI: the catalogue grid's, and a
    // My works cell for screens outside the grid (the grid sizes its own, MyListScrollView).
    std::shared_ptr<ItemTemplate> mainGridItem;
    std::shared_ptr<ItemTemplate> myGridItem;

    // Run when the tutorial's menu step is completed (its cell was entered).
    Action<> Guide1FinishAction;
    // The record chosen by the last entry from the catalogue (or the completion screen),
    // and by the last entry from My works.
    std::string main_levelName_CreatTime;
    std::string My_levelName_CreatTime;
    // The record and SVG text of the picture being entered, kept across the interstitial.
    std::string _Current_levelName_CreatTime;
    std::string _Current_svg;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds the menu once the catalogue is loaded.
    void Init();
    void AdaptionUI();
    void EnterGuideStep1();

    // levelName: a template or record name from the catalogue (or the completion screen).
    void EnterGame(const std::string& levelName, const std::string& svg, bool isRestart);
    // localName: a record from My works.
    void OnFromMyListEnterGame(const std::string& localName, const std::string& svg, bool isRestart);
    void StartEnterGame(const std::string& _levelName_CreatTime, const std::string& _svg,
                        const std::string& _filename);
    void OnInterstitialCompleteCallback();
    void SaveCurrentPic(const std::string& levelName);

    // Back from the colouring screen: refreshes the menu's grids and shows the menu.
    void EnterMenu(const std::string& current_LevelName);
    // The first saved record (in list order) equal to levelName or of that template; "" if none.
    std::string isHasFileSaved(const std::string& levelName) const;
    // The first saved record equal to localName; "" if none.
    std::string boolLocalHas(const std::string& localName) const;
    // The template's record that was started but not finished, when its progress is
    // stored and it is not in the saved-records list; "" if none.
    std::string UnfinishedRecordOf(const std::string& templateName) const;

    // The back key on the menu: from My works to the home page; on the home page, the
    // question whether to leave the game. Nothing while the tutorial's step waits for its cell.
    void OnMenuBackKey();

    // Shows text in the menu's notice for a few seconds.
    void ShowNotice(const std::string& text);
    void ShowUI(CanvasGroup* targetUI);
    void HideAllUI(CanvasGroup* ignoreUI);

    void MyNoneState(bool state);
    void SettingPanelState(bool state);
    void ContactPanelState(bool state);
    void LoadingUIState(bool state);
    void RewardPopupUIState(bool state);
    void NoAdPopupUIState(bool state);
    void RewardBoardPopupUIState(bool state);
    void NoAdBoardPopupUIState(bool state);

    // The colouring engineer's stand-alone screen (no catalogue): its placeholder menu's
    // button opens the last picture again under its record name.
    void OnClickContinueColoring();

    // A new record of the template, stamped with the local time now; nullopt (with an
    // error line) for a name that is not a plain template name.
    static std::optional<std::string> NewRecordName(const std::string& templateName);

  private:
    void SaveMainRecord();
    void SaveMyRecord();
    void SaveOnFinish(void (UIMain::*listener)());
    void NothingToSaveOnFinish();
    // A new record is listed only when finished; until then it is remembered for its
    // template, so that entering the template again continues it.
    static void RememberUnfinished(const std::string& record);
    void HideGuide1();
    void StartColoringNow();
    // Gives up an entry that cannot go on: back to the menu without the loading overlay.
    void AbandonEntry();
    // A picture whose SVG file is missing arrives without text: it is not opened, so no
    // blank picture can be finished into a record. False (with an error line) then.
    bool HasPictureToOpen(const std::string& name, const std::string& svg);
    Routine StartColorNextFrame();
};
