// One tag button of the palette's tag bar: shows its page's name and colour and, for a
// locked page, a lock. A click deselects the paint colour and turns the palette to the
// button's page (a locked page can be looked at; only its buttons are locked).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ColorTag : public Component {
  public:
    // How long after a refresh the lock is checked once more (an unlock that is still
    // being stored shows then).
    static constexpr float kLockRecheckSeconds = 0.2f;

    // The tag: its lock and its name.
    int index = -1;
    // The palette page the button turns to (a tag with many colours has several).
    int page = -1;
    Ref<GameObject> lock_image;

    // Half as wide as the screen's canvas, so two tags show at a time.
    void Start() override;

    void ClickTag();
    void RefreshUI();
    bool ColorTagArrayCanUse() const;

  private:
    Routine RecheckLock();
    void ShowLock();
};
