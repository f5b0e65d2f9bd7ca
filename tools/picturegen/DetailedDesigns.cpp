// Detailed pictures of 800 to 2 500 pieces, the size players of the genre colour by
// number: three fine mandalas, three mosaics (a star of hexagons, a stained-glass swirl and
// tiled triangles), a city at dusk and a flower garden. Their pieces are small (down to
// 5 px across), so they are coloured zoomed in; each keeps to at most 13 colours.
#include "Design.h"
#include "Palettes.h"
#include "Shapes.h"

#include <algorithm>

namespace picturegen {

namespace {

constexpr Vec2 kCentre{250.0, 250.0};
constexpr double kFrame = 10.0;
// The side of the square left inside the frame: 480.
constexpr double kInner = 500.0 - 2.0 * kFrame;

PictureStyle DetailedStyle(const std::string& lineColor) {
    PictureStyle style;
    style.lineColor = lineColor;
    style.lineWidth = 0.9;
    style.minimumRadius = 2.5;
    return style;
}

// The colours and lighter tones of the first `lighter` of them.
std::vector<std::string> Ramp(const Colors& colors, std::size_t lighter) {
    // The given colours keep their indices and the lighter tones follow: 6 colours with `lighter`
    // 5 make 11, where 6 to 10 are the tones of 0 to 4.
    std::vector<std::string> ramp = colors;
    for (std::size_t i = 0; i < lighter && i < colors.size(); ++i) {
        ramp.push_back(Palettes::Lighter(colors[i], 0.5));
    }
    return ramp;
}

// The list must not be empty, and it must outlive the returned reference, which points into it.
const std::string& Any(const std::vector<std::string>& colors, Random& random) {
    return colors[static_cast<std::size_t>(random.Int(0, static_cast<int>(colors.size()) - 1))];
}

// ---- Mandalas ----------------------------------------------------------------------------

// A mandala of many thin rings: petals, scallops, split sectors and beads, each ring with
// a multiple of the symmetry, the outer rings three times as many as the inner ones.
PictureStyle PaintFineMandala(LabelCanvas& canvas, Random& random, int symmetry) {
    const Colors colors = Ramp(Palettes::Shuffled(Palettes::Pick(random), random), 5);
    std::size_t next = 0;
    // Walks the ramp in steps of 5 with a random 0 to 2 added, and moves on by one when it meets
    // `avoid`. With 12 colours, the fourth call and a draw of 1 give 16 % 12 = 4, or 5 if 4 is to
    // be avoided. Passing colors.size() avoids nothing, as no index reaches it.
    auto color = [&](std::size_t avoid) {
        std::size_t pick = (next++ * 5 + static_cast<std::size_t>(random.Int(0, 2))) % colors.size();
        if (pick == avoid) {
            pick = (pick + 1) % colors.size();
        }
        return pick;
    };
    // Corner fans keep the frame busy too.
    for (Vec2 corner : {Vec2{0, 0}, Vec2{500, 0}, Vec2{0, 500}, Vec2{500, 500}}) {
        for (int ring = 0; ring < 4; ++ring) {
            // From large to small, so that each circle leaves a ring of the one before. The
            // largest reaches 110 from a corner that is about 353.6 from the centre, just clear of
            // the mandala's radius of 242.
            canvas.FillNew(Shapes::Circle(corner, 110.0 - ring * 26.0), colors[color(colors.size())]);
        }
    }
    double outer = 242.0;
    int ring = 0;
    std::size_t base = colors.size();
    while (outer > 34.0) {
        // A ring is 11 to 15 % of its outer radius, held between 13 and 24: at 242 it is 24 deep.
        // The lower limit also makes the loop end, with a middle of radius 21 to 34 left over.
        const double depth = std::clamp(outer * random.Range(0.11, 0.15), 13.0, 24.0);
        const double inner = outer - depth;
        // Fewer pieces further in keep them from getting too narrow. With a symmetry of 30 there
        // are 90, 60 and 30, and a piece of the 90 at radius 242 is about 17 wide, one of the 30
        // at radius 95 about 20.
        const int count = symmetry * (outer > 170.0 ? 3 : outer > 95.0 ? 2 : 1);
        const double step = 2.0 * kPi / count;
        // Starts at the top; odd rings are turned by half a step, so their pieces sit over the
        // gaps of the ring before.
        const double turn = -kPi / 2.0 + (ring % 2) * step * 0.5;
        // The base differs from the last ring's base, `first` from the base and `second` from
        // `first`, so that adjoining pieces stand out.
        base = color(base);
        const std::size_t first = color(base);
        const std::size_t second = color(first);
        // A full disc and not a ring: the rings further in are painted over it, which is why the
        // loop runs from the outside inwards.
        canvas.FillNew(Shapes::Circle(kCentre, outer), colors[base]);
        switch (ring % 4) {
        case 0:
            // Alternating two colours closes evenly round the circle only for an even count, which
            // the symmetries of 28, 30 and 32 give.
            for (int i = 0; i < count; ++i) {
                const double a = turn + i * step;
                canvas.FillNew(
                    Shapes::Petal(Polar(kCentre, inner, a), depth * 0.95, inner * step * 1.1 + 3.0, a, 0.45),
                    colors[i % 2 ? first : second]);
            }
            break;
        case 1:
            for (int i = 0; i < count; ++i) {
                const double a = turn + i * step;
                // Each sector is cut in half across its depth. Odd ones take `first` inside and
                // `second` outside, even ones `second` and the base, so the colours form a
                // chequer.
                const double split = inner + depth * 0.5;
                canvas.FillNew(Shapes::AnnularSector(kCentre, inner, split, a, a + step),
                               colors[i % 2 ? first : second]);
                canvas.FillNew(Shapes::AnnularSector(kCentre, split, outer, a, a + step),
                               colors[i % 2 ? second : base]);
            }
            break;
        case 2: {
            const double middle = (inner + outer) * 0.5;
            // Limited by about half the distance between bead centres, so that beads do not run
            // into each other. With 90 beads at a middle radius of 182 that is about 6.4, where a
            // depth of 24 alone would allow 11.5.
            const double radius = std::min(depth * 0.48, middle * step * 0.5);
            for (int i = 0; i < count; ++i) {
                canvas.FillNew(Shapes::Circle(Polar(kCentre, middle, turn + i * step), radius),
                               colors[first]);
                canvas.FillNew(Shapes::Circle(Polar(kCentre, middle, turn + i * step), radius * 0.45),
                               colors[second]);
            }
            break;
        }
        default:
            canvas.FillNew(Shapes::Star(kCentre, outer * 0.99, inner + depth * 0.1, count, turn),
                           colors[first]);
            for (int i = 0; i < count; ++i) {
                // The half step sets the dots between the star's points.
                canvas.FillNew(Shapes::Circle(Polar(kCentre, inner + depth * 0.3, turn + (i + 0.5) * step),
                                              std::min(depth * 0.2, 5.0)),
                               colors[second]);
            }
            break;
        }
        outer = inner;
        ++ring;
    }
    canvas.FillNew(Shapes::Circle(kCentre, outer), colors[color(base)]);
    canvas.FillNew(Shapes::Star(kCentre, outer * 0.95, outer * 0.5, symmetry / 2, -kPi / 2.0),
                   colors[color(base)]);
    canvas.FillNew(Shapes::Circle(kCentre, outer * 0.3), colors[color(base)]);
    // Last, so that the empty list takes in all the paints made above.
    AddRimLight(canvas, {}, 1.6, 1.0);
    return DetailedStyle(Palettes::Darker(colors[0], 0.75));
}

// ---- Mosaics -----------------------------------------------------------------------------

int FramedArea(LabelCanvas& canvas) {
    // The paint returned is what the mosaics hand to their fills as the only one to paint over, so
    // tiles that reach past the square are cut off at the frame.
    return canvas.FillNew(Shapes::Rect(kFrame, kFrame, kInner, kInner), "#2b2d42");
}

// Small hexagons in concentric bands, alternating by twelfths of the circle, so that a
// many-pointed star grows out of the centre.
PictureStyle PaintHexStar(LabelCanvas& canvas, Random& random) {
    const Colors colors = Ramp(Palettes::Pick(random), 5);
    const int area = FramedArea(canvas);
    const double r = 8.6;
    // The width across the flats, about 14.9. Rows 1.5 * r apart, with odd rows moved by half this
    // width, make hexagons of radius r meet without gaps.
    const double w = std::sqrt(3.0) * r;
    int row = 0;
    // Both loops run past 500 so that the cut tiles at the far edges are filled too.
    for (double y = kFrame; y < 500 + r; y += 1.5 * r, ++row) {
        for (double x = kFrame + (row % 2) * w * 0.5; x < 500 + w; x += w) {
            const Vec2 d = Vec2{x, y} - kCentre;
            const int band = static_cast<int>(Length(d) / (r * 2.6));
            // Twelve sectors, counted from the left: a tile straight to the right has angle 0 and
            // gets 6. The angle pi itself gives 12, which is even like sector 0, so no seam shows.
            const int sector = static_cast<int>((std::atan2(d.y, d.x) + kPi) / (2.0 * kPi) * 12.0);
            const int jitter = random.Chance(0.06) ? 1 : 0;
            // Bands are about 22.4 wide, and odd sectors run three colours ahead, which draws the
            // points of the star. A tile 100 from the centre is in band 4 and takes colour 4 or 7,
            // before the wrap; about one tile in 17 is moved on by one.
            const std::size_t index =
                static_cast<std::size_t>(band + (sector % 2) * 3 + jitter) % colors.size();
            canvas.FillNew(Shapes::RegularPolygon({x, y}, r, 6, kPi / 6), colors[index], Layer::Color,
                           {area});
        }
    }
    AddRimLight(canvas, {}, 1.4, 1.0);
    return DetailedStyle("#2b2d42");
}

// Stained glass: Voronoi cells whose colours swirl around the centre in bands.
PictureStyle PaintGlassSwirl(LabelCanvas& canvas, Random& random) {
    const Colors colors = Ramp(Palettes::Pick(random), 5);
    const int area = FramedArea(canvas);
    // This spacing puts 36 seeds in a row and 1296 in all, within the limits of 800 to 2500
    // pieces.
    const std::vector<Vec2> seeds = ScatterSeeds(random, kFrame, kFrame, 500 - kFrame, 500 - kFrame, 13.5);
    const std::vector<int> paints = CellPaints(canvas, seeds, [&](Vec2 p) {
        const Vec2 d = p - kCentre;
        // The angle as a part of a full turn, plus one turn for each 120 px from the centre.
        // Taking off the floor leaves 0 to 1 for negative values too, -0.3 becoming 0.7, and hides
        // the jump where atan2 goes from pi to -pi.
        const double swirl = std::atan2(d.y, d.x) / (2.0 * kPi) + Length(d) / 120.0;
        const double band = swirl - std::floor(swirl);
        return colors[GradientIndex(band, colors.size(), random, 0.04)];
    });
    // The n-th paint belongs to the n-th seed, so neither list may be reordered before this.
    canvas.FillCells(seeds, paints, {area});
    AddRimLight(canvas, {}, 1.4, 1.0);
    return DetailedStyle("#22223b");
}

// Square tiles split along a diagonal into two triangles, laid out as nested diamonds.
PictureStyle PaintTriangleTiles(LabelCanvas& canvas, Random& random) {
    const Colors colors = Ramp(Palettes::Pick(random), 5);
    const int area = FramedArea(canvas);
    // 32 x 32 tiles of 15 px, each in two triangles, make 2048 pieces, below the limit of 2500.
    const int n = 32;
    const double size = kInner / n;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const double x = kFrame + column * size;
            const double y = kFrame + row * size;
            // The centre lies between tiles 15 and 16, so distances are doubled to stay whole and
            // halved at the end. A corner tile gets ring 15 and diamond (31 + 31) / 2 = 31, a tile
            // at the centre ring 0 and diamond 1.
            const int ring = std::max(std::abs(2 * column - n + 1), std::abs(2 * row - n + 1)) / 2;
            const int diamond = (std::abs(2 * column - n + 1) + std::abs(2 * row - n + 1)) / 2;
            const std::size_t a = static_cast<std::size_t>(diamond / 3) % colors.size();
            const std::size_t b = static_cast<std::size_t>(ring / 2 + 4 + random.Int(0, 1)) % colors.size();
            // True in the top right and bottom left quarters, so that the diagonals in all four
            // quarters run towards the centre and the halves mirror each other.
            const bool flip = (column < n / 2) != (row < n / 2);
            const Contour first = flip ? Contour{{x, y}, {x + size, y}, {x, y + size}}
                                       : Contour{{x, y}, {x + size, y}, {x + size, y + size}};
            const Contour second = flip ? Contour{{x + size, y}, {x + size, y + size}, {x, y + size}}
                                        : Contour{{x, y}, {x + size, y + size}, {x, y + size}};
            canvas.FillNew(Shapes::Polygon(first), colors[a], Layer::Color, {area});
            canvas.FillNew(Shapes::Polygon(second), colors[b], Layer::Color, {area});
        }
    }
    AddRimLight(canvas, {}, 1.2, 0.8);
    return DetailedStyle("#3a3340");
}

