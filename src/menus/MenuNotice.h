// A one-line notice over the menu: shown for a few seconds, then hidden again. It tells
// the player what happened when the game had to go back to the menu on its own.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <string>

class Text;

class MenuNotice : public Component {
  public:
    static constexpr float kShowSeconds = 3.0f;

    // Set in the scene: the notice's text.
    Ref<Text> label;

    // Shows text (replacing a notice on screen, which then stays its full time again).
    void Show(const std::string& text);

  private:
    Routine HideLater();
};
