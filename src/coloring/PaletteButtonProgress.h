// The colour-by-number marks of one palette button: its colour's number on the swatch
// (hidden while the button is selected, when the checkmark shows, and once the colour is
// complete), a ring that fills as the colour's pieces are filled, and a tick badge when
// every piece of the colour carries it. Follows the swatch colour (the lists recycle their
// buttons) and ColorProgress.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

class ColorSelectOne;
class GameObject;
class ProgressRing;
class Text;

class PaletteButtonProgress : public Component {
  public:
    Ref<ColorSelectOne> button;
    Ref<ProgressRing> ring;
    Ref<Text> number;
    Ref<GameObject> tick;

    void Update() override;

  private:
    void Show(Color color, bool selected);

    Color shownColor_ = Color::clear();
    uint64_t shownVersion_ = 0;
    bool shownSelected_ = false;
};
