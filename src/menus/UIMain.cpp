#include "menus/UIMain.h"

#include "coloring/GamingUI.h"
#include "picture/SvgImport.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"
#include "platform/ui/CanvasGroup.h"

namespace {
// The thumbnail loader's refresh of both grids (it also hides the loading overlay).
const std::string kLoadRoot = "LoadRoot";
const std::string kRefreshScollList = "RefreshScollList";
using RefreshFn = void(const std::string& levelName);

void SetShown(CanvasGroup* group, bool shown) {
    group->setAlpha(shown ? 1.0f : 0.0f);
    group->setBlocksRaycasts(shown);
}
} // namespace

std::optional<Lang>& UIMain::cachedLang() {
    static std::optional<Lang> lang;
    return lang;
}

std::string& UIMain::systemLanguage() {
    static std::string name = "English";
    return name;
}

void UIMain::SetSystemLanguage(const std::string& name) {
    systemLanguage() = name;
    cachedLang().reset();
}

Lang UIMain::lang() {
    std::optional<Lang>& cached = cachedLang();
    if (!cached) {
        const std::string& name = systemLanguage();
        bool chinese = name == "Chinese" || name == "ChineseSimplified" || name == "ChineseTraditional";
        cached = chinese ? Lang::zh : Lang::en;
    }
    return *cached;
}

void UIMain::Awake() { ShowUI(menuUI.get()); }

void UIMain::EnterMenu(const std::string& current_LevelName) {
    _Current_levelName_CreatTime = current_LevelName;
    GamingUI* coloring = GamingUI::Instance();
    if (coloring && coloring->svgImport) {
        _Current_svg = coloring->svgImport->svg;
    }
    if (auto refresh = MethodRegistry::Find<RefreshFn>(kLoadRoot, kRefreshScollList)) {
        refresh(current_LevelName);
    } else {
        LoadingUIState(false);
    }
    ShowUI(menuUI.get());
}

void UIMain::HideAllUI(CanvasGroup* ignoreUI) {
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

void UIMain::LoadingUIState(bool state) {
    if (!state) {
        Debug::Log("load false");
    }
    if (loading_go) {
        loading_go->SetActive(state);
    }
}

void UIMain::RewardBoardPopupUIState(bool state) {
    if (rewardBoardPopup_go) {
        rewardBoardPopup_go->SetActive(state);
    }
}

void UIMain::OnClickContinueColoring() {
    GamingUI* coloring = GamingUI::Instance();
    if (!coloring || _Current_svg.empty()) {
        Debug::LogWarning("UIMain: no picture to go back to");
        return;
    }
    ShowUI(gamingUI.get());
    coloring->StartColor(_Current_levelName_CreatTime, _Current_svg);
}