// ---- A city and a garden -----------------------------------------------------------------

// A city at dusk: two rows of towers full of windows, a bridge and the river below.
PictureStyle PaintDuskCity(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#ffb4a2", "#e5989b", "#b5838d", "#6d6875"}, 0, 300);
    canvas.FillNew(Shapes::Circle({120, 120}, 38), "#ffe8a3");
    const Colors walls = {"#6d6875", "#4a4e69", "#22223b"};
    const Colors lights = {"#ffe8a3", "#f2cc8f", "#22223b"};
    for (int layer = 0; layer < 2; ++layer) {
        double x = -10;
        while (x < 500) {
            const double w = random.Range(34, 58);
            // A smaller top is a taller tower: the back row rises above the front row, which is
            // painted second and hides its lower part.
            const double top = layer == 0 ? random.Range(70, 170) : random.Range(160, 260);
            // The back row uses walls 0 and 1, the front row 1 and 2. A third row would index past
            // the end of the list.
            const std::string& wall = walls[static_cast<std::size_t>(layer + random.Int(0, 1))];
            const int tower = canvas.FillNew(Shapes::Rect(x, top, w, 400 - top), wall);
            if (random.Chance(0.35)) {
                canvas.FillNew(Shapes::Polygon({{x, top}, {x + w / 2, top - 20}, {x + w, top}}), walls[2]);
            }
            // Windows end above 392, where the bridge deck begins. A tower 40 wide has room for
            // three columns, at 5, 15 and 25 from its left side.
            for (double wy = top + 7; wy + 8 < 392; wy += 12) {
                for (double wx = x + 5; wx + 6 < x + w - 4; wx += 10) {
                    // Only the tower's own paint may be covered, so windows stay off the roof and
                    // the other towers.
                    canvas.FillNew(Shapes::Rect(wx, wy, 6, 7), Any(lights, random), Layer::Color, {tower});
                }
            }
            // Gaps in the back row let the sky through; the front towers stand wall to wall.
            x += w + (layer == 0 ? random.Range(4, 14) : 0.0);
        }
    }
    const int river = canvas.FillNew(Shapes::Rect(0, 400, 500, 100), "#4a4e69");
    for (int i = 0; i < 60; ++i) {
        canvas.FillNew(
            Shapes::Ellipse({random.Range(10, 490), random.Range(412, 492)}, random.Range(8, 18), 3.2),
            i % 3 ? "#9a8c98" : "#ffe8a3", Layer::Color, {river});
    }
    // Painted after towers and river, the deck from 392 to 404 hides the line at 400 where they
    // meet.
    canvas.FillNew(Shapes::Rect(0, 392, 500, 12), "#c9ada7");
    for (double x = 0; x < 500; x += 25) {
        canvas.FillNew(Shapes::Rect(x + 2, 394, 20, 8), "#9a8c98");
    }
    AddRimLight(canvas, {}, 1.4, 1.0);
    // Comes last so that it cuts towers, sky and river alike to the rounded window, 8 px in from
    // each side.
    FrameWith(canvas, Shapes::RoundRect(8, 8, 484, 484, 24), "#f4eee8");
    return DetailedStyle("#1d1b2c");
}

