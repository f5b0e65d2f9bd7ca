// Taps that hit tiny pieces: a tap that lands on a piece already showing its own colour,
// or between pieces (on a line), fills the nearest unfilled piece of the selected colour
// within a few screen millimetres instead. Exact hits on any other piece come first.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

class Camera;
class ColoringPiece;

class TapTolerance {
  public:
    // How far from the finger a piece still takes the tap, in screen millimetres.
    static constexpr float kToleranceMillimetres = 3.0f;

    // The piece a tap at `pos` (screen pixels) should fill when `exact` (the piece under the
    // finger, or null) is no fill target: the nearest unfilled piece of `selected` within
    // the tolerance, or `exact` itself when there is none.
    static ColoringPiece* Retarget(const Camera& camera, Vector3 pos, ColoringPiece* exact, Color selected);

    // The tolerance in world units under `camera`.
    static float RadiusInWorld(const Camera& camera);
};
