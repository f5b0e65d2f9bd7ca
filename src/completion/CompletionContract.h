// The by-name contract between the completion screen and the parts it drives that are
// built elsewhere (the continue dialogs' controllers, the menu's picture entry and panel
// switches, the reward popup). Each registers these methods in
// MethodRegistry when it is built; the completion screen looks them up at every call and
// logs a warning while one is missing.
#pragma once

#include <string>

namespace CompletionContract {

// The continue dialogs: MainCountineUI (catalogue, "home") and MyCountineUI (My works, "mypic").
inline const std::string kMainCountineUI = "MainCountineUI";
inline const std::string kInitCountineUI = "InitCountineUI";
inline const std::string kMyCountineUI = "MyCountineUI";
inline const std::string kInitMyCountineUI = "InitMyCountineUI";
using InitCountineFn = void(const std::string& levelName, const std::string& svg, int id,
                            const std::string& picType);
inline const std::string kOnClickContinue = "OnClickContinue";
inline const std::string kOnClickDuplicate = "OnClickDuplicate";
// MyCountineUI only.
inline const std::string kOnClickDelete = "OnClickDelete";
using CommandFn = void();

// The menu: entering a picture, and the picture reward popup's switch.
inline const std::string kUIMain = "UIMain";
inline const std::string kEnterGame = "EnterGame";
using EnterGameFn = void(const std::string& levelName, const std::string& svg, bool isRestart);
inline const std::string kRewardPopupUIState = "RewardPopupUIState";
using PanelStateFn = void(bool state);

// The picture reward popup, filled after it is shown.
inline const std::string kRewardPopupUI = "RewardPopupUI";
inline const std::string kInitRewardPopupUI = "InitRewardPopupUI";
using InitRewardPopupFn = void(const std::string& levelName, const std::string& svg, int id);

} // namespace CompletionContract