// A garden seen from above: lawn tiles, paths, hedges and beds of small five-petal flowers.
PictureStyle PaintFlowerGarden(LabelCanvas& canvas, Random& random) {
    const Colors lawn = {"#6a994e", "#a7c957", "#386641"};
    const Colors petals = {"#ff8fab", "#ffc6ff", "#bdb2ff", "#ffd6a5", "#ffffd1"};
    const std::vector<Vec2> seeds = ScatterSeeds(random, 0, 0, 500, 500, 38);
    const std::vector<int> grass = CellPaints(canvas, seeds, [&](Vec2) { return Any(lawn, random); });
    // No list of paints to cover is given, as the lawn is the ground for the whole canvas.
    canvas.FillCells(seeds, grass);
    canvas.FillNew(Shapes::Band({{0, 250}, {500, 250}}, 22), "#e9d8a6");
    canvas.FillNew(Shapes::Band({{250, 0}, {250, 500}}, 22), "#e9d8a6");
    canvas.FillNew(Shapes::Circle(kCentre, 44), "#e9d8a6");
    canvas.FillNew(Shapes::Circle(kCentre, 26), "#8ecae6");
    canvas.FillNew(Shapes::Circle(kCentre, 10), "#e9d8a6");
    for (Vec2 bed : {Vec2{125, 125}, Vec2{375, 125}, Vec2{125, 375}, Vec2{375, 375}}) {
        canvas.FillNew(Shapes::RoundRect(bed.x - 100, bed.y - 100, 200, 200, 30), "#386641");
        // The soil is 12 px smaller than the hedge on each side, which leaves the hedge as a rim.
        canvas.FillNew(Shapes::RoundRect(bed.x - 88, bed.y - 88, 176, 176, 24), "#bc6c25");
        // Nine rows of nine flowers in each of four beds are 324 flowers; at six fills each they
        // make 1944, the bulk of the picture. A denser grid would soon pass the limit of 2500
        // pieces.
        for (double y = bed.y - 76; y <= bed.y + 76; y += 19) {
            for (double x = bed.x - 76; x <= bed.x + 76; x += 19) {
                // The wobble is small enough for the outer flowers: 76 + 2 + 4.6 + 3.9 = 86.5
                // stays inside the soil's 88.
                const Vec2 c{x + random.Range(-2, 2), y + random.Range(-2, 2)};
                const std::string& petal = Any(petals, random);
                const double turn = random.Range(0, kPi);
                for (int i = 0; i < 5; ++i) {
                    canvas.FillNew(Shapes::Circle(Polar(c, 4.6, turn + i * 2 * kPi / 5), 3.9), petal);
                }
                // Painted after the petals, to cover their inner ends.
                canvas.FillNew(Shapes::Circle(c, 2.8), "#ffb703");
            }
        }
    }
    AddRimLight(canvas, {}, 1.4, 1.0);
    FrameWith(canvas, Shapes::RoundRect(8, 8, 484, 484, 24), "#f4f1de");
    return DetailedStyle("#283618");
}

} // namespace

