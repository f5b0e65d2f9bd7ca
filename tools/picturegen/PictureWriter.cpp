/*
 * Turns a painted canvas into SVG text. Write cuts the canvas into pieces, traces their outlines
 * and shared borders in one vectorizer run, and collects the markup in separate string streams,
 * one per document group. Overlay masks are traced apart from the pieces, with a coarser
 * tolerance, but are split along the same piece ids. The streams are joined only at the end, since
 * the groups stand in the document in a different order from the one in which they are filled. The
 * report is filled along the way, with the byte size last.
 */
#include "PictureWriter.h"

#include "PieceMap.h"
#include "Vectorizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

namespace picturegen {

namespace {

constexpr double kTolerance = 0.15;         // SVG pixels of simplification error
constexpr double kOverlayTolerance = 0.35;  // overlays are soft: a coarser outline will do
constexpr std::size_t kPointsPerPath = 120; // small paths outline and triangulate much faster
constexpr int kSmallestOverlaySpot = 40;    // raster pixels; smaller overlay specks are dropped

// Rounds to one decimal and drops a trailing ".0" to keep the paths short: 12.04 becomes "12.0"
// and then "12". A small negative such as -0.04 rounds to "-0.0", is cut to "-0" and is written as
// "0".
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::round(v * 10.0) / 10.0);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) {
        s.resize(s.size() - 2);
    }
    return s == "-0" ? "0" : s;
}

// Two decimals without the trailing zeros: 0.50 is written as 0.5, while 0.35 stays as it is.
std::string Fraction(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    return s;
}

// Appends to `d` rather than replacing it, so several contours can share one path. SVG repeats the
// last command for further coordinate pairs, so only the second point needs its "L": (0,0),
// (10,0), (10,5) closed gives "M0 0L10 0 10 5Z".
void AppendContour(std::string& d, const Contour& contour, bool close) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
        d += (i == 0) ? "M" : (i == 1 ? "L" : " ");
        d += Number(contour[i].x);
        d += ' ';
        d += Number(contour[i].y);
    }
    if (close) {
        d += 'Z';
    }
}

// Numbers the spots of a mask 1, 2, ... (0 elsewhere): 4-connected areas of the mask
// within one piece, so that no spot spans many pieces (one huge outline with hundreds of
// holes would be slow to triangulate). Spots smaller than `minimum` pixels are dropped.
// Returns the number of spots kept.
int LabelSpots(const std::vector<std::uint8_t>& mask, const std::vector<int>& pieces, int size, int minimum,
               std::vector<int>& spots) {
    spots.assign(mask.size(), 0);
    std::vector<bool> seen(mask.size(), false);
    std::vector<std::size_t> stack, component;
    int count = 0;
    for (std::size_t start = 0; start < mask.size(); ++start) {
        if (!mask[start] || seen[start]) {
            continue;
        }
        component.clear();
        stack.push_back(start);
        // Pixels are marked when pushed, not when popped, so each one enters the stack and the
        // component only once.
        seen[start] = true;
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            component.push_back(i);
            const int x = static_cast<int>(i % size);
            const int y = static_cast<int>(i / size);
            // Some of these indices are meaningless at the raster's edge: i - 1 at x = 0 is the
            // last pixel of the row above, and i - size wraps around in the top row. They must not
            // be used before the matching `valid` entry is checked.
            const std::size_t next[4] = {i - 1, i + 1, i - size, i + size};
            const bool valid[4] = {x > 0, x<size - 1, y> 0, y < size - 1};
            for (int k = 0; k < 4; ++k) {
                if (valid[k] && mask[next[k]] && !seen[next[k]] && pieces[next[k]] == pieces[i]) {
                    seen[next[k]] = true;
                    stack.push_back(next[k]);
                }
            }
        }
        // The number is taken only once a spot is known to be kept, which leaves no gaps: areas of
        // 100, 12 and 60 pixels with a minimum of 40 become 1, 0 and 2. The dropped pixels stay
        // marked as seen and are not visited again.
        if (static_cast<int>(component.size()) >= minimum) {
            ++count;
            for (std::size_t i : component) {
                spots[i] = count;
            }
        }
    }
    return count;
}

