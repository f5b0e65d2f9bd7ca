// The hint button of the colouring screen: flies the camera (zooming in far enough to tap
// it, within the pan limits) to the unfilled piece of the selected colour nearest to the
// middle of the view, and makes that piece pulse. With no colour selected it first selects
// the colour with the fewest unfilled pieces left.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Tween.h"

#include <optional>

class Camera;
class ColoringPiece;

class PieceHint : public VelSingleMono<PieceHint> {
  public:
    static constexpr float kFlightSeconds = 0.6f;
    // The zoom makes the piece's inscribed circle at least this wide on screen.
    static constexpr float kTappableMillimetres = 6.0f;
    static constexpr float kTappablePixels = 40.0f;
    static constexpr float kPulseScale = 1.35f;
    static constexpr float kPulseSeconds = 0.22f;
    static constexpr int kPulses = 3;

    // The button's handler.
    void OnClickHint();

    // The piece the last hint flew to; null before the first.
    ColoringPiece* hintedPiece() const { return hinted_.get(); }

  private:
    std::optional<Color> ChooseColour();
    ColoringPiece* NearestUnfilled(Color color, Vector2 viewCentre) const;
    // The world point in the middle of the area over the picture.
    Vector2 ViewCentre(const Camera& camera) const;
    void Pulse(ColoringPiece& piece);

    Ref<ColoringPiece> hinted_;
    Tween pulse_;
};
