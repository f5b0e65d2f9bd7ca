/*
 * Cuts the label raster into pieces with a flood fill, then repeatedly measures the inscribed
 * circle of each piece and merges the thin ones into a neighbour. Two arrays must stay in step:
 * `pieces` holds a piece id per pixel, and `paintOfPiece` holds a paint id per piece id. The ids
 * run from 0 without gaps, so they can index any per-piece vector. Labelling has to come first,
 * and each merging pass ends by renumbering, which restores the gapless ids that the next
 * measurement needs.
 */
#include "PieceMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace picturegen {

namespace {

constexpr int kN = LabelCanvas::kPixels;

// One-dimensional squared distance transform: the lower envelope of parabolas.
void DistanceTransform1D(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                         std::vector<double>& z) {
    // Each sample p contributes the parabola (x - p)^2 + f[p], and d[x] is the lowest one at x: f
    // = {0, far, far, 0} gives d = {0, 1, 1, 0}. `v` and `z` are scratch space from the caller:
    // the centres of the parabolas in the envelope and where each one starts. `z` needs one entry
    // more than `f` for the closing infinity.
    const int n = static_cast<int>(f.size());
    // The x at which the parabolas of p and q meet. With f zero at p = 0 and q = 4 it is 16 / 8 =
    // 2, halfway.
    auto intersection = [&](int q, int p) {
        return ((f[q] + static_cast<double>(q) * q) - (f[p] + static_cast<double>(p) * p)) / (2.0 * (q - p));
    };
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s = intersection(q, v[k]);
        // If the new parabola undercuts the last one at or before that one's start, the last one
        // is never lowest and is dropped. For finite input the loop stops at k = 0 at the latest,
        // as z[0] is minus infinity.
        while (s <= z[k]) {
            --k;
            s = intersection(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<double>::infinity();
    }
    // Second sweep, reading the envelope from left to right. k only moves forward, so the whole
    // transform takes linear time.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) {
            ++k;
        }
        const double diff = q - v[k];
        d[q] = diff * diff + f[v[k]];
    }
}

// Squared distance of every pixel to the nearest pixel on a piece border.
std::vector<double> BorderDistances(const std::vector<int>& pieces) {
    // Large but finite on purpose: the transform subtracts two samples, and infinity minus
    // infinity would give NaN.
    const double far = 1e18;
    std::vector<double> grid(pieces.size(), far);
    for (int y = 0; y < kN; ++y) {
        for (int x = 0; x < kN; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * kN + x;
            const int p = pieces[i];
            // The canvas edge counts as a border. Its tests must also stay in front, as they keep
            // the four neighbour reads inside the raster.
            const bool border = x == 0 || y == 0 || x == kN - 1 || y == kN - 1 || pieces[i - 1] != p ||
                                pieces[i + 1] != p || pieces[i - kN] != p || pieces[i + kN] != p;
            if (border) {
                grid[i] = 0.0;
            }
        }
    }
    std::vector<double> f(kN), d(kN), z(kN + 1);
    std::vector<int> v(kN);
    // Squared distances can be built one axis at a time: the columns first give the vertical part,
    // then the rows add the horizontal one. A pixel whose nearest border pixel is 3 across and 4
    // down ends up with 16 + 9 = 25.
    for (int x = 0; x < kN; ++x) {
        for (int y = 0; y < kN; ++y) {
            f[y] = grid[static_cast<std::size_t>(y) * kN + x];
        }
        DistanceTransform1D(f, d, v, z);
        for (int y = 0; y < kN; ++y) {
            grid[static_cast<std::size_t>(y) * kN + x] = d[y];
        }
    }
    for (int y = 0; y < kN; ++y) {
        std::copy_n(grid.begin() + static_cast<std::ptrdiff_t>(y) * kN, kN, f.begin());
        DistanceTransform1D(f, d, v, z);
        std::copy_n(d.begin(), kN, grid.begin() + static_cast<std::ptrdiff_t>(y) * kN);
    }
    return grid;
}