// Paths of at most kPointsPerPath points, each with the given attributes. A group (an
// outline with its holes) always stays within one path, so the holes stay holes.
void WriteChunked(std::ostringstream& svg, const std::vector<std::vector<Contour>>& groups, bool close,
                  const std::string& attributes) {
    std::string d;
    std::size_t points = 0;
    // Writes the collected path and starts a new one. With nothing collected it writes nothing, so
    // empty input leaves no empty path element.
    auto flush = [&]() {
        if (!d.empty()) {
            svg << "<path " << attributes << " d=\"" << d << "\"/>\n";
        }
        d.clear();
        points = 0;
    };
    for (const std::vector<Contour>& group : groups) {
        std::size_t groupPoints = 0;
        for (const Contour& contour : group) {
            groupPoints += contour.size();
        }
        // Checked before the group is added, so a group is never split. Groups of 70, 40 and 30
        // points give one path of 110 and one of 30; a single group of 300 points still goes out
        // whole, in a path longer than the limit.
        if (points > 0 && points + groupPoints > kPointsPerPath) {
            flush();
        }
        for (const Contour& contour : group) {
            AppendContour(d, contour, close);
        }
        points += groupPoints;
    }
    // The last path has not reached the limit yet and would be lost without this call.
    flush();
}

} // namespace

// The canvas is kept by reference and must outlive the writer; the style is copied.
PictureWriter::PictureWriter(LabelCanvas& paintedCanvas, const PictureStyle& pictureStyle)
    : canvas(paintedCanvas), style(pictureStyle) {}

std::string PictureWriter::Write(PictureReport& report) {
    // Merging is finished when this constructor returns, so the piece ids are final. The outlines,
    // overlays and report below all depend on these same ids.
    const PieceMap pieceMap(canvas, style.minimumRadius);
    Vectorizer vectorizer(pieceMap.Pieces(), LabelCanvas::kPixels,
                          static_cast<int>(pieceMap.PaintOfPiece().size()), LabelCanvas::kScale);
    const Vectorization pieces = vectorizer.Run(kTolerance);

    std::ostringstream groups[3]; // indexed by Layer: color, swatches, bg
    WritePieces(pieceMap, pieces, groups, report);
    report.bgSpansCanvas = BackgroundSpansCanvas(pieceMap);
    std::ostringstream shade;
    std::ostringstream light;
    WriteOverlays(pieceMap, shade, light);
    std::ostringstream lines;
    WriteBorders(pieces, lines);

    std::ostringstream svg;
    // SVG paints later elements over earlier ones, so the order of the groups is the stacking
    // order: background first, then the colour pieces and swatches, the overlays, and the lines on
    // top.
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500\" height=\"500\" viewBox=\"0 0 500 500\">\n"
        << "<g id=\"bg\">\n"
        << groups[2].str() << "</g>\n"
        << "<g id=\"color\">\n"
        << groups[0].str() << "</g>\n"
        << "<g id=\"swatches\">\n"
        << groups[1].str() << "</g>\n"
        << "<g id=\"multiply\">\n"
        << shade.str() << "</g>\n"
        << "<g id=\"screen\">\n"
        << light.str() << "</g>\n"
        << "<g id=\"line\">\n"
        << lines.str() << "</g>\n"
        << "</svg>\n";
    std::string text = svg.str();
    report.bytes = text.size();
    return text;
}

