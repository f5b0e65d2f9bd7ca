// The feedback panel: a text of up to 200 characters sent to the maker as an analytics
// event, opened as contact-us from the settings panel or as feedback after a low rating.
// One text is accepted per minute; a submit within the minute is refused and starts the
// minute again. The player's confirmation is a localized message of the SDK's message
// display. The menu shows the panel's object; closing hides it again.
#pragma once

#include "data/LocalClock.h"
#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

#include <chrono>
#include <string>

class Button;
class InputField;
class MenuPanels;
class Text;

enum class PanelType { contactUs = 0, feedBack = 1 };

class ContactPanelUI : public VelSingleMono<ContactPanelUI> {
  public:
    static constexpr int kCharacterLimit = 200;
    static constexpr std::chrono::seconds kSubmitInterval{60};
    // The menu's panel switches; set by the scene's builder (none: nothing to switch).
    MenuPanels* menuPanels = nullptr;

    Ref<InputField> field;
    // The counter: typed length, a slash, the limit.
    Ref<Text> limit_text;
    Ref<Button> over_Button;
    PanelType panelType = PanelType::contactUs;
    Ref<Text> titleText;
    Ref<Text> placeText;
    // The last submit; long ago at first, so the first submit is always accepted.
    LocalClock::TimePoint click_time = LocalClock::Make(2008, 6, 6, 6, 6, 6);

    void InitPanel(PanelType _panelType);
    void OnChangeLimit();
    void OnClickOver();
    void OnClickClose();

    // The text of a localization key in the interface language; empty when the table is
    // not loaded.
    static std::string Localized(const std::string& key);

  private:
    const char* PlaceholderKey() const;
    void ClearInput();
};
