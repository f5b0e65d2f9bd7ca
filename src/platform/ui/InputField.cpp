/*
 * Edits one line of text from the frame's keyboard input while the field has focus. A press, click
 * or selection leads to ActivateInputField, which remembers the text and turns on SDL text input;
 * Update then applies keys until EndEdit closes the edit. Text changes go through Set, which
 * applies the limit, refreshes the label and may fire onValueChanged. Escape brings back the
 * remembered text, while the other ways of ending keep what was typed.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

#include <SDL.h>

namespace {
void SetTextInput(bool on) {
    // Without SDL video there is no text input to switch, and the field's own state still works.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Typed text without control characters (line feeds, tabs, deletes).
std::string Printable(const std::string& typed) {
    std::string out;
    for (char c : typed) {
        // Bytes of multi-byte characters are above 0x7F and would be negative in a signed char, so
        // comparing without the cast would drop them.
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) {
            out += c;
        }
    }
    return out;
}
} // namespace

// Counts characters, not bytes, and cuts only between characters: with limit 2, a one-byte and a
// two-byte character keep 3 bytes. A limit of 0 means unlimited.
std::string InputField::Limited(const std::string& text) const {
    if (characterLimit_ <= 0) {
        return text;
    }
    size_t i = 0;
    for (int n = 0; n < characterLimit_ && i < text.size(); ++n) {
        i += TextLayout::CharacterLength(text, i);
    }
    return text.substr(0, i);
}

void InputField::Set(const std::string& text, bool sendCallback) {
    std::string limited = Limited(text);
    // Compared after limiting, so typing into a full field changes nothing and fires no callback.
    if (limited == text_) {
        return;
    }
    text_ = std::move(limited);
    UpdateLabel();
    if (sendCallback) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Setting the text again trims it to the new limit and reports the change if anything was cut.
    Set(text_, true);
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) {
        // The caret exists only in the label and never enters text_, so callbacks do not see it.
        label->setText(focused_ ? text_ + kCaret : text_);
    }
    if (Graphic* hint = placeholder_.get()) {
        hint->setEnabled(text_.empty() && !focused_);
    }
}

void InputField::ActivateInputField() {
    // One press can arrive here several times, through pointer down, selection and click. The
    // focus test makes repeats harmless; otherwise a later call would overwrite textBeforeEdit_
    // with edited text.
    if (focused_ || !IsActive() || !IsInteractable()) {
        return;
    }
    focused_ = true;
    textBeforeEdit_ = text_;
    SetTextInput(true);
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    EndEdit(false);
}

void InputField::EndEdit(bool restore) {
    if (!focused_) {
        return;
    }
    // Cleared before any callback runs, so a nested EndEdit, for example through OnDeselect,
    // returns at once and onEndEdit fires once per edit.
    focused_ = false;
    SetTextInput(false);
    if (restore) {
        Set(textBeforeEdit_, true);
    }
    // Still needed after Set, which returns early when the text is unchanged and would leave the
    // caret showing.
    UpdateLabel();
    onEndEdit.Invoke(text_);
    // Looked up after onEndEdit, so if a listener has moved the selection to another object, that
    // selection stays.
    if (EventSystem* events = EventSystem::current();
        events && events->currentSelectedGameObject() == gameObject()) {
        events->SetSelectedGameObject(nullptr);
    }
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    if (EventSystem* events = EventSystem::current()) {
        events->SetSelectedGameObject(gameObject());
    }
    ActivateInputField();
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    ActivateInputField();
}

void InputField::OnSelect(PointerEventData& /*eventData*/) {
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& /*eventData*/) {
    EndEdit(false);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    EndEdit(false);
    Selectable::OnDisable();
}

void InputField::Append(const std::string& typed) {
    std::string printable = Printable(typed);
    if (!printable.empty()) {
        Set(text_ + printable, true);
    }
}

void InputField::Backspace() {
    if (text_.empty()) {
        return;
    }
    // Steps from the front by whole characters to find where the last one starts, so a multi-byte
    // character is removed whole.
    size_t last = 0;
    for (size_t i = 0; i < text_.size(); i += TextLayout::CharacterLength(text_, i)) {
        last = i;
    }
    Set(text_.substr(0, last), true);
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) {
        return;
    }
    // Order matters within a frame: escape discards that frame's typing, backspace acts on the old
    // text before new characters are added, and return comes last so that onEndEdit includes them.
    if (Input::GetKeyDown("escape")) {
        EndEdit(true);
        return;
    }
    if (Input::GetKeyDown("backspace")) {
        Backspace();
    }
    Append(Input::inputString());
    if (Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter")) {
        EndEdit(false);
    }
}
