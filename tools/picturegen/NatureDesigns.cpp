// Flowers and animals: a sunflower, tulips, a flower wreath, a cat, a tropical fish, an
// owl and a turtle.
#include "Design.h"
#include "Palettes.h"
#include "Shapes.h"

namespace picturegen {

namespace {

// All seven painters return this style, so a change here shows in each of their pictures.
PictureStyle NatureStyle() {
    PictureStyle style;
    style.lineColor = "#3b3038";
    style.lineWidth = 1.5;
    return style;
}

// Scatters discs as a backdrop, so it runs before the motif. Colours go round by remainder: with
// four of them, disc 4 takes colour 0 again. The list must not be empty, or the remainder would
// divide by zero.
void Bokeh(LabelCanvas& canvas, Random& random, const Colors& colors, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 p{random.Range(20, 480), random.Range(20, 480)};
        canvas.FillNew(Shapes::Circle(p, random.Range(14, 34)),
                       colors[static_cast<std::size_t>(i) % colors.size()]);
    }
}

PictureStyle PaintSunflower(LabelCanvas& canvas, Random& random) {
    Bokeh(canvas, random, {"#e0f2f1", "#fff3e0", "#e8f5e9", "#fce4ec"}, 14);
    const Vec2 c{250, 210};
    canvas.FillNew(Shapes::Band({{250, 300}, {246, 400}, {252, 500}}, 18), "#588157");
    canvas.FillNew(Shapes::Petal({248, 420}, 120, 52, -0.45, 0.4), "#3a5a40");
    canvas.FillNew(Shapes::Petal({250, 380}, 110, 48, kPi + 0.5, 0.4), "#588157");
    for (int i = 0; i < 18; ++i) {
        // The half step turns the back ring by 10 degrees: its petals sit at 10, 30, 50 and show
        // between the front ones at 0, 20, 40.
        const double a = (i + 0.5) * 2 * kPi / 18;
        canvas.FillNew(Shapes::Petal(Polar(c, 60, a), 110, 44, a, 0.5), "#f4a261");
    }
    for (int i = 0; i < 18; ++i) {
        const double a = i * 2 * kPi / 18;
        canvas.FillNew(Shapes::Petal(Polar(c, 60, a), 100, 40, a, 0.5), i % 2 ? "#ffb703" : "#ffca3a");
    }
    // The petals are anchored 60 from the centre, inside this disc of radius 78, so it has to
    // follow both rings to hide their inner ends.
    canvas.FillNew(Shapes::Circle(c, 78), "#6f4518");
    canvas.FillNew(Shapes::Circle(c, 70), "#8b5e34");
    // Seeds on a golden-angle spiral.
    for (int i = 1; i < 70; ++i) {
        // The square root gives each seed an equal share of area, so the density stays even. Seed
        // 1 sits at r = 7.6 and seed 66 at about 61.7.
        const double r = 7.6 * std::sqrt(static_cast<double>(i));
        // r grows with i, so the loop can stop at the first seed past 62. That is i = 67, at about
        // 62.2, which keeps the seeds within the inner disc of radius 70.
        if (r > 62) {
            break;
        }
        // About 137.5 degrees in radians. A simple fraction of a turn would line the seeds up in
        // spokes.
        const double a = i * 2.39996;
        canvas.FillNew(Shapes::Circle(Polar(c, r, a), 5.2 + r * 0.02), i % 3 ? "#5c3d2e" : "#a47148",
                       Layer::Swatches);
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    return NatureStyle();
}

// Paints one tulip, back to front. y grows downwards, so -kPi / 2 points up. The foot of the stem
// moves against the lean: top.x = 120 with lean = -0.26 puts it at x = 151.2, nearer the middle,
// so a row of tulips gathers like a bouquet.
void Tulip(LabelCanvas& canvas, Vec2 top, double size, const std::string& color, double lean) {
    const Vec2 stemEnd{top.x - lean * 120, 470};
    canvas.FillNew(
        Shapes::Band(Shapes::Bezier(top, {top.x - lean * 20, top.y + 80}, {stemEnd.x, 380}, stemEnd, 24), 11),
        "#4f772d");
    canvas.FillNew(Shapes::Petal({stemEnd.x, 460}, 130, 44, -kPi / 2 - 0.35 + lean, 0.2), "#90a955");
    // The bloom is anchored below the stem top, 34.1 lower for size 62, so that its petals overlap
    // the end of the stem.
    const Vec2 base{top.x, top.y + size * 0.55};
    canvas.FillNew(Shapes::Drop(base, size * 1.1, size * 0.75, -kPi / 2 - 0.45),
                   Palettes::Darker(color, 0.15));
    canvas.FillNew(Shapes::Drop(base, size * 1.1, size * 0.75, -kPi / 2 + 0.45),
                   Palettes::Darker(color, 0.15));
    canvas.FillNew(Shapes::Drop(base, size * 1.2, size * 0.8, -kPi / 2), color);
    canvas.FillNew(Shapes::Ellipse({base.x, base.y - size * 0.1}, size * 0.5, size * 0.22),
                   Palettes::Darker(color, 0.3));
}

PictureStyle PaintTulips(LabelCanvas& canvas, Random& random) {
    canvas.FillNew(Shapes::Circle({250, 250}, 220), "#fdf0d5");
    canvas.FillNew(Shapes::Circle({250, 250}, 170), "#f8e1c0");
    const Colors colors = {"#e63946", "#ff8fab", "#ffb703", "#c77dff", "#f07167"};
    const double xs[] = {120, 195, 260, 330, 395};
    for (int i = 0; i < 5; ++i) {
        // Even tulips start at y = 150 and odd ones at 210, each moved by up to 10. The lean grows
        // with the distance from x = 250: 395 gives 0.29, but 260 only 0.02.
        Tulip(canvas, {xs[i], 150.0 + (i % 2) * 60 + random.Range(-10, 10)}, 62,
              colors[static_cast<std::size_t>(i)], (xs[i] - 250) / 500.0);
    }
    // A striped pot.
    const int pot =
        canvas.FillNew(Shapes::Polygon({{150, 400}, {350, 400}, {325, 495}, {175, 495}}), "#bc6c25");
    for (int i = 0; i < 3; ++i) {
        // The stripes are wider than the pot, from x = 100 to 400, and the clip to its paint cuts
        // them to the slanted sides.
        canvas.FillNew(Shapes::Rect(100, 418.0 + i * 26, 300, 10), "#dda15e", Layer::Color, {pot});
    }
    canvas.FillNew(Shapes::RoundRect(138, 388, 224, 24, 8), "#99582a");
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        canvas.FillNew(Shapes::Circle(Polar({250, 250}, 236, a + 0.4), 9), "#ffb4a2");
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    return NatureStyle();
}

// Petals sit at 0.55 r with radius 0.48 r, so neighbours overlap. For r = 34 they leave a hole of
// about 2.4 around the centre, which the heart of radius 10.9 closes. The whole flower reaches
// 1.03 r, slightly more than the radius passed in.
void SmallFlower(LabelCanvas& canvas, Vec2 c, double r, const std::string& petals, const std::string& heart,
                 double turn) {
    for (int i = 0; i < 5; ++i) {
        const double a = turn + i * 2 * kPi / 5;
        canvas.FillNew(Shapes::Circle(Polar(c, r * 0.55, a), r * 0.48), petals);
    }
    canvas.FillNew(Shapes::Circle(c, r * 0.32), heart);
}

PictureStyle PaintWreath(LabelCanvas& canvas, Random&) {
    const Vec2 c{250, 250};
    const Colors leaves = {"#52b788", "#40916c", "#74c69d", "#2d6a4f"};
    const Colors petals = {"#ff8fab", "#ffb3c6", "#fb6f92", "#ffc6ff", "#bdb2ff", "#ffd6a5"};
    for (int i = 0; i < 28; ++i) {
        const double a = i * 2 * kPi / 28;
        // Even leaves sit on radius 157 and odd ones on 193. Both follow the tangent a + kPi / 2,
        // tilted by 0.5 in opposite directions, so the two rows lean towards each other.
        const Vec2 p = Polar(c, 175 + (i % 2 ? 18 : -18), a);
        canvas.FillNew(Shapes::Petal(p, 58, 26, a + kPi / 2 + (i % 2 ? 0.5 : -0.5), 0.3),
                       leaves[static_cast<std::size_t>(i % 4)]);
    }
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * kPi / 10 + 0.2;
        // Using a as the turn points the first petal of each flower away from the centre of the
        // wreath.
        SmallFlower(canvas, Polar(c, 175, a), 34, petals[static_cast<std::size_t>(i % 6)], "#ffd166", a);
    }
    for (int i = 0; i < 10; ++i) {
        // Half a step on from the flowers. The 0.2 must match the offset above, or the berries
        // drift out of the gaps onto the blooms.
        const double a = (i + 0.5) * 2 * kPi / 10 + 0.2;
        canvas.FillNew(Shapes::Circle(Polar(c, 150, a), 10), "#e63946");
        canvas.FillNew(Shapes::Circle(Polar(c, 202, a), 9), "#f4a261");
    }
    // A heart in the middle.
    canvas.FillNew(Shapes::Heart({250, 255}, 150), "#ffccd5");
    canvas.FillNew(Shapes::Heart({250, 255}, 96), "#ff8fa3");
    canvas.FillNew(Shapes::Heart({250, 255}, 48), "#c9184a");
    AddRimLight(canvas, {}, 2.5, 1.8);
    return NatureStyle();
}

PictureStyle PaintCat(LabelCanvas& canvas, Random&) {
    // A window behind, a cushion below.
    canvas.FillNew(Shapes::RoundRect(60, 40, 380, 300, 20), "#bde0fe");
    canvas.FillNew(Shapes::Rect(60, 186, 380, 12), "#f1e3d3");
    canvas.FillNew(Shapes::Rect(244, 40, 12, 300), "#f1e3d3");
    Cloud(canvas, {140, 100}, 40, "#f1f8ff");
    Cloud(canvas, {360, 250}, 34, "#f1f8ff");
    canvas.FillNew(Shapes::RoundRect(40, 330, 420, 40, 14), "#cdb4db");
    canvas.FillNew(Shapes::Ellipse({250, 440}, 200, 52), "#ffafcc");
    canvas.FillNew(Shapes::Ellipse({250, 430}, 160, 30), "#ffc8dd");
    const std::string fur = "#f4a261";
    // Body and head share a colour but not a paint, because the markings below are clipped to one
    // or the other and must not spill across.
    const int body = canvas.AddPaint({fur, Layer::Color});
    canvas.Fill(Shapes::Ellipse({250, 335}, 105, 105), body);
    canvas.FillNew(Shapes::Band(Shapes::Bezier({330, 400}, {420, 400}, {430, 320}, {395, 270}, 40), 22), fur);
    // One paint covers the circle and both ears. The head follows the body because they overlap
    // between y = 230 and 285, where the chin has to stay in front.
    const int head = canvas.AddPaint({fur, Layer::Color});
    canvas.Fill(Shapes::Circle({250, 205}, 80), head);
    canvas.Fill(Shapes::Polygon({{180, 175}, {186, 100}, {232, 136}}), head);
    canvas.Fill(Shapes::Polygon({{320, 175}, {314, 100}, {268, 136}}), head);
    canvas.FillNew(Shapes::Polygon({{192, 158}, {195, 118}, {220, 138}}), "#ffafcc");
    canvas.FillNew(Shapes::Polygon({{308, 158}, {305, 118}, {280, 138}}), "#ffafcc");
    // Stripes, only on the fur.
    for (int i = 0; i < 4; ++i) {
        canvas.FillNew(Shapes::Petal({140.0, 290.0 + i * 34}, 70, 16, 0.1, 0.1), "#e76f51", Layer::Color,
                       {body});
        // Mirror of the left stripe about x = 250: 140 becomes 360 and the angle 0.1 becomes kPi -
        // 0.1.
        canvas.FillNew(Shapes::Petal({360.0, 290.0 + i * 34}, 70, 16, kPi - 0.1, 0.1), "#e76f51",
                       Layer::Color, {body});
    }
    canvas.FillNew(Shapes::Petal({250, 126}, 40, 16, kPi / 2, 0.1), "#e76f51", Layer::Color, {head});
    canvas.FillNew(Shapes::Ellipse({250, 350}, 52, 70), "#fde2c4", Layer::Color, {body});
    canvas.FillNew(Shapes::Ellipse({250, 232}, 42, 30), "#fde2c4", Layer::Color, {head});
    for (int side : {-1, 1}) {
        canvas.FillNew(Shapes::Ellipse({250 + side * 32.0, 195}, 16, 19), "#2a9d8f");
        canvas.FillNew(Shapes::Ellipse({250 + side * 32.0, 197}, 6, 13), "#264653");
        canvas.FillNew(Shapes::Ellipse({215 + (side + 1) * 35.0, 425}, 24, 16), "#fde2c4");
    }
    canvas.FillNew(Shapes::Polygon({{240, 220}, {260, 220}, {250, 232}}), "#e5989b");
    AddRimLight(canvas, {}, 2.5, 1.8);
    return NatureStyle();
}

PictureStyle PaintFish(LabelCanvas& canvas, Random& random) {
    const Colors water = {"#caf0f8", "#ade8f4", "#90e0ef", "#48cae4", "#00b4d8"};
    SkyBands(canvas, random, water, 20, 480);
    for (int i = 0; i < 5; ++i) {
        const double x = 40 + i * 100 + random.Range(-15, 15);
        const int weed = canvas.AddPaint({i % 2 ? "#52b788" : "#2d6a4f", Layer::Color});
        // The roots at y = 480 lie below the sand line, which waves between 445 and 465, so the
        // sand painted next hides them.
        canvas.Fill(Shapes::Band(Shapes::Bezier({x, 480}, {x - 30, 420}, {x + 30, 380},
                                                {x - 5, 300 + random.Range(0, 40)}, 30),
                                 14),
                    weed);
    }
    canvas.FillNew(Shapes::Below([](double x) { return 455 + 10 * std::sin(x / 30); }, 0, 500, 500),
                   "#e9c46a");
    const Vec2 c{235, 240};
    // The tail's tip at x = 350 lies under the body, which reaches 235 + 130 = 365, so the tail
    // must be painted first.
    canvas.FillNew(Shapes::Polygon({{350, 240}, {450, 170}, {430, 240}, {450, 310}}), "#f77f00");
    canvas.FillNew(Shapes::Petal({225, 205}, 85, 56, -kPi / 2 + 0.7, 0.6), "#fcbf49");
    canvas.FillNew(Shapes::Petal({225, 275}, 75, 48, kPi / 2 - 0.7, 0.6), "#fcbf49");
    // A small friend behind.
    canvas.FillNew(Shapes::Polygon({{420, 380}, {455, 360}, {450, 380}, {455, 400}}), "#4361ee");
    canvas.FillNew(Shapes::Ellipse({395, 380}, 32, 18), "#4895ef");
    canvas.FillNew(Shapes::Circle({378, 376}, 5), "#03045e");
    const int body = canvas.AddPaint({"#f77f00", Layer::Color});
    // The outline is a radius for each angle. Towards the tail, at a = 0, it is 130; straight up
    // or down it is 130 * 0.72 / sqrt(2.2), about 63.
    canvas.Fill(Shapes::Radial(c,
                               [](double a) {
                                   const double x = std::cos(a);
                                   return 130 * (0.72 + 0.28 * x) /
                                          std::sqrt(1 + 1.2 * std::sin(a) * std::sin(a));
                               }),
                body);
    for (int i = 0; i < 3; ++i) {
        const double x = 160 + i * 70.0;
        canvas.FillNew(Shapes::Band(Shapes::Bezier({x, 120}, {x + 20, 200}, {x - 20, 280}, {x, 360}, 30), 24),
                       "#fdfcdc", Layer::Color, {body});
    }
    canvas.FillNew(Shapes::Circle({150, 220}, 20), "#fdfcdc");
    canvas.FillNew(Shapes::Circle({150, 220}, 11), "#003049");
    canvas.FillNew(Shapes::Petal({260, 250}, 50, 26, kPi / 2 + 0.8, 0.3), "#d62828");
    for (int i = 0; i < 9; ++i) {
        canvas.FillNew(Shapes::Circle({random.Range(60, 160), random.Range(40, 180)}, random.Range(6, 14)),
                       "#e0fbfc");
    }
    for (int i = 0; i < 9; ++i) {
        canvas.FillNew(
            Shapes::Ellipse({random.Range(40, 460), random.Range(468, 490)}, random.Range(10, 16), 8),
            i % 2 ? "#bc6c25" : "#dda15e");
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    FrameWith(canvas, Shapes::Circle({250, 250}, 232), "#f2fbfd");
    return NatureStyle();
}

PictureStyle PaintOwl(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#22223b", "#2b2d4f", "#4a4e69", "#5c5f80"}, 0, 500);
    canvas.FillNew(Shapes::Circle({380, 110}, 60), "#f2e9e4");
    for (int i = 0; i < 10; ++i) {
        canvas.FillNew(Shapes::Star({random.Range(30, 470), random.Range(30, 220)}, 10, 4.5, 4, 0.2),
                       "#f6e05e");
    }
    canvas.FillNew(Shapes::Band({{0, 410}, {200, 400}, {500, 420}}, 26), "#7f5539");
    for (int i = 0; i < 6; ++i) {
        const double x = 40 + i * 85.0;
        canvas.FillNew(Shapes::Petal({x, 408}, 50, 24, (i % 2 ? 0.6 : -0.6) + kPi / 2, 0.3),
                       i % 2 ? "#52b788" : "#74c69d");
    }
    const int body = canvas.FillNew(Shapes::Ellipse({250, 300}, 110, 120), "#9c6644");
    // The clips form a chain: the belly is held to the body, and the feathers are held to the
    // belly through the id kept here.
    const int belly = canvas.FillNew(Shapes::Ellipse({250, 330}, 70, 85), "#ede0d4", Layer::Color, {body});
    for (int row = 0; row < 4; ++row) {
        for (int k = -2; k <= 2; ++k) {
            // Feathers of radius 15 stand 30 apart, so neighbours touch. Odd rows move by 15,
            // which puts a feather under each join: row 0 has centres from x = 190 to 310, row 1
            // from 205 to 325.
            const Vec2 p{250 + k * 30.0 + (row % 2) * 15, 280 + row * 30.0};
            canvas.FillNew(Shapes::AnnularSector(p, 0, 15, 0, kPi), row % 2 ? "#ddb892" : "#e6ccb2",
                           Layer::Color, {belly});
        }
    }
    canvas.FillNew(Shapes::Drop({160, 230}, 150, 70, kPi / 2 - 0.15), "#7f5539");
    canvas.FillNew(Shapes::Drop({340, 230}, 150, 70, kPi / 2 + 0.15), "#7f5539");
    canvas.FillNew(Shapes::Ellipse({250, 190}, 100, 72), "#9c6644");
    canvas.FillNew(Shapes::Polygon({{160, 160}, {165, 95}, {205, 135}}), "#7f5539");
    canvas.FillNew(Shapes::Polygon({{340, 160}, {335, 95}, {295, 135}}), "#7f5539");
    for (int side : {-1, 1}) {
        const Vec2 e{250 + side * 42.0, 190};
        canvas.FillNew(Shapes::Circle(e, 38), "#f2cc8f");
        canvas.FillNew(Shapes::Circle(e, 26), "#f4f1de");
        canvas.FillNew(Shapes::Circle(e, 14), "#22223b");
        canvas.FillNew(Shapes::Ellipse({250 + side * 50.0, 395}, 16, 10), "#f4a261");
    }
    canvas.FillNew(Shapes::Polygon({{240, 215}, {260, 215}, {250, 240}}), "#f4a261");
    AddRimLight(canvas, {}, 2.5, 1.8);
    FrameWith(canvas, Shapes::RoundRect(16, 16, 468, 468, 40), "#f0eef5");
    return NatureStyle();
}

PictureStyle PaintTurtle(LabelCanvas& canvas, Random& random) {
    SkyBands(canvas, random, {"#bde0fe", "#a2d2ff", "#8ecae6", "#72b8d8"}, 0, 500);
    for (int i = 0; i < 12; ++i) {
        canvas.FillNew(Shapes::Circle({random.Range(30, 470), random.Range(30, 470)}, random.Range(7, 14)),
                       "#e0fbfc");
    }
    const Vec2 c{250, 260};
    const std::string skin = "#95d5b2";
    for (double a : {-2.4, -0.74, 2.4, 0.74}) {
        // The legs are anchored 120 from the centre, within the shell's outline, so the shell has
        // to be painted after them to cover the joints.
        canvas.FillNew(Shapes::Drop(Polar(c, 120, a), 80, 56, a), skin);
    }
    canvas.FillNew(Shapes::Polygon({{240, 390}, {260, 390}, {250, 430}}), skin);
    canvas.FillNew(Shapes::Ellipse({250, 110}, 44, 52), skin);
    canvas.FillNew(Shapes::Circle({232, 100}, 8), "#1b4332");
    canvas.FillNew(Shapes::Circle({268, 100}, 8), "#1b4332");
    const int shell = canvas.FillNew(Shapes::Ellipse(c, 150, 135), "#2d6a4f");
    const double r = 34;
    // Width of a hexagon with a corner pointing up, about 58.9 here. Rows lie 1.5 * r = 51 apart
    // and odd ones move by half a width, which makes the plates interlock.
    const double w = std::sqrt(3.0) * r;
    const Colors shades = {"#52b788", "#74c69d", "#40916c", "#b7e4c7"};
    int row = 0;
    for (double y = c.y - 150; y < c.y + 150; y += 1.5 * r, ++row) {
        // The grid reaches 180 to each side and the shell only 150, so plates cover it to the edge
        // and the clip trims the rest.
        for (double x = c.x - 180 + (row % 2) * w * 0.5; x < c.x + 180; x += w) {
            // A plate is 2.5 smaller in radius than its cell, which leaves a seam of about 4.3
            // where the shell shows. Its id is kept to clip the inner hexagon. Int includes both
            // ends, so 0 to 3 must match the four shades.
            const int plate =
                canvas.FillNew(Shapes::RegularPolygon({x, y}, r - 2.5, 6, kPi / 6),
                               shades[static_cast<std::size_t>(random.Int(0, 3))], Layer::Color, {shell});
            canvas.FillNew(Shapes::RegularPolygon({x, y}, r * 0.45, 6, kPi / 6), "#d8f3dc", Layer::Color,
                           {plate});
        }
    }
    AddRimLight(canvas, {}, 2.5, 1.8);
    FrameWith(canvas, Shapes::Circle({250, 250}, 232), "#f2f8fd");
    return NatureStyle();
}

} // namespace

// The painters are local to this file, so other code reaches them through this list. Building it
// paints nothing.
std::vector<Design> NatureDesigns() {
    return {
        {"flower_sunflower", "flower", 501, PaintSunflower}, {"flower_tulips", "flower", 502, PaintTulips},
        {"flower_wreath", "flower", 503, PaintWreath},       {"animal_cat", "animal", 504, PaintCat},
        {"animal_fish", "animal", 505, PaintFish},           {"animal_owl", "animal", 506, PaintOwl},
        {"animal_turtle", "animal", 507, PaintTurtle},
    };
}

} // namespace picturegen