int FindRoot(std::vector<int>& parent, int i) {
    while (parent[i] != i) {
        // Pointing every visited entry at its grandparent shortens the chain for later lookups
        // without changing anyone's root.
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

} // namespace

PieceMap::PieceMap(const LabelCanvas& canvas, double minimumRadius) {
    LabelComponents(canvas.Labels());
    // Merging can leave a merged piece still thin; a few passes settle every picture.
    int pass = 0;
    // A pass returns false only when nothing is thin. The limit is needed as well: a thin piece
    // without neighbours cannot be merged, yet the pass still returns true.
    while (pass < 8 && MergeThinPieces(minimumRadius)) {
        ++pass;
    }
}

void PieceMap::LabelComponents(const std::vector<int>& labels) {
    pieces.assign(labels.size(), -1);
    paintOfPiece.clear();
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < labels.size(); ++start) {
        if (pieces[start] >= 0) {
            continue;
        }
        // Ids are handed out in raster order. Two separate areas of the same paint get different
        // ids that share one paint entry.
        const int id = static_cast<int>(paintOfPiece.size());
        const int paint = labels[start];
        paintOfPiece.push_back(paint);
        pieces[start] = id;
        stack.push_back(start);
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            const int x = static_cast<int>(i % kN);
            const int y = static_cast<int>(i / kN);
            const std::size_t next[4] = {i - 1, i + 1, i - kN, i + kN};
            const bool valid[4] = {x > 0, x<kN - 1, y> 0, y < kN - 1};
            for (int k = 0; k < 4; ++k) {
                if (valid[k] && pieces[next[k]] < 0 && labels[next[k]] == paint) {
                    pieces[next[k]] = id;
                    stack.push_back(next[k]);
                }
            }
        }
    }
}

std::vector<double> PieceMap::InscribedRadii() const {
    const std::vector<double> distances = BorderDistances(pieces);
    std::vector<double> radius(paintOfPiece.size(), 0.0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        radius[pieces[i]] = std::max(radius[pieces[i]], distances[i]);
    }
    for (double& r : radius) {
        // Distances run to the centre of a border pixel, so half a pixel is added to reach its
        // outer edge, and the scale converts to SVG pixels. A squared distance of 225 gives 15.5
        // raster pixels, which at a scale of 4 is 3.875 and thus thin for a minimum of 4.
        r = (std::sqrt(r) + 0.5) / LabelCanvas::kScale;
    }
    return radius;
}

bool PieceMap::MergeThinPieces(double minimumRadius) {
    const std::vector<double> radius = InscribedRadii();
    std::vector<int> thin;
    for (std::size_t p = 0; p < radius.size(); ++p) {
        if (radius[p] < minimumRadius) {
            thin.push_back(static_cast<int>(p));
        }
    }
    if (thin.empty()) {
        return false;
    }
    // Shared border lengths between neighbouring pieces.
    std::unordered_map<long long, int> shared;
    const long long count = static_cast<long long>(paintOfPiece.size());
    // Stores each pair in both directions under one number, a * count + b: with 10 pieces, 3 and 7
    // give the keys 37 and 73. The division and remainder further down take it apart again. The
    // key is 64-bit because the product can outgrow an int.
    auto addEdge = [&](int a, int b) {
        if (a != b) {
            ++shared[static_cast<long long>(a) * count + b];
            ++shared[static_cast<long long>(b) * count + a];
        }
    };
    // Looking only right and down visits each pair of adjacent pixels once, so the lengths are not
    // counted double.
    for (int y = 0; y < kN; ++y) {
        for (int x = 0; x < kN; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * kN + x;
            if (x + 1 < kN) {
                addEdge(pieces[i], pieces[i + 1]);
            }
            if (y + 1 < kN) {
                addEdge(pieces[i], pieces[i + kN]);
            }
        }
    }
    std::vector<std::vector<std::pair<int, int>>> neighbours(paintOfPiece.size());
    for (const auto& [key, length] : shared) {
        neighbours[key / count].push_back({static_cast<int>(key % count), length});
    }
    // The thinnest pieces choose their neighbour first.
    std::sort(thin.begin(), thin.end(), [&](int a, int b) { return radius[a] < radius[b]; });
    std::vector<int> parent(paintOfPiece.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (int p : thin) {
        int best = -1;
        int bestLength = 0;
        for (const auto& [other, length] : neighbours[p]) {
            // Roots are compared because an earlier merge in this pass may already have joined the
            // two. The lengths are still those from the start of the pass.
            if (length > bestLength && FindRoot(parent, other) != FindRoot(parent, p)) {
                best = other;
                bestLength = length;
            }
        }
        if (best >= 0) {
            // The thin side is hung under the neighbour's root, so the merged piece takes that
            // root's paint. If 5 joins 2 and 2 later joins 7, the pixels of all three become 7.
            parent[FindRoot(parent, p)] = FindRoot(parent, best);
            ++merged;
        }
    }
    for (int& piece : pieces) {
        piece = FindRoot(parent, piece);
    }
    // Merged ids have left gaps, and their paint entries are still there until this call.
    Compact();
    return true;
}

void PieceMap::Compact() {
    // Renumbers the ids in use in order of first appearance: pixels {4, 4, 2} become {0, 0, 1},
    // and the paints of 4 and 2 move to entries 0 and 1.
    std::vector<int> remap(paintOfPiece.size(), -1);
    std::vector<int> paints;
    for (int& piece : pieces) {
        if (remap[piece] < 0) {
            remap[piece] = static_cast<int>(paints.size());
            paints.push_back(paintOfPiece[piece]);
        }
        piece = remap[piece];
    }
    paintOfPiece = std::move(paints);
}

} // namespace picturegen
