// What the completion panel asks of the menu, which is built above it: the continue
// dialogs' controllers (the catalogue's, "home", and My works', "mypic"), entering a
// picture, and the reward popup of a locked next picture. The scene's builder gives the
// panel the game's side (SceneLinks); tests give a recorder.
#pragma once

#include <string>

enum class panelType;

class CompletionMenu {
  public:
    virtual ~CompletionMenu() = default;

    // dialog: panelType::home or panelType::mypic.
    virtual void InitCountineUI(panelType dialog, const std::string& levelName, const std::string& svg,
                                int id, const std::string& picType) = 0;
    virtual void OnClickContinue(panelType dialog) = 0;
    virtual void OnClickDuplicate(panelType dialog) = 0;
    // My works' dialog only.
    virtual void OnClickDelete() = 0;
    virtual void EnterGame(const std::string& levelName, const std::string& svg, bool isRestart) = 0;
    virtual void RewardPopupUIState(bool state) = 0;
    virtual void InitRewardPopupUI(const std::string& levelName, const std::string& svg, int id) = 0;
};
