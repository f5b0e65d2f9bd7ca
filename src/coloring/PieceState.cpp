/*
 * Both tests use approximate colour comparison on the piece's current colour, and a background
 * piece answers false to either.
 */
#include "coloring/PieceState.h"

#include "coloring/GamingUI.h"
#include "picture/ColoringPiece.h"

bool PieceState::IsUnfilled(const ColoringPiece& piece) {
    return !piece.isBg && piece.CurColor().color.ApproximatelyEquals(GamingUI::kDefaultColor.color);
}

bool PieceState::IsCorrect(const ColoringPiece& piece) {
    return !piece.isBg && piece.CurColor().color.ApproximatelyEquals(piece.defaultColor.color);
}
