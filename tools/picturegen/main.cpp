// picturegen: writes the game's built-in pictures. Every picture is painted by a design
// from its own seed, so the output is the same on every run.
//
//   picturegen [--out DIR] [--only NAME]...
//
// Prints one line per picture (kind, pieces, palette size) and fails when a picture breaks
// the rules the game relies on (40 to 800 pieces and 6 to 30 palette colours, or 800 to
// 2 500 pieces and at most 13 colours for the detailed ones; no piece too small to tap; a
// background that spans the canvas).
#include "Design.h"
#include "PictureWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using namespace picturegen;

namespace {

constexpr int kMinPalette = 6;

bool Check(const Design& design, const PictureStyle& style, const PictureReport& report) {
    bool ok = true;
    if (report.smallestRadius + 1e-9 < style.minimumRadius) {
        std::fprintf(stderr, "%s: a piece is only %.1f px across, under %.1f\n", design.name.c_str(),
                     2.0 * report.smallestRadius, 2.0 * style.minimumRadius);
        ok = false;
    }
    const PieceLimits& limits = design.limits;
    if (report.pieces < limits.minPieces || report.pieces > limits.maxPieces) {
        std::fprintf(stderr, "%s: %d pieces, outside %d..%d\n", design.name.c_str(), report.pieces,
                     limits.minPieces, limits.maxPieces);
        ok = false;
    }
    if (report.paletteSize < kMinPalette || report.paletteSize > limits.maxPalette) {
        std::fprintf(stderr, "%s: %d palette colours, outside %d..%d\n", design.name.c_str(),
                     report.paletteSize, kMinPalette, limits.maxPalette);
        ok = false;
    }
    if (!report.bgSpansCanvas) {
        std::fprintf(stderr, "%s: the background does not reach all four edges\n", design.name.c_str());
        ok = false;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = "assets/Resources/svginfos";
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            only.insert(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: picturegen [--out DIR] [--only NAME]...\n");
            return 2;
        }
    }
    std::filesystem::create_directories(out);
    bool allOk = true;
    int written = 0;
    std::printf("%-22s %-14s %6s %4s %4s %7s %7s %6s %8s\n", "picture", "kind", "pieces", "bg", "swat",
                "palette", "merged", "min_r", "bytes");
    for (const Design& design : AllDesigns()) {
        if (!only.empty() && only.count(design.name) == 0) {
            continue;
        }
        Random random(design.seed);
        LabelCanvas canvas({"#fbf7f0", Layer::Bg});
        const PictureStyle style = design.paint(canvas, random);
        PictureReport report;
        const std::string svg = PictureWriter(canvas, style).Write(report);
        std::ofstream file(out / (design.name + ".svg"), std::ios::binary);
        file << svg;
        std::printf("%-22s %-14s %6d %4d %4d %7d %7d %6.1f %8zu\n", design.name.c_str(), design.kind.c_str(),
                    report.pieces, report.bgPieces, report.swatchPieces, report.paletteSize,
                    report.mergedThinPieces, report.smallestRadius, report.bytes);
        std::fflush(stdout);
        allOk = Check(design, style, report) && allOk;
        ++written;
    }
    std::printf("%d pictures written to %s\n", written, out.string().c_str());
    return allOk ? 0 : 1;
}
