// The by-name contract between the settings panel and the parts it opens or closes through
// the menu (the contact panel, the menu's panel switches). Each registers these methods in
// MethodRegistry when it is built; the panel looks them up at every call and logs a
// warning while one is missing.
#pragma once

#include <string>

namespace SettingsContract {

// The menu's panel switches (true shows).
inline const std::string kUIMain = "UIMain";
inline const std::string kSettingPanelState = "SettingPanelState";
inline const std::string kContactPanelState = "ContactPanelState";
using PanelStateFn = void(bool state);

// The feedback panel, opened as contact-us.
inline const std::string kContactPanelUI = "ContactPanelUI";
inline const std::string kInitPanel = "InitPanel";
using InitPanelFn = void(int panelType);
inline constexpr int kContactUs = 0;

} // namespace SettingsContract
