// Landscapes: sunset hills, a mountain lake, a sailing boat at sea, a city at night, a
// desert and an autumn forest, each in a rounded window.
#include "Design.h"
#include "Palettes.h"
#include "Shapes.h"

namespace picturegen {

namespace {

// Paints six scenes as layers of flat shapes on a 500 by 500 canvas and lists them with their
// seeds. Each painter works from back to front, because a fill covers what lies under it unless a
// list of paints limits where it may land. FillNew returns the index of the paint it made, and the
// painters keep that index to clip later details or to shade a group of shapes. Rim light and then
// the frame close each scene, and the returned style sets the outlines. All random draws of a
// scene come from one stream, so adding or moving a draw changes what is painted after it.
Shape RoundWindow() {
    return Shapes::RoundRect(16, 16, 468, 468, 36);
}

PictureStyle LandscapeStyle() {
    PictureStyle style;
    style.lineColor = "#3b3444";
    style.lineWidth = 1.5;
    return style;
}

// Shadow on the right-hand side of everything painted with the given paints.
void SideShadow(LabelCanvas& canvas, const std::vector<int>& paints, double width) {
    const int shadow = canvas.AddOverlay("#3c2f4d", 0.22, false);
    // The width is negated here, so callers pass a positive number: 6 for the hills, 10 for the
    // dunes and 26 for the mountains.
    canvas.OverlayRim(shadow, paints, {-width, 0});
}

PictureStyle PaintSunsetHills(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#5e548e", "#9f86c0", "#e0b1cb", "#f4a3a8", "#f9c784", "#fcd5a5"}, 0, 300);
    const Vec2 sun{330, 250};
    canvas.FillNew(Shapes::Circle(sun, 78), "#fde4b0");
    canvas.FillNew(Shapes::Circle(sun, 56), "#fcc26b");
    canvas.FillNew(Shapes::Circle(sun, 34), "#f9a03f");
    Cloud(canvas, {140, 110}, 60, "#f7e1ec");
    Cloud(canvas, {390, 70}, 44, "#f2d4e4");
    const Colors hills = {"#b5c99a", "#97a97c", "#718355", "#4f6d3a", "#3a5a40"};
    std::vector<int> hillPaints;
    // The bases run 250, 300, 350, 400, 450 while the amplitudes shrink 22, 19, 16, 13, 10. The
    // cosine term has no phase, so it is the same for every hill and cancels between neighbours.
    // The first two ridges therefore stay at least 50 - 22 - 19 = 9 units apart whatever phases
    // are drawn, and no hill swallows the one behind it.
    for (std::size_t i = 0; i < hills.size(); ++i) {
        const double base = 250 + 50.0 * static_cast<double>(i);
        const double phase = random.Range(0, 6.28);
        const double amplitude = 22 - 3.0 * static_cast<double>(i);
        hillPaints.push_back(canvas.FillNew(
            Shapes::Below(
                [=](double x) { return base + amplitude * std::sin(x / 70 + phase) + 10 * std::cos(x / 31); },
                0, 500, 500),
            hills[i]));
        // Trees go in straight after their own hill, so the next hill, painted later, can cover
        // part of them and they seem to stand behind it.
        if (i == 1 || i == 3) {
            for (int t = 0; t < 7; ++t) {
                const double x = random.Range(40, 460);
                // This repeats the ridge formula of the lambda above and must change with it, or
                // the trees leave the ground. The extra 8 puts the foot a little below the ridge,
                // since y grows downwards.
                const double y = base + amplitude * std::sin(x / 70 + phase) + 10 * std::cos(x / 31) + 8;
                RoundTree(canvas, {x, y}, random.Range(50, 70), i == 1 ? "#5a7d4b" : "#2d4a2b", "#6b4f3a");
            }
        }
    }
    // A winding path over the nearest hills, flowers beside it.
    canvas.FillNew(Shapes::Band(Shapes::Bezier({250, 500}, {200, 440}, {330, 420}, {280, 380}, 40), 26),
                   "#e6ccb2");
    const Colors flowers = {"#ffafcc", "#ffc8dd", "#fdffb6", "#cdb4db"};
    for (int f = 0; f < 16; ++f) {
        const Vec2 p{random.Range(30, 470), random.Range(440, 485)};
        // Keeps flowers off the path, which climbs from x 250 to x 280: a flower at x 200 is
        // dropped, one at x 190 stays. Sixteen is therefore an upper limit, not the number
        // painted.
        if (std::abs(p.x - 240) < 50) {
            continue;
        }
        canvas.FillNew(Shapes::Star(p, 10, 6, 5, random.Range(0, 1)),
                       flowers[static_cast<std::size_t>(f % 4)]);
        canvas.FillNew(Shapes::Circle(p, 4.5), "#ffd166");
    }
    // Only the hill paints are listed; trees, path and flowers have paints of their own. The frame
    // has to follow everything else because the hills run to the canvas edges at 0 and 500.
    SideShadow(canvas, hillPaints, 6);
    AddRimLight(canvas, {}, 2.0, 1.5);
    FrameWith(canvas, RoundWindow(), "#f6f1ea");
    return LandscapeStyle();
}

PictureStyle PaintMountainLake(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#a9d6e5", "#bfe3ee", "#d6eef5", "#e8f6f9"}, 0, 260);
    Cloud(canvas, {120, 90}, 50, "#f4fbfd");
    Cloud(canvas, {360, 130}, 40, "#eef8fb");
    const Colors rock = {"#6c757d", "#495057", "#7d8597"};
    std::vector<int> mountains;
    const Vec2 peaks[] = {{110, 120}, {260, 80}, {400, 140}};
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = peaks[i];
        // The feet of the mountains lie flat at y 300. The shore painted after the loop has its
        // edge between 282 and 298, so it hides that straight base along the whole width.
        const int m = canvas.FillNew(
            Shapes::Polygon(
                {{p.x - 190, 300}, {p.x - 40, p.y + 50}, p, {p.x + 50, p.y + 60}, {p.x + 190, 300}}),
            rock[static_cast<std::size_t>(i)]);
        mountains.push_back(m);
        // The cap reuses the three upper corners of the mountain, so both share the same slopes,
        // and its lower edge zigzags between 60 and 80 units below the peak. Clipping to m keeps
        // the snow on its own mountain.
        canvas.FillNew(Shapes::Polygon({{p.x - 40, p.y + 50},
                                        p,
                                        {p.x + 50, p.y + 60},
                                        {p.x + 30, p.y + 78},
                                        {p.x + 8, p.y + 62},
                                        {p.x - 14, p.y + 80}}),
                       "#f1f5f9", Layer::Color, {m});
    }
    canvas.FillNew(Shapes::Below([](double x) { return 290 + 8 * std::sin(x / 50); }, 0, 500, 500),
                   "#52796f");
    // The lake with a few ripples.
    const int lake = canvas.FillNew(Shapes::Ellipse({250, 380}, 260, 70), "#4ea8de");
    // A ripple may be 50 units to either side of its centre and can reach past the narrowing ends
    // of the lake, so it is clipped to the lake paint.
    for (int i = 0; i < 6; ++i) {
        const double x = random.Range(80, 420);
        const double y = random.Range(345, 420);
        canvas.FillNew(Shapes::Ellipse({x, y}, random.Range(28, 50), 5.5), "#90e0ef", Layer::Color, {lake});
    }
    canvas.FillNew(Shapes::Below([](double x) { return 440 + 10 * std::sin(x / 40); }, 0, 500, 500),
                   "#84a98c");
    canvas.FillNew(Shapes::Below([](double x) { return 470 + 6 * std::cos(x / 25); }, 0, 500, 500),
                   "#52796f");
    // The trees stand 70 apart with up to 10 of jitter each way, so neighbouring feet keep at
    // least 50 between them. Their feet lie at y 312 to 324, below the shore's edge, and they come
    // after the lake so that the water cannot cover them.
    for (int i = 0; i < 7; ++i) {
        const double x = 30 + i * 70 + random.Range(-10, 10);
        PineTree(canvas, {x, 318 + random.Range(-6, 6)}, random.Range(70, 95), i % 2 ? "#2f3e46" : "#354f52",
                 "#5e503f");
    }
    // This shadow is far wider than the one on the hills, enough to read as a dark flank. The snow
    // caps are not in the list because they are separate paints.
    SideShadow(canvas, mountains, 26);
    AddRimLight(canvas, {}, 2.0, 1.5);
    FrameWith(canvas, RoundWindow(), "#f2f5f7");
    return LandscapeStyle();
}

PictureStyle PaintSailboat(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#90e0ef", "#ade8f4", "#caf0f8", "#e0f7fb"}, 0, 300);
    // Ten rays, 36 degrees apart, go once round the sun. They start 50 units from its centre,
    // which leaves a gap of 4 to the disc of radius 46 painted next.
    for (int i = 0; i < 10; ++i) {
        canvas.FillNew(Shapes::Petal(Polar({400, 90}, 50, i * kPi / 5), 26, 16, i * kPi / 5, 0.2), "#ffe29a");
    }
    canvas.FillNew(Shapes::Circle({400, 90}, 46), "#ffd166");
    canvas.FillNew(Shapes::Circle({400, 90}, 30), "#ffe29a");
    Cloud(canvas, {120, 80}, 56, "#f8fdff");
    Cloud(canvas, {270, 150}, 40, "#f1fbfe");
    // An island with a palm tree on the horizon.
    canvas.FillNew(Shapes::Ellipse({90, 300}, 90, 26), "#e9c46a");
    canvas.FillNew(Shapes::Band(Shapes::Bezier({90, 290}, {96, 250}, {104, 220}, {118, 190}, 20), 9),
                   "#7f5539");
    // The fronds fan out from -2.94 to -0.14 radians in steps of 0.7, which is nearly half a turn.
    // A sixth one would pass zero and leave that half.
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi + 0.2 + i * 0.7;
        canvas.FillNew(Shapes::Petal({118, 190}, 58, 20, a, 0.2), i % 2 ? "#2a9d8f" : "#40916c");
    }
    const Colors sea = {"#0096c7", "#0077b6", "#00b4d8", "#0077b6", "#023e8a", "#03045e"};
    // The wave edges start around 300 and follow 34 apart, each swinging by 6. The first lies
    // between 294 and 306 and cuts the island, centred at y 300, near its middle, so the sea has
    // to be painted after the island.
    for (std::size_t k = 0; k < sea.size(); ++k) {
        const double base = 300 + 34.0 * static_cast<double>(k);
        const double phase = random.Range(0, 6.28);
        canvas.FillNew(
            Shapes::Below([=](double x) { return base + 6 * std::sin(x / 22 + phase); }, 0, 500, 500),
            sea[k]);
    }
    // The glints start at y 320 and are 5.5 high on each side of their centre, so their tops stay
    // at 314.5 or lower, under the first wave's deepest point at 306. Both boats come later and
    // cover any glint in their way.
    for (int i = 0; i < 14; ++i) {
        const double y = random.Range(320, 480);
        canvas.FillNew(Shapes::Ellipse({random.Range(30, 470), y}, random.Range(18, 34), 5.5), "#caf0f8");
    }
    // A far boat on the horizon.
    canvas.FillNew(Shapes::Polygon({{420, 296}, {466, 296}, {458, 306}, {428, 306}}), "#6f4e37");
    canvas.FillNew(Shapes::Polygon({{442, 250}, {442, 294}, {420, 294}}), "#fefae0");
    canvas.FillNew(Shapes::Polygon({{446, 256}, {446, 294}, {466, 294}}), "#ffb4a2");
    // The boat.
    canvas.FillNew(Shapes::Polygon({{200, 360}, {400, 360}, {370, 400}, {230, 400}}), "#9c6644");
    // The 30.0 is needed: inside braces an int expression that is not constant may not convert to
    // double, because that would be narrowing.
    for (int i = 0; i < 4; ++i) {
        canvas.FillNew(Shapes::Circle({255 + i * 30.0, 380}, 7), "#fefae0");
    }
    canvas.FillNew(Shapes::Rect(215, 348, 170, 14), "#e76f51");
    // The foot of the mast ends at y 350, inside the deck strip that spans 348 to 362. The sails
    // stand 4 units off the mast on either side, at x 292 and 308.
    canvas.FillNew(Shapes::Rect(296, 150, 8, 200), "#6f4e37");
    canvas.FillNew(Shapes::Polygon({{292, 160}, {292, 340}, {190, 340}}), "#fefae0");
    canvas.FillNew(Shapes::Polygon({{308, 170}, {308, 340}, {395, 340}}), "#f4a261");
    canvas.FillNew(Shapes::Polygon({{304, 150}, {304, 128}, {340, 139}}), "#e63946");
    AddRimLight(canvas, {}, 2.0, 1.5);
    FrameWith(canvas, Shapes::Circle({250, 250}, 232), "#f4f8fb");
    return LandscapeStyle();
}

