// Writes a painted canvas as a picture document: 500 x 500 px with the groups "bg",
// "color", "swatches" (pieces, one path each), "multiply" and "screen" (overlays) and
// "line" (the borders of the pieces, stroked once each), and reports what it wrote.
#pragma once

#include "LabelCanvas.h"
#include "PieceMap.h"
#include "Vectorizer.h"

#include <sstream>
#include <string>

namespace picturegen {

struct PictureStyle {
    std::string lineColor = "#3d3545";
    double lineWidth = 1.3;
    double minimumRadius = 4.0; // SVG pixels: the smallest piece a finger can hit
};

struct PictureReport {
    int pieces = 0;
    int swatchPieces = 0;
    int bgPieces = 0;
    int paletteSize = 0;
    int mergedThinPieces = 0;
    double smallestRadius = 0.0;
    bool bgSpansCanvas = false;
    std::size_t bytes = 0;
};

class PictureWriter {
  public:
    PictureWriter(LabelCanvas& canvas, const PictureStyle& style);

    // The document text; fills `report`.
    std::string Write(PictureReport& report);

  private:
    void WritePieces(const PieceMap& pieceMap, const Vectorization& pieces, std::ostringstream groups[3],
                     PictureReport& report) const;
    bool BackgroundSpansCanvas(const PieceMap& pieceMap) const;
    void WriteOverlays(const PieceMap& pieceMap, std::ostringstream& shade, std::ostringstream& light) const;
    void WriteBorders(const Vectorization& pieces, std::ostringstream& lines) const;

    LabelCanvas& canvas;
    PictureStyle style;
};

} // namespace picturegen
