// Everyday things: a tea cup, a hot-air balloon, a cottage, a cupcake and a lighthouse.
#include "Design.h"
#include "Palettes.h"
#include "Shapes.h"

namespace picturegen {

namespace {

PictureStyle ObjectStyle() {
    PictureStyle style;
    style.lineColor = "#3a3236";
    style.lineWidth = 1.5;
    return style;
}

// Lays dots in rows, with odd rows moved by half a step, and clips them to the paint onto. The end
// limits are exclusive and apply to dot centres: x from 150 to 360 with step 40 gives 150 to 350
// in even rows and 170 to 330 in odd ones. step must be positive, or the loops never end.
void Polka(LabelCanvas& canvas, int onto, double x0, double y0, double x1, double y1, double step,
           double radius, const std::string& color) {
    int row = 0;
    for (double y = y0; y < y1; y += step, ++row) {
        for (double x = x0 + (row % 2) * step * 0.5; x < x1; x += step) {
            canvas.FillNew(Shapes::Circle({x, y}, radius), color, Layer::Color, {onto});
        }
    }
}

PictureStyle PaintTeaCup(LabelCanvas& canvas, Random& random) {
    // A checked table cloth and a plate with a cup.
    const int cloth = canvas.FillNew(Shapes::Rect(0, 330, 500, 170), "#f28482");
    for (int i = 0; i < 10; ++i) {
        canvas.FillNew(Shapes::Rect(i * 50.0 + 12, 330, 26, 170), "#f5cac3", Layer::Color, {cloth});
    }
    canvas.FillNew(Shapes::Ellipse({250, 390}, 190, 50), "#84a59d");
    canvas.FillNew(Shapes::Ellipse({250, 385}, 140, 32), "#f7ede2");
    const int cup = canvas.AddPaint({"#f6bd60", Layer::Color});
    canvas.Fill(Shapes::Polygon({{130, 200}, {370, 200}, {345, 330}, {320, 370}, {180, 370}, {155, 330}}),
                cup);
    canvas.FillNew(Shapes::Circle({385, 262}, 48), "#f6bd60");
    // The hole in the handle goes on the background layer, in the same colour that the frame gets
    // below, so it reads as an opening and not as a disc.
    canvas.FillNew(Shapes::Circle({385, 262}, 28), "#fbf7f0", Layer::Bg);
    Polka(canvas, cup, 150, 240, 360, 370, 40, 9, "#f7ede2");
    canvas.FillNew(Shapes::Rect(130, 225, 240, 16), "#f28482", Layer::Color, {cup});
    // The half width of 120 matches the cup's top edge, x = 130 to 370, so the ellipse closes the
    // cup exactly at its corners.
    canvas.FillNew(Shapes::Ellipse({250, 200}, 120, 22), "#bc6c25");
    canvas.FillNew(Shapes::Ellipse({250, 202}, 100, 14), "#a0522d");
    // Steam and a spoon.
    for (int i = 0; i < 3; ++i) {
        const double x = 200 + i * 50.0;
        canvas.FillNew(Shapes::Band(Shapes::Bezier({x, 170}, {x - 25, 140}, {x + 25, 110}, {x, 70}, 30), 12),
                       "#e5e5e5");
    }
    canvas.FillNew(Shapes::Band({{60, 460}, {190, 430}}, 12), "#adb5bd");
    canvas.FillNew(Shapes::Ellipse({205, 427}, 22, 13, -0.23), "#ced4da");
    // Biscuits.
    for (Vec2 p : {Vec2{400, 440}, Vec2{450, 470}}) {
        canvas.FillNew(Shapes::Circle(p, 34), "#dda15e");
        for (int k = 0; k < 5; ++k) {
            // Five steps of 1.25 come to 6.25, just under a full turn. Even with the random shift,
            // neighbours stay at least 0.95 apart in angle, about 16 units at this radius, so
            // chips of radius 5 do not touch.
            canvas.FillNew(Shapes::Circle(Polar(p, 18, k * 1.25 + random.Range(0, 0.3)), 5), "#7f5539");
        }
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    FrameWith(canvas, Shapes::RoundRect(16, 16, 468, 468, 40), "#fbf7f0");
    return ObjectStyle();
}

PictureStyle PaintBalloon(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#a2d2ff", "#b9dcff", "#cde6ff", "#e0efff"}, 0, 500);
    Cloud(canvas, {100, 380}, 60, "#f8fbff");
    Cloud(canvas, {400, 120}, 50, "#f8fbff");
    Cloud(canvas, {420, 420}, 40, "#f2f7ff");
    const Vec2 c{250, 190};
    // The black does not show in the end, as the gores cover the whole envelope. This paint serves
    // as the shape that they are clipped to.
    const int envelope = canvas.AddPaint({"#000000", Layer::Color});
    canvas.Fill(Shapes::Radial(c,
                               [](double a) {
                                   // s is positive below the centre, since y grows downwards. The
                                   // top half is a plain circle of radius 150, while the bottom is
                                   // drawn in to 97.5.
                                   const double s = std::sin(a);
                                   return 150 * (s > 0 ? 1.0 - 0.35 * s * s : 1.0);
                               }),
                envelope);
    const Colors gores = {"#e63946", "#ffb703", "#2a9d8f", "#fb8500", "#8338ec", "#f1faee"};
    std::vector<int> gorePaints;
    for (int i = 0; i < 10; ++i) {
        const double x0 = 100 + i * 30.0;
        // Curved gores, each cut in an upper and a lower panel.
        auto curve = [=](double x, double y) {
            // Bulges the vertical edges outwards, most at mid height: x = 100 becomes 62.5 at y =
            // 190 and is back at 100 at y = 40. The middle line x = 250 stays straight.
            return x + (x - 250) * 0.25 * std::cos((y - 190) / 150.0 * kPi / 2);
        };
        for (int half = 0; half < 2; ++half) {
            Contour g;
            // Sixteen steps of 10 take the upper panel from y = 30 to 190 and the lower one from
            // 190 to 350, so they meet without a gap.
            const double top = half == 0 ? 30 : 190;
            for (int k = 0; k <= 16; ++k) {
                const double y = top + k * 10.0;
                g.push_back({curve(x0, y), y});
            }
            // The right edge is walked back upwards, so the points go round the panel and the
            // outline does not cross itself. It is also the left edge of the next gore.
            for (int k = 16; k >= 0; --k) {
                const double y = top + k * 10.0;
                g.push_back({curve(x0 + 30, y), y});
            }
            // Moving the lower half on by three of six colours keeps it different from the panel
            // above: gore 0 takes colours 0 and 3, gore 5 takes 5 and 2.
            gorePaints.push_back(canvas.FillNew(Shapes::Polygon(g),
                                                gores[static_cast<std::size_t>((i + half * 3) % 6)],
                                                Layer::Color, {envelope}));
        }
    }
    // By now the gores lie over the envelope, so the clip lists their paints and not the
    // envelope's. The belt hides the seam at y = 190.
    canvas.FillNew(Shapes::Band({{90, 190}, {410, 190}}, 16), "#023047", Layer::Color, gorePaints);
    for (int side : {-1, 1}) {
        // The ropes end at y = 390, below the basket's top at 385, so the basket painted next
        // covers their ends.
        canvas.FillNew(Shapes::Band({{250 + side * 62.0, 300}, {250 + side * 32.0, 390}}, 9), "#6c584c");
    }
    canvas.FillNew(Shapes::RoundRect(210, 300, 80, 14, 6), "#bc6c25");
    canvas.FillNew(Shapes::RoundRect(212, 385, 76, 60, 8), "#a0522d");
    canvas.FillNew(Shapes::Rect(212, 400, 76, 12), "#dda15e");
    canvas.FillNew(Shapes::Rect(212, 424, 76, 12), "#dda15e");
    // Two balloons far away.
    for (Vec2 p : {Vec2{90, 110}, Vec2{410, 300}}) {
        canvas.FillNew(Shapes::Circle(p, 26), "#ff8fab");
        canvas.FillNew(Shapes::Ellipse(p, 10, 26), "#ffc8dd");
        canvas.FillNew(Shapes::Rect(p.x - 7, p.y + 34, 14, 12), "#a0522d");
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    FrameWith(canvas, Shapes::RoundRect(16, 16, 468, 468, 40), "#f3f7fb");
    return ObjectStyle();
}

PictureStyle PaintCottage(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#bee9e8", "#cae9ff", "#dff3f1"}, 0, 330);
    canvas.FillNew(Shapes::Circle({410, 80}, 40), "#ffd166");
    Cloud(canvas, {110, 90}, 50, "#f7fbff");
    canvas.FillNew(Shapes::Below([](double x) { return 330 + 12 * std::sin(x / 60); }, 0, 500, 500),
                   "#95d5b2");
    canvas.FillNew(Shapes::Below([](double x) { return 420 + 8 * std::sin(x / 40); }, 0, 500, 500),
                   "#74c69d");
    const int wall = canvas.FillNew(Shapes::Rect(130, 220, 240, 170), "#f4e285");
    // Bricks on the wall, the roof in tiles.
    for (int row = 0; row < 6; ++row) {
        for (int k = 0; k < 7; ++k) {
            // Starts 20 left of the wall in even rows and flush with it in odd ones, which gives a
            // running bond. Seven bricks then pass the right edge at x = 370, and the clip cuts
            // both sides.
            const double x = 130 + k * 40.0 + (row % 2) * 20 - 20;
            canvas.FillNew(Shapes::Rect(x, 222.0 + row * 28, 38, 26), row % 2 ? "#f4e285" : "#f2d57e",
                           Layer::Color, {wall});
        }
    }
    const int roof = canvas.FillNew(Shapes::Polygon({{105, 225}, {250, 110}, {395, 225}}), "#bc4749");
    for (int row = 0; row < 4; ++row) {
        const double y = 130 + row * 25.0;
        canvas.FillNew(Shapes::Rect(0, y, 500, 12), "#a7383a", Layer::Color, {roof});
    }
    canvas.FillNew(Shapes::Rect(310, 120, 30, 60), "#6c584c");
    canvas.FillNew(Shapes::RoundRect(220, 290, 60, 100, 26), "#7f5539");
    canvas.FillNew(Shapes::Circle({266, 342}, 5), "#ffd166");
    for (double x : {150.0, 300.0}) {
        canvas.FillNew(Shapes::Rect(x, 260, 52, 48), "#a2d2ff");
        canvas.FillNew(Shapes::Rect(x + 23, 260, 6, 48), "#f1faee");
        canvas.FillNew(Shapes::Rect(x - 4, 306, 60, 9), "#6c584c");
    }
    // Smoke puffs and a fence with flowers.
    for (int i = 0; i < 3; ++i) {
        canvas.FillNew(Shapes::Circle({330.0 + i * 18, 100.0 - i * 26}, 12.0 + i * 4), "#e9ecef");
    }
    for (int i = 0; i < 12; ++i) {
        const double x = 10 + i * 42.0;
        // Leaves the way to the door free: the posts at 220 and 262 drop out, and the gap runs
        // from 198 to 304 around a door from 220 to 280.
        if (x > 200 && x < 290) {
            continue;
        }
        canvas.FillNew(Shapes::Polygon({{x, 440}, {x, 395}, {x + 10, 383}, {x + 20, 395}, {x + 20, 440}}),
                       "#f8f9fa");
    }
    for (int i = 0; i < 14; ++i) {
        const Vec2 p{random.Range(20, 480), random.Range(450, 488)};
        canvas.FillNew(Shapes::Star(p, 11, 6, 5, 0.3), i % 2 ? "#ff8fab" : "#cdb4db");
        canvas.FillNew(Shapes::Circle(p, 4.5), "#ffd166");
    }
    RoundTree(canvas, {60, 340}, 150, "#40916c", "#7f5539");
    RoundTree(canvas, {445, 345}, 120, "#52b788", "#7f5539");
    AddRimLight(canvas, {}, 2.5, 1.8);
    FrameWith(canvas, Shapes::RoundRect(16, 16, 468, 468, 40), "#f6f4ee");
    return ObjectStyle();
}

PictureStyle PaintCupcake(LabelCanvas& canvas, Random& random) {
    // Runs first, while the canvas is still bare, so paint 0 stands for the empty ground and the
    // cake later covers the dots behind it.
    Polka(canvas, 0, 25, 25, 500, 500, 70, 16, "#ffe5ec");
    const int wrapper =
        canvas.FillNew(Shapes::Polygon({{140, 300}, {360, 300}, {330, 470}, {170, 470}}), "#ff8fab");
    for (int i = 0; i < 6; ++i) {
        const double x = 158 + i * 36.0;
        // Each pleat keeps its width of 18 but shifts towards x = 250 at the bottom, to follow the
        // taper. The first goes from 158 to 176 at the top and from about 169 to 187 at the
        // bottom.
        canvas.FillNew(
            Shapes::Polygon(
                {{x, 300}, {x + 18, 300}, {x + 12 - (x - 250) * 0.12 + 6, 470}, {x - (x - 250) * 0.12, 470}}),
            "#fb6f92", Layer::Color, {wrapper});
    }
    // Frosting: three stacked swirls.
    const Colors cream = {"#fdf0d5", "#f8e1c0", "#fce6c9"};
    // The tiers go from the bottom up, each overlapping the one below by 15 in height. This one
    // also covers the wrapper's top edge at y = 300.
    canvas.FillNew(Shapes::RoundRect(120, 250, 260, 70, 35), cream[0]);
    canvas.FillNew(Shapes::RoundRect(150, 195, 200, 70, 35), cream[1]);
    canvas.FillNew(Shapes::RoundRect(185, 145, 130, 65, 32), cream[2]);
    canvas.FillNew(Shapes::Drop({250, 150}, 60, 60, -kPi / 2), cream[0]);
    canvas.FillNew(Shapes::Circle({250, 88}, 28), "#d62828");
    canvas.FillNew(Shapes::Band(Shapes::Bezier({250, 62}, {255, 40}, {265, 30}, {282, 22}, 16), 9),
                   "#6a994e");
    const Colors sprinkles = {"#00b4d8", "#ffb703", "#8338ec", "#06d6a0", "#ef476f"};
    for (int i = 0; i < 22; ++i) {
        const Vec2 p{random.Range(140, 360), random.Range(160, 310)};
        // Clips the sprinkle to whatever paint lies under its centre, so it does not straddle two
        // tiers. PaintAt is asked in a grid four times finer than the shapes' units: the point
        // (200, 220) is looked up at (800, 880).
        canvas.FillNew(Shapes::RoundRect(p.x - 9, p.y - 4.5, 18, 9, 4.5),
                       sprinkles[static_cast<std::size_t>(i % 5)], Layer::Swatches,
                       {canvas.PaintAt(static_cast<int>(p.x * 4), static_cast<int>(p.y * 4))});
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    return ObjectStyle();
}

PictureStyle PaintLighthouse(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#ffcdb2", "#ffb4a2", "#e5989b", "#b5838d", "#6d6875"}, 0, 330);
    canvas.FillNew(Shapes::Circle({110, 250}, 50), "#ffe8d6");
    for (int i = 0; i < 2; ++i) {
        // Both beams start at (280, 130), where the lamp room is painted later and covers their
        // tips.
        canvas.FillNew(Shapes::Polygon({{280, 130}, {500, 60.0 + i * 140}, {500, 100.0 + i * 140}}),
                       "#fff1c1");
    }
    const Colors sea = {"#457b9d", "#1d3557", "#3d5a80", "#293241"};
    for (std::size_t k = 0; k < sea.size(); ++k) {
        // Each wave fills down to y = 500 and the next starts 42 lower, so they have to be painted
        // from the far one to the near one.
        const double base = 330 + 42.0 * static_cast<double>(k);
        // Drawn once per wave, outside the lambda. A new value for each x would tear the curve
        // apart.
        const double phase = random.Range(0, 6.28);
        canvas.FillNew(
            Shapes::Below([=](double x) { return base + 6 * std::sin(x / 25 + phase); }, 0, 500, 500),
            sea[k]);
    }
    // Rocks, then the tower in red and white bands.
    canvas.FillNew(Shapes::Ellipse({300, 420}, 150, 50), "#6c757d");
    canvas.FillNew(Shapes::Ellipse({220, 430}, 90, 40), "#495057");
    canvas.FillNew(Shapes::Ellipse({400, 440}, 70, 30), "#adb5bd");
    const int tower =
        canvas.FillNew(Shapes::Polygon({{240, 160}, {320, 160}, {345, 400}, {215, 400}}), "#e63946");
    for (int i = 0; i < 3; ++i) {
        // Bands 35 high at a pitch of 70 leave equal red stripes between them. They are wider than
        // the tower, and the clip gives them its slanted sides.
        canvas.FillNew(Shapes::Rect(200, 200.0 + i * 70, 160, 35), "#f8f4ec", Layer::Color, {tower});
    }
    canvas.FillNew(Shapes::RoundRect(260, 300, 40, 60, 18), "#6c584c");
    canvas.FillNew(Shapes::Rect(228, 148, 104, 16), "#343a40");
    canvas.FillNew(Shapes::Rect(245, 105, 70, 44), "#ffe066");
    canvas.FillNew(Shapes::Rect(277, 105, 6, 44), "#343a40");
    canvas.FillNew(Shapes::Polygon({{236, 106}, {280, 70}, {324, 106}}), "#e63946");
    for (int i = 0; i < 8; ++i) {
        canvas.FillNew(
            Shapes::Ellipse({random.Range(30, 470), random.Range(345, 480)}, random.Range(16, 30), 5),
            "#a8dadc");
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    FrameWith(canvas, Shapes::Circle({250, 250}, 232), "#f7f1ee");
    return ObjectStyle();
}

} // namespace

std::vector<Design> ObjectDesigns() {
    return {
        {"obj_tea_cup", "object", 601, PaintTeaCup},
        {"obj_hot_air_balloon", "object", 602, PaintBalloon},
        {"obj_cottage", "object", 603, PaintCottage},
        {"obj_cupcake", "object", 604, PaintCupcake},
        {"obj_lighthouse", "object", 605, PaintLighthouse},
    };
}

} // namespace picturegen
