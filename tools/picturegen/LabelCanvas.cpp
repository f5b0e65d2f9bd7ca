/*
 * Turns polygon shapes into a raster of paint ids. Scan finds the pixels inside a shape for the
 * shape-based methods, while FillCells and OverlayRim walk the whole raster. Labels index the
 * paint list, so a paint must be added before its id is used. Each call works on the labels that
 * earlier calls left, so call order decides the result. Overlay masks share the pixel indexing but
 * are stored apart: Fill and FillCells leave existing overlay marks in place.
 */
#include "LabelCanvas.h"

#include <algorithm>
#include <cmath>

namespace picturegen {

namespace {

// Builds a lookup table indexed by label. An empty list allows every paint, while ids out of range
// are ignored, so a list holding only such ids allows nothing. With ids {2} and four paints, just
// entry 2 is true.
std::vector<bool> PaintSet(const std::vector<int>& ids, std::size_t paintCount) {
    std::vector<bool> set(paintCount, ids.empty());
    for (int id : ids) {
        if (id >= 0 && static_cast<std::size_t>(id) < paintCount) {
            set[id] = true;
        }
    }
    return set;
}

} // namespace

LabelCanvas::LabelCanvas(const Paint& background)
    : labels(static_cast<std::size_t>(kPixels) * kPixels, 0), paints{background} {}

int LabelCanvas::AddPaint(const Paint& paint) {
    paints.push_back(paint);
    return static_cast<int>(paints.size()) - 1;
}

// Visits every raster pixel whose centre lies inside any contour of the shape (each
// contour by the even-odd rule, contours united).
template <typename PixelFunction> void LabelCanvas::Scan(const Shape& shape, PixelFunction&& visit) const {
    std::vector<double> crossings;
    std::vector<std::pair<int, int>> spans;
    for (const Contour& contour : shape.contours) {
        if (contour.size() < 3) {
            continue;
        }
        double minY = contour[0].y;
        double maxY = contour[0].y;
        for (const Vec2& p : contour) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        const int rowFrom = std::max(0, static_cast<int>(std::floor(minY * kScale - 0.5)));
        const int rowTo = std::min(kPixels - 1, static_cast<int>(std::ceil(maxY * kScale + 0.5)));
        for (int row = rowFrom; row <= rowTo; ++row) {
            const double y = (row + 0.5) / kScale;
            crossings.clear();
            for (std::size_t i = 0; i < contour.size(); ++i) {
                const Vec2 a = contour[i];
                const Vec2 b = contour[(i + 1) % contour.size()];
                // The half-open test counts a vertex lying exactly on the row once per passing
                // edge side, so crossings come in pairs. Horizontal edges fail it, which keeps the
                // division below from dividing by zero.
                if ((a.y <= y) != (b.y <= y)) {
                    crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // Keeps pixels whose centres lie between the two crossings: 10.0 and 12.0 give
                // pixels 40 to 47, eight pixels for two units at scale 4.
                const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] * kScale - 0.5)));
                const int to =
                    std::min(kPixels - 1, static_cast<int>(std::floor(crossings[i + 1] * kScale - 0.5)));
                for (int x = from; x <= to; ++x) {
                    visit(x, row);
                }
            }
        }
    }
}

void LabelCanvas::Fill(const Shape& shape, int paint, const std::vector<int>& onlyOver) {
    const std::vector<bool> allowed = PaintSet(onlyOver, paints.size());
    Scan(shape, [&](int x, int y) {
        int& label = labels[static_cast<std::size_t>(y) * kPixels + x];
        if (allowed[label]) {
            label = paint;
        }
    });
}

int LabelCanvas::FillNew(const Shape& shape, const std::string& color, Layer layer,
                         const std::vector<int>& onlyOver) {
    // The paint is added first so that the lookup table in Fill covers its id; overlapping
    // contours can visit a pixel that already carries it.
    const int paint = AddPaint({color, layer});
    Fill(shape, paint, onlyOver);
    return paint;
}

void LabelCanvas::FillOutside(const Shape& shape, int paint) {
    // Scan reports only inside pixels, so they are marked first and the rest is painted
    // afterwards. A shape without a usable contour therefore repaints the whole canvas.
    std::vector<bool> inside(labels.size(), false);
    Scan(shape, [&](int x, int y) { inside[static_cast<std::size_t>(y) * kPixels + x] = true; });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!inside[i]) {
            labels[i] = paint;
            for (OverlayMask& overlay : overlays) {
                overlay.pixels[i] = 0;
            }
        }
    }
}

void LabelCanvas::FillCells(const std::vector<Vec2>& seeds, const std::vector<int>& paintOfSeed,
                            const std::vector<int>& onlyOver) {
    if (seeds.empty()) {
        return;
    }
    const std::vector<bool> allowed = PaintSet(onlyOver, paints.size());
    for (int y = 0; y < kPixels; ++y) {
        const double py = (y + 0.5) / kScale;
        for (int x = 0; x < kPixels; ++x) {
            int& label = labels[static_cast<std::size_t>(y) * kPixels + x];
            if (!allowed[label]) {
                continue;
            }
            const double px = (x + 0.5) / kScale;
            std::size_t nearest = 0;
            double best = 1e300;
            for (std::size_t i = 0; i < seeds.size(); ++i) {
                const double dx = seeds[i].x - px;
                const double dy = seeds[i].y - py;
                const double d = dx * dx + dy * dy;
                // Squared distances are enough for comparing, and the strict test gives a tie to
                // the seed listed first.
                if (d < best) {
                    best = d;
                    nearest = i;
                }
            }
            label = paintOfSeed[nearest];
        }
    }
}

int LabelCanvas::AddOverlay(const std::string& color, double opacity, bool light) {
    overlays.push_back({color, opacity, light, std::vector<std::uint8_t>(labels.size(), 0)});
    return static_cast<int>(overlays.size()) - 1;
}

void LabelCanvas::Overlay(int overlay, const Shape& shape, const std::vector<int>& onlyOver) {
    const std::vector<bool> allowed = PaintSet(onlyOver, paints.size());
    std::vector<std::uint8_t>& mask = overlays[overlay].pixels;
    Scan(shape, [&](int x, int y) {
        const std::size_t index = static_cast<std::size_t>(y) * kPixels + x;
        if (allowed[labels[index]]) {
            mask[index] = 1;
        }
    });
}

// Marks a chosen pixel when the one at minus offset has a different label, so two touching chosen
// paints still get a rim between them. An offset of 2.5 becomes 10 raster pixels: a paint spanning
// x = 100 to 199 is marked from 100 to 109. It reads the current labels, so later painting does
// not move the rim.
void LabelCanvas::OverlayRim(int overlay, const std::vector<int>& paintIds, Vec2 offset) {
    const std::vector<bool> chosen = PaintSet(paintIds, paints.size());
    std::vector<std::uint8_t>& mask = overlays[overlay].pixels;
    const int dx = static_cast<int>(std::lround(offset.x * kScale));
    const int dy = static_cast<int>(std::lround(offset.y * kScale));
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            const int label = labels[static_cast<std::size_t>(y) * kPixels + x];
            if (!chosen[label]) {
                continue;
            }
            const int sx = x - dx;
            const int sy = y - dy;
            // Outside the canvas counts as the same paint: no rim along the picture's edge.
            const bool outside = sx < 0 || sy < 0 || sx >= kPixels || sy >= kPixels;
            const bool inside = outside || labels[static_cast<std::size_t>(sy) * kPixels + sx] == label;
            if (!inside) {
                mask[static_cast<std::size_t>(y) * kPixels + x] = 1;
            }
        }
    }
}

} // namespace picturegen
