/*
 * Runs the text panel used for both contact and feedback. InitPanel picks the wording and sets the
 * limit, OnChangeLimit keeps the counter and submit button in step with the typed text, and
 * OnClickOver sends or refuses it. The panel type chosen at opening also decides the event's
 * source, the confirmation and the placeholder restored on closing.
 */
#include "settings/ContactPanelUI.h"

#include "analytics/TGAEvent.h"
#include "data/LocalizationRoot.h"
#include "data/MenuPanels.h"
#include "platform/core/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "startup/GameState.h"

namespace {

// The confirmation through the SDK's message display.
void ShowMessage(const std::string& key) {
    if (GameState* state = GameState::Instance()) {
        state->Message(ContactPanelUI::Localized(key));
    } else {
        Debug::LogWarning("ContactPanelUI: no GameState to show " + key);
    }
}

void ShowText(const Ref<Text>& text, const std::string& key) {
    if (text) {
        text->setText(ContactPanelUI::Localized(key));
    }
}

} // namespace

std::string ContactPanelUI::Localized(const std::string& key) {
    LocalizationRoot* table = LocalizationRoot::inst();
    if (!table) {
        Debug::LogWarning("ContactPanelUI: the interface texts are not loaded; no text for " + key);
        return "";
    }
    return table->GetLocalizedValue(key);
}

const char* ContactPanelUI::PlaceholderKey() const {
    return panelType == PanelType::feedBack ? "ID_EncorageText" : "ID_DefaultText";
}

void ContactPanelUI::InitPanel(PanelType _panelType) {
    // Stored first because PlaceholderKey reads it.
    panelType = _panelType;
    ShowText(titleText, panelType == PanelType::feedBack ? "ID_EncorageTitleWhisper" : "ID_TitleWhisper");
    ShowText(placeText, PlaceholderKey());
    if (field) {
        field->setCharacterLimit(kCharacterLimit);
    }
    if (limit_text) {
        limit_text->setText("0/" + std::to_string(kCharacterLimit));
    }
    if (over_Button) {
        over_Button->setInteractable(field && !field->text().empty());
    }
}

void ContactPanelUI::OnChangeLimit() {
    if (!field) {
        return;
    }
    // Counts characters through TextLayout, since the string's own size is in bytes: a three-byte
    // UTF-8 character would add 3.
    if (limit_text) {
        limit_text->setText(std::to_string(TextLayout::CharacterCount(field->text())) + "/" +
                            std::to_string(field->characterLimit()));
    }
    if (over_Button) {
        over_Button->setInteractable(!field->text().empty());
    }
}

void ContactPanelUI::OnClickOver() {
    LocalClock::TimePoint now = LocalClock::Now();
    // Subtracting the earlier time from the later keeps the gap from going negative, so a clock
    // set back two hours counts as two hours passed and the text is accepted.
    auto sinceLast = now > click_time ? now - click_time : click_time - now;
    bool feedback = panelType == PanelType::feedBack;
    if (sinceLast >= kSubmitInterval) {
        // The text must be read into the event before ClearInput empties the field.
        TGAEvent::BaseTrackProductNameEvent("feedback_submit", "content", field ? field->text() : "",
                                            "source", feedback ? "rate" : "setting");
        ClearInput();
        ShowMessage(feedback ? "ID_WirteFeedTrue" : "ID_WirtePopupTrue");
        OnClickClose();
    } else {
        ClearInput();
        ShowMessage("ID_WirtePopupFalse");
    }
    // Runs for refused submits too: if a press at 0 seconds is accepted, presses at 50 and 100 are
    // both refused, as the last comes only 50 after the one before.
    click_time = now;
}

void ContactPanelUI::OnClickClose() {
    ShowText(placeText, PlaceholderKey());
    if (menuPanels) {
        menuPanels->ContactPanelState(false);
    }
    ClearInput();
}

void ContactPanelUI::ClearInput() {
    if (field) {
        field->setText("");
    }
}
