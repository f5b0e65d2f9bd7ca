// The game's sounds: six short effect clips and a calm background loop.
#pragma once

#include "Wave.h"

namespace soundgen::Sounds {

Wave Button();        // a soft pop for buttons
Wave ChangePalette(); // a light swoosh with a two-note chime, when a palette tab is tapped
Wave ChooseColor();   // a rising bubble blip, when a colour is chosen
Wave ChooseTab();     // a soft wooden tick, for the bottom-bar tabs
Wave SetColor();      // a round marimba plop, when a piece is filled
Wave Finish();        // a rising chime, when the completion screen comes in
Wave Music();         // about 30 s of gentle piano and pad, looping without a seam

} // namespace soundgen::Sounds
