/*
 * Collects the designs of all kinds into one list and holds the painting steps they share.
 * Pictures are built back to front on a canvas whose y grows downwards: a later fill covers what
 * lies under it, so the order of the calls is part of the picture. For cell pictures, ScatterSeeds
 * gives the points and CellPaints a paint for each, in the same order. Random numbers come from
 * one seeded source, so an added, dropped or moved draw changes whatever is drawn after it.
 */
#include "Design.h"

#include "Shapes.h"

#include <algorithm>

namespace picturegen {

std::vector<Design> AllDesigns() {
    std::vector<Design> all;
    for (auto list : {MandalaDesigns, GlassDesigns, MosaicDesigns, LandscapeDesigns, NatureDesigns,
                      ObjectDesigns, DetailedDesigns}) {
        for (Design& design : list()) {
            // Each function returns a fresh list that lives until its loop ends, so its designs
            // can be moved out.
            all.push_back(std::move(design));
        }
    }
    return all;
}

std::vector<Vec2> ScatterSeeds(Random& random, double x0, double y0, double x1, double y1, double spacing) {
    std::vector<Vec2> seeds;
    // Each seed moves at most 0.38 of the spacing from the middle of its grid cell, so neighbours
    // in a row stay at least 0.24 apart. Only the middle is held inside the rectangle. The spacing
    // must be above zero, or the loops do not end.
    for (double y = y0 + spacing * 0.5; y < y1; y += spacing) {
        for (double x = x0 + spacing * 0.5; x < x1; x += spacing) {
            // Braces evaluate from left to right, so x takes its random number before y.
            seeds.push_back(
                {x + random.Range(-0.38, 0.38) * spacing, y + random.Range(-0.38, 0.38) * spacing});
        }
    }
    return seeds;
}

std::vector<int> CellPaints(LabelCanvas& canvas, const std::vector<Vec2>& seeds,
                            const std::function<std::string(Vec2)>& colorOf) {
    std::vector<int> paints;
    for (const Vec2& seed : seeds) {
        paints.push_back(canvas.AddPaint({colorOf(seed), Layer::Color}));
    }
    return paints;
}

std::size_t GradientIndex(double t, std::size_t count, Random& random, double jitter) {
    // The cap at 0.999 keeps t = 1 inside the list: with 5 colours it gives 4.995, index 4. With
    // 10 colours, t = 0.5 and a jitter of 0.04 the result is 4 or 5. `count` must not be 0, as
    // there is no valid index then.
    const double jittered = std::clamp(t + random.Range(-jitter, jitter), 0.0, 0.999);
    return static_cast<std::size_t>(jittered * static_cast<double>(count));
}

void FrameWith(LabelCanvas& canvas, const Shape& window, const std::string& color) {
    // On the background layer, the frame is passed over when AddRimLight picks the paints itself.
    canvas.FillOutside(window, canvas.AddPaint({color, Layer::Bg}));
}

void SkyBands(LabelCanvas& canvas, Random& random, const Colors& colors, double top, double bottom) {
    // Four colours from 0 to 300 make bands 75 high. Each band has its own phase and a swing of 3
    // to 8, so the edges do not run parallel.
    const double step = (bottom - top) / static_cast<double>(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const double y = top + step * static_cast<double>(i);
        const double phase = random.Range(0, 2 * kPi);
        const double wave = random.Range(3, 8);
        canvas.FillNew(
            Shapes::Below([=](double x) { return y + wave * std::sin(x / 60.0 + phase); }, 0, 500, 500),
            colors[i]);
    }
}

void PineTree(LabelCanvas& canvas, Vec2 base, double height, const std::string& leaves,
              const std::string& trunk) {
    const double w = height * 0.55;
    canvas.FillNew(Shapes::Rect(base.x - height * 0.06, base.y - height * 0.22, height * 0.12, height * 0.22),
                   trunk);
    // Tiers go from the bottom up, each covering the tip of the one below. For a height of 100
    // they start 15, 40 and 65 above the base, are 42 high, and are 55, 42.9 and 30.8 wide. The
    // middle one is lighter so that the tiers stand apart.
    for (int tier = 0; tier < 3; ++tier) {
        const double bottom = base.y - height * (0.15 + tier * 0.25);
        const double tierWidth = w * (1.0 - tier * 0.22);
        canvas.FillNew(Shapes::Polygon({{base.x - tierWidth / 2, bottom},
                                        {base.x, bottom - height * 0.42},
                                        {base.x + tierWidth / 2, bottom}}),
                       tier == 1 ? Palettes::Lighter(leaves, 0.18) : leaves);
    }
}

void RoundTree(LabelCanvas& canvas, Vec2 base, double height, const std::string& leaves,
               const std::string& trunk) {
    canvas.FillNew(Shapes::Polygon({{base.x - height * 0.07, base.y},
                                    {base.x - height * 0.04, base.y - height * 0.55},
                                    {base.x + height * 0.04, base.y - height * 0.55},
                                    {base.x + height * 0.07, base.y}}),
                   trunk);
    // The crown's radius swings between 0.33 and 0.39 of the height in five lobes, so it covers
    // the top of the trunk, which ends at 0.55.
    const Vec2 crown{base.x, base.y - height * 0.62};
    canvas.FillNew(Shapes::Radial(crown, [=](double a) { return height * (0.36 + 0.03 * std::sin(5 * a)); }),
                   leaves);
}

void Cloud(LabelCanvas& canvas, Vec2 centre, double size, const std::string& color) {
    // One paint for all four shapes makes them a single cloud; FillNew would give each its own.
    const int paint = canvas.AddPaint({color, Layer::Color});
    canvas.Fill(Shapes::Circle({centre.x - size * 0.5, centre.y + size * 0.1}, size * 0.35), paint);
    canvas.Fill(Shapes::Circle({centre.x, centre.y - size * 0.1}, size * 0.5), paint);
    canvas.Fill(Shapes::Circle({centre.x + size * 0.55, centre.y + size * 0.12}, size * 0.32), paint);
    canvas.Fill(
        Shapes::RoundRect(centre.x - size * 0.85, centre.y + size * 0.05, size * 1.7, size * 0.4, size * 0.2),
        paint);
}

void AddRimLight(LabelCanvas& canvas, std::vector<int> paints, double shadowWidth, double lightWidth) {
    // The default set is gathered here, from the paints present at this moment, so the call
    // belongs after the fills that are to be shaded.
    if (paints.empty()) {
        for (std::size_t i = 0; i < canvas.Paints().size(); ++i) {
            if (canvas.Paints()[i].layer != Layer::Bg) {
                paints.push_back(static_cast<int>(i));
            }
        }
    }
    const int shadow = canvas.AddOverlay("#4a3858", 0.2, false);
    const int light = canvas.AddOverlay("#fff8e7", 0.4, true);
    // The two offsets point in opposite directions along the diagonal, which puts shadow and light
    // on opposite rims.
    canvas.OverlayRim(shadow, paints, {-shadowWidth, -shadowWidth});
    canvas.OverlayRim(light, paints, {lightWidth, lightWidth});
}

} // namespace picturegen
