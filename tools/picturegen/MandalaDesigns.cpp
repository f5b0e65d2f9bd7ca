// Mandalas: concentric rings of petals, scallops, sectors, stars and beads around a centre.
#include "Design.h"
#include "Palettes.h"
#include "Shapes.h"

namespace picturegen {

namespace {

// Builds mandalas by painting rings from the outside in, each smaller ring covering the middle of
// the one before. PaintMandala chooses the paints, the symmetry and a shuffled order of motifs,
// then works out radius, count, colours and turn for each ring and hands them to PaintRing. What
// remains in the middle becomes a small heart with a star and a disc. Every design uses the same
// painter, so the seed alone makes one differ from another.
constexpr Vec2 kCentre{250.0, 250.0};

// A new motif needs a case in PaintRing and an entry in the list in PaintMandala; without the
// entry it is never chosen.
enum class RingMotif { Petals, LayeredPetals, Scallops, Sectors, Stars, Drops, Beads };

// These are paint indices, not colours. PaintMandala keeps the three different from each other, so
// a motif stays visible on its base.
struct RingColors {
    int base;
    int first;
    int second;
};

// Fills the whole disc up to outer rather than a true ring, so calls must go from large to small.
// In return, a shape may reach inwards past inner, because the next ring or the heart covers it.
// The count must be above zero, as the angle step divides by it.
void PaintRing(LabelCanvas& canvas, Random& random, RingMotif motif, double inner, double outer, int count,
               const RingColors& colors, double turn) {
    const double step = 2.0 * kPi / count;
    canvas.Fill(Shapes::Circle(kCentre, outer), colors.base);
    const double depth = outer - inner;
    switch (motif) {
    case RingMotif::Petals:
        for (int i = 0; i < count; ++i) {
            const double a = turn + i * step;
            // Here inner * step is the arc one petal has at the inner edge. With inner 188 and 16
            // petals that is about 74, and the width becomes about 91, so petals overlap at their
            // widest instead of leaving slits.
            canvas.Fill(
                Shapes::Petal(Polar(kCentre, inner, a), depth * 0.96, inner * step * 1.15 + 6.0, a, 0.4),
                colors.first);
        }
        break;
    case RingMotif::LayeredPetals:
        // The back row is longer and turned by half a step, so its tips show between the front
        // petals. It has to be painted first.
        for (int i = 0; i < count; ++i) {
            const double a = turn + (i + 0.5) * step;
            canvas.Fill(
                Shapes::Petal(Polar(kCentre, inner, a), depth * 0.97, inner * step * 1.3 + 8.0, a, 0.6),
                colors.second);
        }
        for (int i = 0; i < count; ++i) {
            const double a = turn + i * step;
            canvas.Fill(
                Shapes::Petal(Polar(kCentre, inner, a), depth * 0.78, inner * step * 1.0 + 6.0, a, 0.3),
                colors.first);
        }
        break;
    case RingMotif::Scallops: {
        const double middle = (inner + outer) * 0.5;
        // The first limit keeps the circles inside the ring, the second ties them to their
        // spacing. For a ring from 188 to 236 with 16 circles the values are 24 and about 46, so
        // 24 wins.
        const double radius = std::min(depth * 0.5, middle * step * 0.55);
        for (int i = 0; i < count; ++i) {
            const double a = turn + i * step;
            canvas.Fill(Shapes::Circle(Polar(kCentre, middle, a), radius),
                        i % 2 == 0 ? colors.first : colors.second);
        }
        for (int i = 0; i < count; ++i) {
            const double a = turn + i * step;
            // Only circles above radius 14 get a hole, so no hole is smaller than about 6.3.
            if (radius > 14.0) {
                canvas.Fill(Shapes::Circle(Polar(kCentre, middle, a), radius * 0.45), colors.base);
            }
        }
        break;
    }
    case RingMotif::Sectors:
        for (int i = 0; i < count; ++i) {
            const double a = turn + i * step;
            // Every sector draws its own split between 45 and 55 percent of the depth, so the
            // dividing line steps up and down around the ring.
            const double split = inner + depth * random.Range(0.45, 0.55);
            canvas.Fill(Shapes::AnnularSector(kCentre, inner, split, a, a + step),
                        i % 2 == 0 ? colors.first : colors.second);
            canvas.Fill(Shapes::AnnularSector(kCentre, split, outer, a, a + step),
                        i % 2 == 0 ? colors.second : colors.base);
        }
        break;
    case RingMotif::Stars:
        canvas.Fill(Shapes::Star(kCentre, outer * 0.98, inner + depth * 0.15, count, turn), colors.first);
        // Turned by half a step, the points of the smaller star fall in the notches of the larger
        // one.
        canvas.Fill(Shapes::Star(kCentre, inner + depth * 0.62, inner, count, turn + step * 0.5),
                    colors.second);
        break;
    case RingMotif::Drops:
        for (int i = 0; i < count; ++i) {
            const double a = turn + i * step;
            canvas.Fill(Shapes::Drop(Polar(kCentre, outer - depth * 0.05, a), depth * 0.9,
                                     outer * step * 0.75, a + kPi),
                        colors.first);
            canvas.Fill(Shapes::Circle(Polar(kCentre, inner + depth * 0.22, a + step * 0.5),
                                       std::min(depth * 0.18, 9.0)),
                        colors.second);
        }
        break;
    case RingMotif::Beads: {
        const double middle = (inner + outer) * 0.5;
        // A bead's diameter is at most 0.8 of the spacing, so beads do not touch and the base
        // shows between them.
        const double radius = std::min(depth * 0.4, middle * step * 0.4);
        for (int i = 0; i < count; ++i) {
            canvas.Fill(Shapes::Circle(Polar(kCentre, middle, turn + i * step), radius), colors.first);
        }
        break;
    }
    }
}

PictureStyle PaintMandala(LabelCanvas& canvas, Random& random) {
    const Colors palette = Palettes::Shuffled(Palettes::Pick(random), random);
    std::vector<int> paints;
    for (const std::string& color : palette) {
        paints.push_back(canvas.AddPaint({color, Layer::Color}));
    }
    // A few lighter tones widen the palette without leaving its harmony.
    for (int i = 0; i < 3; ++i) {
        // The tones come from the first three colours of the shuffled palette, which must
        // therefore hold at least three.
        paints.push_back(
            canvas.AddPaint({Palettes::Lighter(palette[static_cast<std::size_t>(i)], 0.45), Layer::Color}));
    }
    // Draws again until the paint differs from both arguments; -1 stands for no restriction. It
    // would not end with fewer than three paints, but the palette and its three lighter tones give
    // more.
    auto pickOther = [&](int avoid1, int avoid2) {
        int p = paints[static_cast<std::size_t>(random.Int(0, static_cast<int>(paints.size()) - 1))];
        while (p == avoid1 || p == avoid2) {
            p = paints[static_cast<std::size_t>(random.Int(0, static_cast<int>(paints.size()) - 1))];
        }
        return p;
    };

    // Corner ornaments leave the background as the frame around the mandala.
    const int cornerOuter = pickOther(-1, -1);
    const int cornerInner = pickOther(cornerOuter, -1);
    for (Vec2 corner : {Vec2{0, 0}, Vec2{500, 0}, Vec2{0, 500}, Vec2{500, 500}}) {
        // A corner lies about 354 units from the centre and the mandala reaches 236, so a radius
        // of 92 leaves roughly 25 units of background between them.
        canvas.Fill(Shapes::Circle(corner, 92.0), cornerOuter);
        canvas.Fill(Shapes::Circle(corner, 58.0), cornerInner);
        canvas.Fill(Shapes::Circle(corner, 28.0), cornerOuter);
    }

    const int symmetry = std::vector<int>{8, 10, 12, 16}[static_cast<std::size_t>(random.Int(0, 3))];
    // Every ring gets a different motif, in an order of the seed's choosing.
    std::vector<RingMotif> motifs = {RingMotif::Petals,  RingMotif::LayeredPetals, RingMotif::Scallops,
                                     RingMotif::Sectors, RingMotif::Stars,         RingMotif::Drops,
                                     RingMotif::Beads};
    // A Fisher-Yates shuffle: each step swaps the last open place with one chosen at or before it,
    // so every motif stays in the list exactly once.
    for (std::size_t i = motifs.size(); i > 1; --i) {
        std::swap(motifs[i - 1], motifs[static_cast<std::size_t>(random.Int(0, static_cast<int>(i) - 1))]);
    }
    double outer = 236.0;
    int ringIndex = 0;
    int previousBase = -1;
    // A ring is at least 24 deep, so the loop ends, with a radius above 16 and at most 40 left for
    // the heart. Even the thinnest rings run 236, 189, 151, 121, 97, 73, 49, which makes seven, so
    // no motif repeats.
    while (outer > 40.0) {
        const double depth = std::clamp(outer * random.Range(0.2, 0.3), 24.0, 48.0);
        const double inner = outer - depth;
        RingMotif motif = motifs[static_cast<std::size_t>(ringIndex) % motifs.size()];
        // Beads never form the outermost ring. Swapping inside the list keeps them available for
        // the last place.
        if (ringIndex == 0 && motif == RingMotif::Beads) {
            std::swap(motifs[0], motifs.back());
            motif = motifs[0];
        }
        // Fewer elements on the small inner rings keep every piece big enough to tap.
        int count = symmetry * (outer > 150.0 ? 2 : 1);
        if (outer < 90.0) {
            // Rounds half the symmetry up to an even number, so 10 gives 6 and not 5. Motifs that
            // alternate two colours need an even count, or two equal ones would meet where the
            // ring closes.
            count = symmetry / 2 + (symmetry / 2) % 2;
        }
        RingColors colors;
        colors.base = pickOther(previousBase, -1);
        colors.first = pickOther(colors.base, -1);
        colors.second = pickOther(colors.base, colors.first);
        // Odd rings turn by half an element, which sets their shapes between those of the ring
        // outside.
        const double turn = (ringIndex % 2 == 0) ? -kPi / 2.0 : -kPi / 2.0 + kPi / count;
        PaintRing(canvas, random, motif, inner, outer, count, colors, turn);
        previousBase = colors.base;
        outer = inner;
        ++ringIndex;
    }
    const int heart = pickOther(previousBase, -1);
    canvas.Fill(Shapes::Circle(kCentre, outer), heart);
    // Star and disc are picked separately, each only avoiding the heart, so they may share a
    // paint.
    canvas.Fill(Shapes::Star(kCentre, outer * 0.92, outer * 0.5, symmetry / 2, -kPi / 2.0),
                pickOther(heart, -1));
    canvas.Fill(Shapes::Circle(kCentre, outer * 0.36), pickOther(heart, -1));

    AddRimLight(canvas, {}, 3.0, 1.6);
    PictureStyle style;
    style.lineColor = Palettes::Darker(palette[0], 0.75);
    return style;
}

} // namespace

std::vector<Design> MandalaDesigns() {
    std::vector<Design> designs;
    const char* names[] = {"mandala_rose",  "mandala_sun",    "mandala_lotus", "mandala_ocean",
                           "mandala_jewel", "mandala_spring", "mandala_night"};
    std::uint64_t seed = 101;
    // Seeds follow the position in the list: 101, 118, 135 and so on. Add new names at the end,
    // since one put in the middle shifts the seeds behind it and changes those pictures. The names
    // do not steer the colours.
    for (const char* name : names) {
        designs.push_back({name, "mandala", seed, PaintMandala});
        seed += 17;
    }
    return designs;
}

} // namespace picturegen