// Each design has its own seed, which fixes its random choices, so changing one repaints that
// picture. The symmetries of the mandalas have to be even, because their rings alternate two
// colours and the star in the middle has half as many points.
std::vector<Design> DetailedDesigns() {
    return {
        {"mandala_grand_rose", "mandala", 901,
         [](LabelCanvas& c, Random& r) { return PaintFineMandala(c, r, 30); }, kDetailedLimits},
        {"mandala_kaleido", "mandala", 902,
         [](LabelCanvas& c, Random& r) { return PaintFineMandala(c, r, 28); }, kDetailedLimits},
        {"mandala_peacock", "mandala", 903,
         [](LabelCanvas& c, Random& r) { return PaintFineMandala(c, r, 32); }, kDetailedLimits},
        {"mosaic_hex_star", "mosaic", 904, PaintHexStar, kDetailedLimits},
        {"mosaic_glass_swirl", "mosaic", 905, PaintGlassSwirl, kDetailedLimits},
        {"mosaic_tri_tiles", "mosaic", 906, PaintTriangleTiles, kDetailedLimits},
        {"city_dusk", "city", 907, PaintDuskCity, kDetailedLimits},
        {"garden_blooms", "garden", 908, PaintFlowerGarden, kDetailedLimits},
    };
}

} // namespace picturegen
