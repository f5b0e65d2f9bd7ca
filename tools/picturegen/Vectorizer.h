// Turns a raster of labels into vector outlines. The borders between labels are cut into
// chains between junctions; each chain is smoothed and simplified once, and every label's
// outline is assembled from the same chains, so neighbouring outlines match exactly (no
// gaps, no overlaps). Outer outlines and holes wind in opposite directions.
#pragma once

#include "Geometry.h"

#include <vector>

namespace picturegen {

struct BorderChain {
    Contour points; // SVG pixels
    int left = -1;  // label on each side; -1 is outside the canvas
    int right = -1;
    bool closed = false;
};

struct Vectorization {
    std::vector<BorderChain> chains;
    // Closed outlines of each label (index = label).
    std::vector<std::vector<Contour>> outlines;
};

class Vectorizer {
  public:
    // `labels` is size x size, values in [0, labelCount); `scale` raster pixels per SVG pixel.
    Vectorizer(const std::vector<int>& labels, int size, int labelCount, double scale);

    Vectorization Run(double tolerance);

  private:
    struct RawChain {
        std::vector<int> corners;
        int startDir = 0;
        int endDir = 0;
        int left = -1;
        int right = -1;
        bool closed = false;
    };

    int Label(int x, int y) const;
    bool IsBorder(int cx, int cy, int dir) const;
    int Degree(int cx, int cy) const;
    bool IsNode(int cx, int cy) const;
    std::size_t EdgeId(int cx, int cy, int dir) const;
    int RightOf(int cx, int cy, int dir) const;
    int LeftOf(int cx, int cy, int dir) const;
    RawChain Walk(int cx, int cy, int dir);
    void CollectChains();
    Contour SmoothAndSimplify(const RawChain& chain, double tolerance) const;
    void AssembleOutlines(Vectorization& out) const;

    const std::vector<int>& labels;
    int size;
    int labelCount;
    double scale;
    std::vector<bool> visited;
    std::vector<RawChain> raw;
};

} // namespace picturegen
