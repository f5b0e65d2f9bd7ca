// Stained-glass windows: Voronoi panes between lead lines, with a motif in the middle.
#include "Design.h"
#include "Palettes.h"
#include "Shapes.h"

namespace picturegen {

namespace {

constexpr Vec2 kCentre{250.0, 250.0};

PictureStyle GlassStyle() {
    PictureStyle style;
    style.lineColor = "#2d2833";
    style.lineWidth = 2.6;
    return style;
}

// Walks the upper half circle from left to right, then the two bottom corners; the closing edge
// forms the left side. Between pi and 2 pi the sine is negative, which is upwards here. For (70,
// 430, 30, 478) the radius is 180 and the arc runs from (70, 210) over (250, 30) to (430, 210).
Shape ArchWindow(double x0, double x1, double top, double bottom) {
    const double radius = (x1 - x0) * 0.5;
    Contour c;
    for (int i = 0; i <= 96; ++i) {
        c.push_back(Polar({x0 + radius, top + radius}, radius, kPi + kPi * i / 96.0));
    }
    c.push_back({x1, bottom});
    c.push_back({x0, bottom});
    return {{c}};
}

PictureStyle PaintArchFlower(LabelCanvas& canvas, Random& random) {
    const Colors sky = {"#1d4e89", "#2a6fb0", "#3f8fd2", "#6fb1e4", "#a6d1f0"};
    const Colors warm = {"#f9c74f", "#f9844a", "#f94144", "#c9184a"};
    const int stone = canvas.AddPaint({"#cbbfae", Layer::Bg});
    canvas.Fill(Shapes::Rect(0, 0, 500, 500), stone);
    // This black is meant to be painted over: the id marks the window area, which the cell fill
    // below replaces pane by pane, leaving the stone alone.
    const int window = canvas.FillNew(ArchWindow(70, 430, 30, 478), "#000000");
    const auto seeds = ScatterSeeds(random, 70, 30, 430, 478, 44);
    canvas.FillCells(
        seeds,
        CellPaints(canvas, seeds,
                   [&](Vec2 p) { return sky[GradientIndex(p.y / 478.0, sky.size(), random, 0.15)]; }),
        {window});
    const Vec2 centre{250, 220};
    for (int i = 0; i < 8; ++i) {
        const double a = -kPi / 2 + i * kPi / 4;
        canvas.FillNew(Shapes::Petal(Polar(centre, 24, a), 92, 58, a, 0.5),
                       warm[static_cast<std::size_t>(i % 2)]);
    }
    // The second ring is turned by half a step, 22.5 degrees, so its petals point between those of
    // the first and cover them where they overlap.
    for (int i = 0; i < 8; ++i) {
        const double a = -kPi / 2 + (i + 0.5) * kPi / 4;
        canvas.FillNew(Shapes::Petal(Polar(centre, 26, a), 58, 34, a, 0.4),
                       warm[2 + static_cast<std::size_t>(i % 2)]);
    }
    // Painted after both rings so that its radius of 30 hides the petal starts at 24 and 26.
    canvas.FillNew(Shapes::Circle(centre, 30), "#7b2d26");
    canvas.FillNew(Shapes::Circle(centre, 14), "#f9c74f");
    // Stem and leaves down to the sill.
    canvas.FillNew(Shapes::Band({{250, 318}, {252, 380}, {248, 478}}, 14), "#2d6a4f");
    canvas.FillNew(Shapes::Petal({250, 400}, 90, 40, -0.5, 0.3), "#52b788");
    canvas.FillNew(Shapes::Petal({250, 430}, 90, 40, kPi + 0.5, 0.3), "#40916c");
    canvas.FillNew(Shapes::Rect(70, 440, 360, 38), "#8d6e63");
    AddRimLight(canvas, {}, 2.5, 2.0);
    return GlassStyle();
}

PictureStyle PaintRoseWindow(LabelCanvas& canvas, Random& random) {
    const Colors glass = Palettes::Shuffled(
        {"#f6bd60", "#e76f51", "#9b2226", "#005f73", "#0a9396", "#94d2bd", "#3d348b"}, random);
    const int stone = canvas.AddPaint({"#d8cfc4", Layer::Bg});
    canvas.Fill(Shapes::Rect(0, 0, 500, 500), stone);
    for (Vec2 corner : {Vec2{0, 0}, Vec2{500, 0}, Vec2{0, 500}, Vec2{500, 500}}) {
        canvas.FillNew(Shapes::Circle(corner, 70), "#b5a898");
    }
    const double radii[] = {228, 196, 150, 104, 62};
    const int counts[] = {24, 24, 12, 12, 6};
    for (int ring = 0; ring < 5; ++ring) {
        const double step = 2 * kPi / counts[ring];
        const double inner = ring + 1 < 5 ? radii[ring + 1] : 0;
        for (int i = 0; i < counts[ring]; ++i) {
            // Odd rings are turned by half a sector, so their joints fall between those of the
            // next ring outwards, which has the same sector count.
            const double a = -kPi / 2 + (i + (ring % 2) * 0.5) * step;
            // From the outermost ring inwards the index pairs are 0 and 3, 2 and 5, 4 and 0, 6 and
            // 2, 1 and 4, so neighbouring rings share no index. Even counts keep the alternation
            // intact where a ring closes.
            const std::string& color = glass[static_cast<std::size_t>((ring * 2 + (i % 2) * 3) % 7)];
            canvas.FillNew(Shapes::AnnularSector(kCentre, inner, radii[ring], a, a + step), color);
        }
    }
    // Round medallions on the middle ring and pointed lights on the outer one.
    for (int i = 0; i < 12; ++i) {
        // Ring 2 is not turned, so each medallion sits on one of its joints, at the middle radius
        // (104 + 150) / 2 = 127. The petals stand halfway between medallions.
        const double a = -kPi / 2 + i * kPi / 6;
        canvas.FillNew(Shapes::Circle(Polar(kCentre, 127, a), 19), glass[5]);
        canvas.FillNew(Shapes::Circle(Polar(kCentre, 127, a), 9), glass[6]);
        canvas.FillNew(Shapes::Petal(Polar(kCentre, 160, a + kPi / 12), 60, 22, a + kPi / 12, 0.2), glass[4]);
    }
    canvas.FillNew(Shapes::Star(kCentre, 52, 26, 6, -kPi / 2), "#fcd581");
    canvas.FillNew(Shapes::Circle(kCentre, 18), glass[1]);
    AddRimLight(canvas, {}, 2.5, 2.0);
    return GlassStyle();
}

// Describes the outline as a radius per direction: length + 4 along angle, falling to 4 at right
// angles and behind. With length 205 and width 150 that is 209 straight ahead and about 35 at 60
// degrees off. The width only shapes the fall-off; it is not the measured width of the wing.
Shape Wing(Vec2 root, double length, double width, double angle) {
    return Shapes::Radial(root, [&](double a) {
        const double d = std::cos(a - angle);
        // pow with a fractional exponent gives NaN for a negative base, so the rear half returns
        // early. The front formula also tends to 4 as d nears 0, so the outline has no jump.
        if (d <= 0.0) {
            return 4.0;
        }
        const double s = std::sin(a - angle);
        return 4.0 + length * std::pow(d, 1.6) * (0.75 + 0.25 * std::cos(3.0 * s)) *
                         (width / length + (1 - width / length) * d);
    });
}

PictureStyle PaintButterflyGlass(LabelCanvas& canvas, Random& random) {
    const Colors cool = {"#d8f3dc", "#b7e4c7", "#95d5b2", "#74c69d", "#caf0f8"};
    const Colors warm = {"#ffb703", "#fb8500", "#e85d04", "#dc2f02", "#ffd166"};
    const int pane = canvas.FillNew(Shapes::Rect(16, 16, 468, 468), "#000000");
    const int wings = canvas.AddPaint({"#000001", Layer::Color});
    const Vec2 body{250, 250};
    canvas.Fill(Wing(body, 205, 150, -kPi / 4 - 0.15), wings, {pane});
    canvas.Fill(Wing(body, 205, 150, -3 * kPi / 4 + 0.15), wings, {pane});
    canvas.Fill(Wing(body, 150, 120, kPi / 4 + 0.2), wings, {pane});
    canvas.Fill(Wing(body, 150, 120, 3 * kPi / 4 - 0.2), wings, {pane});
    // Mirror-symmetric panes: seeds on the left half and their mirror images.
    auto half = ScatterSeeds(random, 16, 16, 250, 484, 46);
    std::vector<Vec2> seeds;
    // Stores each seed next to its mirror image, so x = 100 is followed by x = 400. The paint loop
    // below steps by two and relies on this order.
    for (const Vec2& p : half) {
        seeds.push_back(p);
        seeds.push_back({500 - p.x, p.y});
    }
    std::vector<int> wingPaints;
    std::vector<int> airPaints;
    for (std::size_t i = 0; i < seeds.size(); i += 2) {
        const double t = Length(seeds[i] - body) / 230.0;
        const std::string w = warm[GradientIndex(t, warm.size(), random, 0.2)];
        const std::string c = cool[static_cast<std::size_t>(random.Int(0, 4))];
        // Both seeds of a pair share colours but get separate paint ids, so their panes stay
        // distinct. Each list needs one entry per seed, because FillCells looks paints up by seed
        // index.
        for (int k = 0; k < 2; ++k) {
            wingPaints.push_back(canvas.AddPaint({w, Layer::Color}));
            airPaints.push_back(canvas.AddPaint({c, Layer::Color}));
        }
    }
    canvas.FillCells(seeds, wingPaints, {wings});
    canvas.FillCells(seeds, airPaints, {pane});
    for (int side : {-1, 1}) {
        canvas.FillNew(Shapes::Circle({250 + side * 120.0, 150}, 24), "#264653");
        canvas.FillNew(Shapes::Circle({250 + side * 92.0, 330}, 17), "#264653");
    }
    canvas.FillNew(Shapes::Ellipse(body, 15, 110), "#3d2c2e");
    canvas.FillNew(Shapes::Circle({250, 128}, 17), "#3d2c2e");
    canvas.FillNew(Shapes::Band(Shapes::Bezier({244, 118}, {236, 90}, {215, 70}, {196, 62}, 24), 6),
                   "#3d2c2e");
    canvas.FillNew(Shapes::Band(Shapes::Bezier({256, 118}, {264, 90}, {285, 70}, {304, 62}, 24), 6),
                   "#3d2c2e");
    AddRimLight(canvas, {}, 2.5, 2.0);
    return GlassStyle();
}

PictureStyle PaintTreeGlass(LabelCanvas& canvas, Random& random) {
    const Colors leaves = {"#d4e09b", "#a7c957", "#6a994e", "#386641", "#f2e8cf"};
    const Colors sky = {"#fde2e4", "#fad2e1", "#e2ece9", "#bee1e6", "#cddafd"};
    const int pane = canvas.FillNew(ArchWindow(40, 460, 16, 484), "#000000");
    const int canopy = canvas.AddPaint({"#000001", Layer::Color});
    canvas.Fill(
        Shapes::Radial({250, 200}, [](double a) { return 150 + 14 * std::sin(7 * a) + 8 * std::cos(3 * a); }),
        canopy, {pane});
    const auto seeds = ScatterSeeds(random, 40, 16, 460, 484, 40);
    const std::vector<int> leafPaints =
        CellPaints(canvas, seeds, [&](Vec2) { return leaves[static_cast<std::size_t>(random.Int(0, 4))]; });
    canvas.FillCells(seeds, leafPaints, {canopy});
    canvas.FillCells(
        seeds,
        CellPaints(canvas, seeds,
                   [&](Vec2 p) { return sky[GradientIndex(p.y / 484.0, sky.size(), random, 0.2)]; }),
        {pane});
    canvas.FillNew(Shapes::Below([](double x) { return 420 + 14 * std::sin(x / 40); }, 40, 460, 484),
                   "#7f5539");
    canvas.FillNew(Shapes::Below([](double x) { return 450 + 8 * std::cos(x / 33); }, 40, 460, 484),
                   "#9c6644");
    // Trunk and branches.
    const int bark = canvas.AddPaint({"#5e3c2c", Layer::Color});
    canvas.Fill(Shapes::Polygon({{228, 440}, {238, 300}, {232, 240}, {268, 240}, {262, 300}, {272, 440}}),
                bark);
    canvas.Fill(Shapes::Band(Shapes::Bezier({245, 290}, {220, 250}, {190, 230}, {160, 200}, 24), 12), bark);
    canvas.Fill(Shapes::Band(Shapes::Bezier({255, 280}, {285, 240}, {320, 225}, {345, 190}, 24), 12), bark);
    canvas.Fill(Shapes::Band(Shapes::Bezier({250, 250}, {252, 210}, {248, 170}, {250, 130}, 24), 10), bark);
    for (int i = 0; i < 9; ++i) {
        const Vec2 p{random.Range(130, 370), random.Range(90, 300)};
        // Limiting the circles to leaf paints keeps them off the sky, the bark and each other,
        // since an earlier circle has its own new id. One that crosses the canopy edge is cut
        // there, and one wholly outside shows nothing.
        canvas.FillNew(Shapes::Circle(p, 10), i % 2 ? "#e63946" : "#f4a261", Layer::Swatches, leafPaints);
    }
    AddRimLight(canvas, {}, 2.5, 2.0);
    return GlassStyle();
}

PictureStyle PaintSunriseGlass(LabelCanvas& canvas, Random& random) {
    const Colors sky = {"#ffd166", "#f8961e", "#f3722c", "#f94144", "#b5179e", "#7209b7", "#3a0ca3"};
    const int pane = canvas.FillNew(Shapes::Rect(14, 14, 472, 472), "#000000");
    const Vec2 sun{250, 400};
    const auto seeds = ScatterSeeds(random, 14, 14, 486, 486, 42);
    const std::vector<int> skyPaints = CellPaints(canvas, seeds, [&](Vec2 p) {
        return sky[GradientIndex((Length(p - sun) - 60) / 360.0, sky.size(), random, 0.08)];
    });
    canvas.FillCells(seeds, skyPaints, {pane});
    for (int i = 0; i < 9; ++i) {
        // Rays start at 186 degrees and then every 20 up to 346, each about 8 wide, so they stay
        // above the sun's centre line. Their outer radius of 300 reaches past the pane, and the
        // limit to sky paints keeps them off the border.
        const double a = kPi + (i + 0.3) * kPi / 9;
        canvas.FillNew(Shapes::AnnularSector(sun, 100, 300, a, a + kPi / 22), i % 2 ? "#ffe8a3" : "#ffd6a5",
                       Layer::Color, skyPaints);
    }
    canvas.FillNew(Shapes::Circle(sun, 88), "#ffba08");
    canvas.FillNew(Shapes::Circle(sun, 56), "#ffe8a3");
    // Waves below the sun.
    const Colors sea = {"#4361ee", "#3a0ca3", "#4895ef", "#3f37c9"};
    for (int k = 0; k < 4; ++k) {
        // Bases are 22 apart and the swing is 7 either way, so a later wave stays at least 8
        // pixels below the previous crest line. Painting them after the sun hides most of its
        // lower half.
        const double base = 400 + k * 22.0;
        const double phase = random.Range(0, 6.28);
        canvas.FillNew(
            Shapes::Below([=](double x) { return base + 7 * std::sin(x / 26 + phase); }, 14, 486, 486),
            sea[static_cast<std::size_t>(k)]);
    }
    AddRimLight(canvas, {}, 2.5, 2.0);
    return GlassStyle();
}

} // namespace

// Pairs each name with its painter without running it. The painters are local to this file, so a
// new window has to be listed here to be reachable.
std::vector<Design> GlassDesigns() {
    return {
        {"glass_arch_flower", "stained_glass", 201, PaintArchFlower},
        {"glass_rose_window", "stained_glass", 202, PaintRoseWindow},
        {"glass_butterfly", "stained_glass", 203, PaintButterflyGlass},
        {"glass_tree", "stained_glass", 204, PaintTreeGlass},
        {"glass_sunrise", "stained_glass", 205, PaintSunriseGlass},
    };
}

} // namespace picturegen
