// Cuts a painted canvas into pieces: every 4-connected area of one paint is a piece, and a
// piece too thin to tap (its largest inscribed circle under the minimum radius) is merged
// into the neighbour it shares the longest border with.
#pragma once

#include "LabelCanvas.h"

#include <vector>

namespace picturegen {

class PieceMap {
  public:
    PieceMap(const LabelCanvas& canvas, double minimumRadius);

    int Width() const { return LabelCanvas::kPixels; }
    const std::vector<int>& Pieces() const { return pieces; }
    // Paint id of each piece (index = piece id).
    const std::vector<int>& PaintOfPiece() const { return paintOfPiece; }
    int MergedCount() const { return merged; }
    // Inscribed radius of each piece, in SVG pixels.
    std::vector<double> InscribedRadii() const;

  private:
    void LabelComponents(const std::vector<int>& labels);
    bool MergeThinPieces(double minimumRadius);
    void Compact();

    std::vector<int> pieces;
    std::vector<int> paintOfPiece;
    int merged = 0;
};

} // namespace picturegen
