// A small question over a dim: a title that asks, a line on what follows, a confirm and a
// cancel button. The one who asks says what confirming does; cancel (and the back key)
// only close it. Asked before a record is deleted and before the game is left.
#pragma once

#include "platform/core/Component.h"

#include <functional>

class ConfirmPopupUI : public Component {
  public:
    // Shows the popup; `onConfirm` runs if the player confirms, after the popup has closed.
    void Ask(std::function<void()> onConfirm);
    bool IsOpen() const;
    void OnClickConfirm();
    void OnClickCancel();

  private:
    std::function<void()> onConfirm_;
};