void PictureWriter::WritePieces(const PieceMap& pieceMap, const Vectorization& pieces,
                                std::ostringstream groups[3], PictureReport& report) const {
    // Index p is the same piece in paintOfPiece and in the outlines, because the vectorizer ran on
    // this map's ids.
    const std::vector<int>& paintOf = pieceMap.PaintOfPiece();
    std::set<std::string> palette;
    for (std::size_t p = 0; p < paintOf.size(); ++p) {
        const Paint& paint = canvas.Paints()[paintOf[p]];
        // White pieces get no path and are not counted either, so the report can show fewer pieces
        // than the map holds.
        if (pieces.outlines[p].empty() || paint.color == "#ffffff") {
            continue;
        }
        // All outlines of a piece, holes included, go into one path element, which keeps one
        // element per piece.
        std::string d;
        for (const Contour& outline : pieces.outlines[p]) {
            AppendContour(d, outline, true);
        }
        groups[static_cast<int>(paint.layer)] << "<path fill=\"" << paint.color << "\" d=\"" << d << "\"/>\n";
        // These counters are added to, while the fields set after the loop are overwritten. The
        // report must therefore come in with its counters at zero.
        ++report.pieces;
        if (paint.layer == Layer::Swatches) {
            ++report.swatchPieces;
        } else if (paint.layer == Layer::Bg) {
            ++report.bgPieces;
        }
        // The palette holds distinct colours outside the background: two red pieces and a red
        // swatch count as one colour.
        if (paint.layer != Layer::Bg) {
            palette.insert(paint.color);
        }
    }
    report.paletteSize = static_cast<int>(palette.size());
    report.mergedThinPieces = pieceMap.MergedCount();
    // Measured on the merged map over all its pieces, including the white ones that were not
    // written.
    const std::vector<double> radii = pieceMap.InscribedRadii();
    report.smallestRadius = radii.empty() ? 0.0 : *std::min_element(radii.begin(), radii.end());
}

// Every group is centred on its bounds, which include the whitened background: the
// background must reach all four edges for the groups to line up.
bool PictureWriter::BackgroundSpansCanvas(const PieceMap& pieceMap) const {
    constexpr int n = LabelCanvas::kPixels;
    const std::vector<int>& pixels = pieceMap.Pieces();
    // Looks the paint up through the piece rather than the canvas labels, so a thin piece counts
    // as the paint it was merged into.
    auto isBg = [&](int x, int y) {
        const int paint = pieceMap.PaintOfPiece()[pixels[static_cast<std::size_t>(y) * n + x]];
        return canvas.Paints()[paint].layer == Layer::Bg;
    };
    bool top = false, bottom = false, left = false, right = false;
    // One background pixel on an edge is enough for that edge, and a corner pixel counts for both
    // edges it lies on.
    for (int i = 0; i < n; ++i) {
        top = top || isBg(i, 0);
        bottom = bottom || isBg(i, n - 1);
        left = left || isBg(0, i);
        right = right || isBg(n - 1, i);
    }
    return top && bottom && left && right;
}

void PictureWriter::WriteOverlays(const PieceMap& pieceMap, std::ostringstream& shade,
                                  std::ostringstream& light) const {
    for (const OverlayMask& overlay : canvas.Overlays()) {
        std::vector<int> spots;
        const int spotCount =
            LabelSpots(overlay.pixels, pieceMap.Pieces(), LabelCanvas::kPixels, kSmallestOverlaySpot, spots);
        // One label more than there are spots, because label 0 stands for the uncovered pixels.
        // Once its entry is erased, spot 1 is at index 0.
        Vectorizer overlayVectorizer(spots, LabelCanvas::kPixels, spotCount + 1, LabelCanvas::kScale);
        Vectorization outlines = overlayVectorizer.Run(kOverlayTolerance);
        outlines.outlines.erase(outlines.outlines.begin()); // spot 0 is the uncovered rest
        WriteChunked(overlay.light ? light : shade, outlines.outlines, true,
                     "fill=\"" + overlay.color + "\" fill-opacity=\"" + Fraction(overlay.opacity) + "\"");
    }
}

// Each border between two pieces is stroked once.
void PictureWriter::WriteBorders(const Vectorization& pieces, std::ostringstream& lines) const {
    std::vector<std::vector<Contour>> borders;
    // Each chain becomes a group of its own, so WriteChunked may put many chains into one path but
    // never cuts a chain in two.
    for (const BorderChain& chain : pieces.chains) {
        Contour c = chain.points;
        // The contours are written without "Z" here, so a closed chain needs its first point again
        // at the end, or the stroke would leave a gap.
        if (chain.closed) {
            c.push_back(c.front());
        }
        borders.push_back({std::move(c)});
    }
    WriteChunked(lines, borders, false,
                 "fill=\"none\" stroke=\"" + style.lineColor + "\" stroke-width=\"" +
                     Number(style.lineWidth) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
}

} // namespace picturegen
