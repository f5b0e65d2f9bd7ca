// A one-line text entry. Pressing it selects it and starts editing (SDL text input, so a
// phone shows its keyboard); typed text (Input::inputString) is appended up to
// characterLimit characters (0: no limit), backspace removes the last character, return
// ends editing, escape ends it and puts the text back as it was. The text shows in
// textComponent with a caret while editing; the placeholder shows while the text is empty.
// onValueChanged reports each change, onEndEdit the text when editing ends (also when
// another object is pressed). Leaves out selection, caret movement, multi-line and masks.
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

#include <string>

class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    Action<const std::string&> onValueChanged;
    Action<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; reports the change.
    void setText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const char* TypeName() const override { return "InputField"; }

    static constexpr const char* kCaret = "|";

  private:
    void Set(const std::string& text, bool sendCallback);
    std::string Limited(const std::string& text) const;
    void Append(const std::string& typed);
    void Backspace();
    void EndEdit(bool restore);
    void UpdateLabel();

    std::string text_;
    std::string textBeforeEdit_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};