PictureStyle PaintNightCity(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#0d1b2a", "#1b263b", "#24344d", "#2f4a6b", "#415a77"}, 0, 330);
    // A crescent: the sky behind the moon takes back a disc of it.
    const int sky = canvas.PaintAt(400 * LabelCanvas::kScale, 88 * LabelCanvas::kScale);
    // The sky paint has to be read before this fill. The point asked for, (400, 88), is only about
    // 23 units from the moon's centre and so lies inside its radius of 46; read afterwards, it
    // would give the moon itself.
    const int moon = canvas.FillNew(Shapes::Circle({380, 100}, 46), "#fff3b0");
    // The disc reaches beyond the moon on the upper right. The clip to the moon paint stops it
    // from painting one sky colour across neighbouring bands.
    canvas.Fill(Shapes::Circle({400, 88}, 40), sky, {moon});
    for (int i = 0; i < 16; ++i) {
        const Vec2 p{random.Range(30, 470), random.Range(30, 230)};
        // The moon's radius of 46 plus the largest star radius of 13 makes 59, so a limit of 70
        // leaves at least 11 units of sky around the moon.
        if (Length(p - Vec2{380, 100}) < 70) {
            continue;
        }
        canvas.FillNew(Shapes::Star(p, random.Range(9, 13), 4.6, 4 + random.Int(0, 1), random.Range(0, 1)),
                       "#ffe066");
    }
    const Colors walls = {"#3a506b", "#5b6c8f", "#485f7a", "#6c7a99", "#2c3e57"};
    double x = 0;
    // Each building starts where the last one ended, so the row has no gaps, and the last one may
    // run past x 500. With widths of 52 to 80 this gives 7 to 10 buildings, all with their feet at
    // y 400.
    while (x < 500) {
        const double w = random.Range(52, 80);
        const double top = random.Range(170, 290);
        const std::string wall = walls[static_cast<std::size_t>(random.Int(0, 4))];
        const int building = canvas.FillNew(Shapes::Rect(x, top, w, 400 - top), wall);
        if (random.Chance(0.4)) {
            canvas.FillNew(Shapes::Polygon({{x, top}, {x + w / 2, top - 26}, {x + w, top}}),
                           Palettes::Darker(wall, 0.2));
        }
        // Windows are 13 by 17 on a grid of 22 by 30. The limit on wy keeps each window's bottom
        // edge above y 391, clear of the quay strip that starts at 392. Across, a building 60 wide
        // has starts at 10 and 32, as 32 + 14 is below 54, so it gets two columns; one 80 wide
        // gets three.
        for (double wy = top + 14; wy + 16 < 390; wy += 30) {
            for (double wx = x + 10; wx + 14 < x + w - 6; wx += 22) {
                const bool lit = random.Chance(0.55);
                canvas.FillNew(Shapes::Rect(wx, wy, 13, 17), lit ? "#ffd166" : "#1b263b", Layer::Color,
                               {building});
            }
        }
        x += w;
    }
    // The river reflects the lights.
    const int river = canvas.FillNew(Shapes::Rect(0, 400, 500, 100), "#1b263b");
    for (int i = 0; i < 12; ++i) {
        canvas.FillNew(
            Shapes::Ellipse({random.Range(30, 470), random.Range(420, 480)}, random.Range(16, 30), 4.5),
            i % 2 ? "#ffd166" : "#778da9", Layer::Color, {river});
    }
    // The quay covers y 392 to 406 and hides the seam at 400 where the walls meet the river. It
    // must come after both.
    canvas.FillNew(Shapes::Rect(0, 392, 500, 14), "#778da9");
    AddRimLight(canvas, {}, 2.0, 1.5);
    FrameWith(canvas, RoundWindow(), "#eef0f5");
    PictureStyle style = LandscapeStyle();
    style.lineColor = "#11151c";
    return style;
}

