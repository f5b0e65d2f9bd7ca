// What a piece of the open picture shows, as colour-by-number sees it: no paint yet, or
// its own target colour. Background pieces have no target colour and are neither.
#pragma once

class ColoringPiece;

class PieceState {
  public:
    static bool IsUnfilled(const ColoringPiece& piece);
    static bool IsCorrect(const ColoringPiece& piece);
};
