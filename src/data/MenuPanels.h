// The menu's screen and panel switches, for the parts built below the menu that open or
// close what it shows: the settings and contact panels, the loading overlay, the
// tutorial's menu step, the way into and out of the colouring screen, the menu's notice.
// The scene builders give those parts the menu's side (SceneLinks).
#pragma once

#include <string>

class MenuPanels {
  public:
    virtual ~MenuPanels() = default;

    virtual void SettingPanelState(bool state) = 0;
    virtual void ContactPanelState(bool state) = 0;
    virtual void LoadingUIState(bool state) = 0;
    virtual void EnterGuideStep1() = 0;
    virtual void ShowColoringScreen() = 0;
    // Back from the colouring screen: refreshes the menu's grids and shows the menu.
    virtual void EnterMenu(const std::string& levelName) = 0;
    virtual void ShowNotice(const std::string& text) = 0;
};