PictureStyle PaintDesert(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#ffb4a2", "#ffcdb2", "#ffe5d9", "#fff1e6"}, 0, 260);
    canvas.FillNew(Shapes::Circle({150, 150}, 84), "#ffe8a3");
    canvas.FillNew(Shapes::Circle({150, 150}, 60), "#ffd166");
    // Each streak is 45 long but moves on by only 30, so neighbours overlap across and form a
    // slanting trail. The literals with .0 keep the braced coordinates double, as narrowing from
    // int is not allowed there.
    for (int i = 0; i < 5; ++i) {
        canvas.FillNew(
            Shapes::Band(Shapes::Bezier({300.0 + i * 30, 60.0 + i * 12}, {315.0 + i * 30, 55.0 + i * 12},
                                        {330.0 + i * 30, 65.0 + i * 12}, {345.0 + i * 30, 60.0 + i * 12}, 16),
                         9),
            "#ffcad4");
    }
    // Mesas on the horizon.
    canvas.FillNew(Shapes::Polygon({{260, 260}, {290, 170}, {390, 170}, {420, 260}}), "#c1666b");
    canvas.FillNew(Shapes::Polygon({{380, 260}, {400, 205}, {470, 205}, {500, 260}}), "#b5838d");
    const Colors dunes = {"#f4a261", "#e9c46a", "#eeb065", "#d4a373", "#e76f51"};
    std::vector<int> dunePaints;
    // Edges are 48 apart and swing by 18 either way, so at least 48 - 36 = 12 units remain between
    // two neighbouring dunes for any pair of phases.
    for (std::size_t i = 0; i < dunes.size(); ++i) {
        const double base = 250 + 48.0 * static_cast<double>(i);
        const double phase = random.Range(0, 6.28);
        dunePaints.push_back(canvas.FillNew(
            Shapes::Below([=](double x) { return base + 18 * std::sin(x / 80 + phase); }, 0, 500, 500),
            dunes[i]));
    }
    for (int i = 0; i < 12; ++i) {
        const Vec2 p{random.Range(30, 470), random.Range(330, 480)};
        canvas.FillNew(Shapes::Ellipse(p, random.Range(12, 20), random.Range(8, 11)),
                       i % 2 ? "#9c6644" : "#b08968");
    }
    for (int i = 0; i < 10; ++i) {
        const Vec2 p{random.Range(40, 460), random.Range(300, 470)};
        canvas.FillNew(Shapes::Ellipse(p, 30, 4.5, random.Range(-0.2, 0.2)), "#f7d08a");
    }
    // Cacti.
    for (Vec2 base : {Vec2{110, 420}, Vec2{370, 450}, Vec2{250, 330}, Vec2{450, 320}, Vec2{40, 330}}) {
        // The y position stands for distance: the two cacti below y 400 are near, so they are
        // taller and take the first green, while the rest are 80 high.
        const double h = base.y > 400 ? 130 : 80;
        // One paint is shared by the trunk and both arms, so they merge into a single piece.
        // FillNew would give every part a paint of its own.
        const int cactus = canvas.AddPaint({base.y > 400 ? "#2a9d8f" : "#40916c", Layer::Color});
        const double w = h * 0.18;
        canvas.Fill(Shapes::RoundRect(base.x - w / 2, base.y - h, w, h, w / 2), cactus);
        canvas.Fill(Shapes::RoundRect(base.x - w * 2.2, base.y - h * 0.7, w * 0.8, h * 0.4, w * 0.4), cactus);
        // This bar joins the arm to the trunk. It ends 0.4 w left of the centre while the trunk
        // begins at 0.5 w, so they overlap by 0.1 w, about 2.3 units on a tall cactus. The right
        // arm's bar starts at the trunk's centre for the same reason.
        canvas.Fill(Shapes::Rect(base.x - w * 2.2, base.y - h * 0.42, w * 1.8, w * 0.8), cactus);
        canvas.Fill(Shapes::RoundRect(base.x + w * 1.4, base.y - h * 0.82, w * 0.8, h * 0.42, w * 0.4),
                    cactus);
        canvas.Fill(Shapes::Rect(base.x, base.y - h * 0.52, w * 2.2, w * 0.8), cactus);
        canvas.FillNew(Shapes::Circle({base.x, base.y - h - 2}, w * 0.5), "#ff70a6");
    }
    SideShadow(canvas, dunePaints, 10);
    AddRimLight(canvas, {}, 2.0, 1.5);
    FrameWith(canvas, Shapes::Circle({250, 250}, 232), "#fbf4ec");
    return LandscapeStyle();
}

