// The one controller of the main scene's interface: switches between the menu screen and
// the colouring screen, and opens and closes the overlay panels. This is the part the
// colouring screen needs; the menu issue completes it (catalogue and My works pages,
// entering pictures, the other panels). Until then the menu screen is a placeholder panel
// with the game's title and a button that goes back to the last picture.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"

#include <optional>
#include <string>

class CanvasGroup;

enum class Lang { en = 0, zh = 1 };

class UIMain : public VelSingleMono<UIMain> {
public:
    // Raised by the colouring screen when the player finishes a picture; the menu's
    // listener adds the new record to the saved-records list.
    static inline Action<> SuccessSaveDataEvent;

    // The interface language from the system language (read once, then cached).
    static Lang lang();
    // The system language's name ("English", "Chinese", "ChineseSimplified",
    // "ChineseTraditional", ...); the program sets it. Clears the cached language.
    static void SetSystemLanguage(const std::string& name);

    Ref<CanvasGroup> menuUI;
    Ref<CanvasGroup> gamingUI;
    Ref<GameObject> loading_go;
    Ref<GameObject> rewardBoardPopup_go;

    // The record and SVG text of the picture last shown, kept for going back to it.
    std::string _Current_levelName_CreatTime;
    std::string _Current_svg;

    void Awake() override;

    // Back from the colouring screen: refreshes the menu's grids and shows the menu.
    void EnterMenu(const std::string& current_LevelName);
    void ShowUI(CanvasGroup* targetUI);
    void HideAllUI(CanvasGroup* ignoreUI);
    void LoadingUIState(bool state);
    void RewardBoardPopupUIState(bool state);

    // The placeholder menu's button: opens the last picture again under its record name.
    void OnClickContinueColoring();

private:
    static std::optional<Lang>& cachedLang();
    static std::string& systemLanguage();
};
