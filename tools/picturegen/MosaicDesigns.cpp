// Mosaics and tilings: hexagons, fish scales, triangles, eight-pointed stars, a patchwork
// quilt and Truchet arcs, each inside a plain frame.
#include "Design.h"
#include "Palettes.h"
#include "Shapes.h"

namespace picturegen {

namespace {

// Paints six tilings inside a frame 14 units wide on a 500 by 500 canvas. Patterns that do not fit
// the inner square start outside it, and most of these are clipped to a placeholder area so that
// the frame stays untouched. The star pattern spills over and repaints the frame, while the quilt
// and the arcs divide the square evenly and need neither. Every painter finishes with rim light
// and returns the shared style, which the quilt adjusts.
constexpr double kFrame = 14.0;
constexpr double kInner = 500.0 - 2.0 * kFrame;

PictureStyle MosaicStyle() {
    PictureStyle style;
    style.lineColor = "#3a3340";
    style.lineWidth = 2.0;
    return style;
}

// Everything a mosaic paints stays inside the frame.
int FramedArea(LabelCanvas& canvas) {
    // The black is only a placeholder that tiles replace. Tiles clipped to the returned paint land
    // only where it still shows, so a pattern has to cover the whole area or black remains.
    return canvas.FillNew(Shapes::Rect(kFrame, kFrame, kInner, kInner), "#000000");
}

PictureStyle PaintHexagons(LabelCanvas& canvas, Random& random) {
    const Colors colors = Palettes::Shuffled(Palettes::Pick(random), random);
    const int area = FramedArea(canvas);
    const double r = 30.0;
    // This is the width across the flat sides, about 52 for r 30. Rows are 1.5 r = 45 apart and
    // odd rows move by half a width, which makes the hexagons interlock without gaps.
    const double w = std::sqrt(3.0) * r;
    int row = 0;
    for (double y = kFrame - r; y < 500 + r; y += 1.5 * r, ++row) {
        int column = 0;
        for (double x = kFrame - w + (row % 2) * w * 0.5; x < 500 + w; x += w, ++column) {
            // Rosettes: a centre hexagon, its six neighbours, then the filler.
            const int cr = ((row % 4) + 4) % 4;
            // Shifts the pattern by two columns after every four rows. The difference can be
            // negative, and C++ keeps the sign in a remainder, so 3 is added: row 4, column 0
            // gives -2 and then 1.
            const int cc = ((column - (row / 4) * 2) % 3 + 3) % 3;
            std::size_t index = 2;
            if (cr == 0 && cc == 0) {
                index = 0;
            } else if ((cr == 1 || cr == 3 || cr == 0) && cc != 2) {
                index = 1;
            }
            // Turns the role into one of two neighbouring colours: role 0 takes colour 0 or 1,
            // role 1 takes 2 or 3, role 2 takes 4 or 5. The remainder guards palettes with fewer
            // than six colours.
            index = (index * 2 + static_cast<std::size_t>(random.Int(0, 1))) % colors.size();
            const Vec2 c{x, y};
            canvas.FillNew(Shapes::RegularPolygon(c, r, 6, kPi / 6), colors[index], Layer::Color, {area});
            if (index < 2) {
                canvas.FillNew(Shapes::RegularPolygon(c, r * 0.5, 6, 0), colors[(index + 3) % colors.size()],
                               Layer::Color, {area});
            }
        }
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    return MosaicStyle();
}

PictureStyle PaintFishScales(LabelCanvas& canvas, Random& random) {
    const Colors sea = {"#0b2545", "#13315c", "#134074", "#1b5f8c",
                        "#2a7fb0", "#48a9d6", "#8ecae6", "#bde0fe"};
    const Colors accent = {"#ffb4a2", "#f4a261", "#e9c46a"};
    const int area = FramedArea(canvas);
    const double r = 40.0;
    // Holds the area and every scale painted so far. A new scale may cover any of these but not
    // the frame; with the area alone in the list, later rows could not overlap earlier ones.
    std::vector<int> framed = {area};
    int row = 0;
    // Rows from the top down: each row covers the lower half of the one above.
    for (double y = kFrame - r * 0.5; y < 500 + r; y += r * 0.9, ++row) {
        for (double x = kFrame + (row % 2) * r; x < 500 + r; x += 2 * r) {
            // Scales are light at the top and dark at the bottom. The cap of 0.99 protects the
            // index below: 0.99 * 8 gives 7, the last colour, while 1.0 would give 8 and run past
            // the end.
            const double t = std::clamp(1.0 - y / 520.0 + random.Range(-0.07, 0.07), 0.0, 0.99);
            const bool special = random.Chance(0.07);
            const std::string color =
                special ? accent[static_cast<std::size_t>(random.Int(0, 2))]
                        : sea[static_cast<std::size_t>(t * static_cast<double>(sea.size()))];
            framed.push_back(canvas.FillNew(Shapes::Circle({x, y}, r), color, Layer::Color, framed));
        }
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    return MosaicStyle();
}

PictureStyle PaintTriangles(LabelCanvas& canvas, Random& random) {
    const Colors& base = Palettes::Pick(random);
    Colors ramp = base;
    // Sorts the copy by the text of the colour strings, so the red digits count first. This is not
    // an order of brightness.
    std::sort(ramp.begin(), ramp.end());
    const int area = FramedArea(canvas);
    const double side = 58.0;
    const double h = side * std::sqrt(3.0) / 2.0;
    int row = 0;
    for (double y = kFrame; y < 500; y += h, ++row) {
        for (int k = -1; k < 20; ++k) {
            // Neighbouring triangles start half a side, 29 units, apart and alternate between
            // pointing up and down, so each shares a slanted edge with the next. Starting at k =
            // -1 fills the left edge.
            const double x = kFrame + k * side * 0.5 - (row % 2) * side * 0.5;
            // Adding 2 handles k = -1, whose remainder is -1: it becomes 1, so the triangle points
            // down like the other odd ones.
            const bool up = (k % 2 + 2) % 2 == 0;
            Contour tri = up ? Contour{{x, y + h}, {x + side * 0.5, y}, {x + side, y + h}}
                             : Contour{{x, y}, {x + side, y}, {x + side * 0.5, y + h}};
            const Vec2 centre{x + side * 0.5, y + h * 0.5};
            // The main part grows from the upper left to the lower right and the waves shift it by
            // at most 0.15. At the middle of the canvas it is 0.5 plus about 0.06.
            const double t =
                (centre.x + centre.y) / 1000.0 + 0.15 * std::sin(centre.x / 70.0) * std::cos(centre.y / 90.0);
            const std::size_t index = GradientIndex(t, ramp.size(), random, 0.12);
            canvas.FillNew(Shapes::Polygon(tri), ramp[index], Layer::Color, {area});
        }
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    return MosaicStyle();
}

PictureStyle PaintStars(LabelCanvas& canvas, Random& random) {
    // Indices 0 to 6 are used directly further down, so the palette needs at least seven colours.
    const Colors colors = Palettes::Shuffled(Palettes::Pick(random), random);
    const int area = FramedArea(canvas);
    const double spacing = 118.0;
    // Four spacings of 118 make exactly 472, the inner width, so this comes to 14 and the outer
    // stars are centred on the frame's inner edge.
    const double offset = kFrame + (kInner - 4 * spacing) / 2.0;
    // Crosses between the stars first, the stars over them.
    canvas.FillNew(Shapes::Rect(kFrame, kFrame, kInner, kInner), colors[0], Layer::Color, {area});
    // The star radius is 0.56 of the spacing, more than half, and these fills are not clipped.
    // Stars on the border therefore spill over the frame and rely on the strips painted at the
    // end.
    for (int j = 0; j <= 4; ++j) {
        for (int i = 0; i <= 4; ++i) {
            const Vec2 c{offset + i * spacing, offset + j * spacing};
            const bool odd = (i + j) % 2 == 1;
            canvas.FillNew(Shapes::Star(c, spacing * 0.56, spacing * 0.36, 8, kPi / 8),
                           odd ? colors[1] : colors[2], Layer::Color);
            canvas.FillNew(Shapes::RegularPolygon(c, spacing * 0.3, 8, kPi / 8), odd ? colors[3] : colors[4],
                           Layer::Color);
            canvas.FillNew(Shapes::Star(c, spacing * 0.24, spacing * 0.12, 4, 0), colors[5], Layer::Color);
            canvas.FillNew(Shapes::Circle(c, spacing * 0.07), colors[6], Layer::Color);
        }
    }
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 c{offset + (i + 0.5) * spacing, offset + (j + 0.5) * spacing};
            canvas.FillNew(Shapes::RegularPolygon(c, spacing * 0.2, 4, kPi / 4), colors[(i + j) % 2 ? 5 : 6],
                           Layer::Color);
        }
    }
    // Keep the frame: repaint it over anything that spilled.
    const int frame = canvas.AddPaint({"#fbf7f0", Layer::Bg});
    // The strips overlap at the corners, which does no harm because they share one paint.
    for (const Shape& s : {Shapes::Rect(0, 0, 500, kFrame), Shapes::Rect(0, 500 - kFrame, 500, kFrame),
                           Shapes::Rect(0, 0, kFrame, 500), Shapes::Rect(500 - kFrame, 0, kFrame, 500)}) {
        canvas.Fill(s, frame);
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    return MosaicStyle();
}

// Fills one square of side s with one of five patterns. Pieces are not clipped, so they have to
// stay within the square, and each draws its colour freely, so two pieces may come out alike.
void QuiltBlock(LabelCanvas& canvas, Random& random, const Colors& colors, double x, double y, double s) {
    auto color = [&]() {
        return colors[static_cast<std::size_t>(random.Int(0, static_cast<int>(colors.size()) - 1))];
    };
    const int pattern = random.Int(0, 4);
    const Vec2 a{x, y}, b{x + s, y}, c{x + s, y + s}, d{x, y + s}, m{x + s / 2, y + s / 2};
    switch (pattern) {
    case 0: // half-square triangles
        canvas.FillNew(Shapes::Polygon({a, b, c}), color());
        canvas.FillNew(Shapes::Polygon({a, c, d}), color());
        break;
    case 1: // four-patch
        canvas.FillNew(Shapes::Rect(x, y, s / 2, s / 2), color());
        canvas.FillNew(Shapes::Rect(x + s / 2, y, s / 2, s / 2), color());
        canvas.FillNew(Shapes::Rect(x, y + s / 2, s / 2, s / 2), color());
        canvas.FillNew(Shapes::Rect(x + s / 2, y + s / 2, s / 2, s / 2), color());
        break;
    case 2: { // pinwheel
        // Both colours are drawn once and kept, so the eight triangles around the middle alternate
        // strictly between them.
        const std::string c1 = color();
        const std::string c2 = color();
        canvas.FillNew(Shapes::Polygon({a, {x + s / 2, y}, m}), c1);
        canvas.FillNew(Shapes::Polygon({{x + s / 2, y}, b, m}), c2);
        canvas.FillNew(Shapes::Polygon({b, {x + s, y + s / 2}, m}), c1);
        canvas.FillNew(Shapes::Polygon({{x + s, y + s / 2}, c, m}), c2);
        canvas.FillNew(Shapes::Polygon({c, {x + s / 2, y + s}, m}), c1);
        canvas.FillNew(Shapes::Polygon({{x + s / 2, y + s}, d, m}), c2);
        canvas.FillNew(Shapes::Polygon({d, {x, y + s / 2}, m}), c1);
        canvas.FillNew(Shapes::Polygon({{x, y + s / 2}, a, m}), c2);
        break;
    }
    case 3: // circle in a square
        canvas.FillNew(Shapes::Rect(x, y, s, s), color());
        canvas.FillNew(Shapes::Circle(m, s * 0.36), color());
        break;
    // Catches pattern 4, the last value the draw can give.
    default: // diamond
        canvas.FillNew(Shapes::Rect(x, y, s, s), color());
        canvas.FillNew(
            Shapes::Polygon({{x + s / 2, y}, {x + s, y + s / 2}, {x + s / 2, y + s}, {x, y + s / 2}}),
            color());
        break;
    }
}

PictureStyle PaintQuilt(LabelCanvas& canvas, Random& random) {
    const Colors colors = Palettes::Pick(random);
    // Six blocks of about 78.7 fill the 472 units exactly, so no clipping area is needed.
    const double s = kInner / 6.0;
    for (int j = 0; j < 6; ++j) {
        for (int i = 0; i < 6; ++i) {
            QuiltBlock(canvas, random, colors, kFrame + i * s, kFrame + j * s, s);
        }
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    PictureStyle style = MosaicStyle();
    style.lineColor = Palettes::Darker(colors[0], 0.7);
    return style;
}

PictureStyle PaintTruchet(LabelCanvas& canvas, Random& random) {
    const Colors colors = Palettes::Shuffled(
        {"#264653", "#2a9d8f", "#e9c46a", "#f4a261", "#e76f51", "#f6e8d6", "#a8dadc"}, random);
    const double s = kInner / 8.0;
    for (int j = 0; j < 8; ++j) {
        for (int i = 0; i < 8; ++i) {
            const double x = kFrame + i * s;
            const double y = kFrame + j * s;
            const int tile =
                canvas.FillNew(Shapes::Rect(x, y, s, s), colors[static_cast<std::size_t>((i + j) % 2)]);
            // Decides which pair of opposite corners the arcs turn around.
            const bool flip = random.Chance(0.5);
            const Vec2 c1 = flip ? Vec2{x, y} : Vec2{x + s, y};
            const Vec2 c2 = flip ? Vec2{x + s, y + s} : Vec2{x, y + s};
            // Quarter-circle bands that join into meanders across the tiles.
            for (Vec2 corner : {c1, c2}) {
                // The radii 0.68 and 0.32 of the side are equally far from 0.5, so each band
                // crosses a tile edge centred on its midpoint and meets the next tile's band
                // whichever way that tile is flipped. The two large circles do not meet, as 2 *
                // 0.68 = 1.36 is less than the diagonal of 1.41. Change both radii together to
                // keep the sum at 1.
                const int band = canvas.FillNew(Shapes::Circle(corner, s * 0.68), colors[flip ? 2 : 3],
                                                Layer::Color, {tile});
                canvas.FillNew(Shapes::Circle(corner, s * 0.32),
                               colors[static_cast<std::size_t>(random.Int(4, 6))], Layer::Color, {band});
            }
        }
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    return MosaicStyle();
}

} // namespace

std::vector<Design> MosaicDesigns() {
    return {
        {"mosaic_hexagons", "mosaic", 301, PaintHexagons},
        {"mosaic_fish_scales", "mosaic", 302, PaintFishScales},
        {"mosaic_triangles", "mosaic", 303, PaintTriangles},
        {"mosaic_stars", "mosaic", 304, PaintStars},
        {"mosaic_quilt", "mosaic", 305, PaintQuilt},
        {"mosaic_truchet", "mosaic", 306, PaintTruchet},
    };
}

} // namespace picturegen