PictureStyle PaintAutumnForest(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#cde7f0", "#dcedf2", "#eaf4f4"}, 0, 220);
    canvas.FillNew(Shapes::Circle({90, 80}, 40), "#fcbf49");
    canvas.FillNew(Shapes::Below([](double x) { return 210 + 20 * std::sin(x / 90); }, 0, 500, 500),
                   "#a3b18a");
    const Colors leaves = {"#d00000", "#e85d04", "#f48c06", "#ffba08", "#9d0208", "#dc2f02"};
    // Ground and trees are painted row by row, so the trees of a nearer row overlap the row
    // behind. Tree feet sit 30 units under the mean ground edge, which swings by 10, so they are
    // at least 20 units inside their own ground.
    for (int row = 0; row < 3; ++row) {
        const double y = 270 + row * 70.0;
        canvas.FillNew(
            Shapes::Below([=](double x) { return y - 20 + 10 * std::sin(x / 50 + row); }, 0, 500, 500),
            row == 0 ? "#8a9a5b" : (row == 1 ? "#606c38" : "#4a5d23"));
        // Rows start at x 30, 55 and 80, so trunks do not line up from row to row, and each row
        // holds five trees. Height grows by 25 a row to bring the front closer.
        for (double x = 30 + row * 25; x < 500; x += 95) {
            const double h = 90 + row * 25 + random.Range(-10, 10);
            RoundTree(canvas, {x + random.Range(-12, 12), y + 10}, h,
                      leaves[static_cast<std::size_t>(random.Int(0, 5))], "#6f4518");
        }
    }
    canvas.FillNew(Shapes::Band(Shapes::Bezier({200, 500}, {260, 450}, {210, 420}, {270, 380}, 40), 30),
                   "#dda15e");
    for (int i = 0; i < 10; ++i) {
        const Vec2 p{random.Range(30, 470), random.Range(440, 485)};
        canvas.FillNew(Shapes::Petal(p, 20, 11, random.Range(0, 6.28), 0.3),
                       leaves[static_cast<std::size_t>(i % 6)]);
    }
    AddRimLight(canvas, {}, 2.0, 1.5);
    FrameWith(canvas, RoundWindow(), "#f7f2ea");
    return LandscapeStyle();
}

} // namespace

// Each entry holds a name, a group, a seed and a painter. Changing a seed changes every random
// choice in that scene.
std::vector<Design> LandscapeDesigns() {
    return {
        {"land_sunset_hills", "landscape", 401, PaintSunsetHills},
        {"land_mountain_lake", "landscape", 402, PaintMountainLake},
        {"land_sailboat", "landscape", 403, PaintSailboat},
        {"land_night_city", "landscape", 404, PaintNightCity},
        {"land_desert", "landscape", 405, PaintDesert},
        {"land_autumn_forest", "landscape", 406, PaintAutumnForest},
    };
}

} // namespace picturegen
