/*
 * Holds the fixed colour sets and the small operations that derive colours from them. Colours
 * travel as "#rrggbb" text: a blend parses both ends to numbers, works on each channel and formats
 * the result as text again. Lighter and Darker are blends towards a fixed end. Random choices draw
 * from the caller's generator, so they depend on its state and advance it.
 */
#include "Palettes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace picturegen::Palettes {

const std::vector<Colors>& All() {
    // Built on the first call and kept until the program ends, so references to it stay valid.
    static const std::vector<Colors> palettes = {
        {"#ff6f59", "#ffb997", "#f6e3a1", "#43aa8b", "#254441", "#f2a541", "#b8d8ba"}, // coral reef
        {"#6d597a", "#b56576", "#e56b6f", "#eaac8b", "#355070", "#f4d5c4", "#a18fb4"}, // lavender dusk
        {"#03045e", "#0077b6", "#00b4d8", "#90e0ef", "#caf0f8", "#ffd6a5", "#f4978e"}, // ocean
        {"#283618", "#606c38", "#a3b18a", "#dda15e", "#bc6c25", "#fefae0", "#8a9a5b"}, // forest
        {"#ff99c8", "#fcf6bd", "#d0f4de", "#a9def9", "#e4c1f9", "#f7a072", "#7bdff2"}, // candy
        {"#9c2c2c", "#d9480f", "#f08c00", "#fcc419", "#5c3d2e", "#e9d8a6", "#94a054"}, // autumn
        {"#5f0f40", "#9a031e", "#fb8b24", "#e36414", "#0f4c5c", "#2a9d8f", "#e9c46a"}, // jewel
        {"#264653", "#2a9d8f", "#e9c46a", "#f4a261", "#e76f51", "#eef6ec", "#a8dadc"}, // nordic
        {"#f4acb7", "#ffcad4", "#9d8189", "#d8e2dc", "#ffe5d9", "#b5e48c", "#76c893"}, // spring
        {"#1d3557", "#457b9d", "#a8dadc", "#f1faee", "#e63946", "#f4a261", "#ffb703"}, // mediterranean
        {"#e07a5f", "#3d405b", "#81b29a", "#f2cc8f", "#f4f1de", "#b5838d", "#6d9dc5"}, // terracotta
        {"#ff595e", "#ffca3a", "#8ac926", "#1982c4", "#6a4c93", "#ff924c", "#52a675"}, // tropical
        {"#590d22", "#a4133c", "#ff4d6d", "#ff8fa3", "#ffccd5", "#6a994e", "#f9dcc4"}, // berry
        {"#ccd5ae", "#e9edc9", "#fefae0", "#faedcd", "#d4a373", "#8d6346", "#7a9e7e"}, // tea garden
        {"#0b132b", "#1c2541", "#3a506b", "#5bc0be", "#9ff0e4", "#f7d08a", "#e3b23c"}, // night
        {"#004e64", "#00a5cf", "#9fffcb", "#25a18e", "#7ae582", "#f9c74f", "#f3722c"}, // peacock
    };
    return palettes;
}

const Colors& Pick(Random& random) {
    const auto& all = All();
    // Int includes its upper end, hence the - 1.
    return all[static_cast<std::size_t>(random.Int(0, static_cast<int>(all.size()) - 1))];
}

namespace {

void Parse(const std::string& hex, int rgb[3]) {
    for (int i = 0; i < 3; ++i) {
        // Skips the '#' and reads two digits per channel: "#ff6f59" gives 255, 111, 89. Text that
        // is too short or starts a pair with a non-hex character makes substr or stoi throw.
        rgb[i] = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16);
    }
}

std::string Format(const double rgb[3]) {
    // Room for '#', six digits and the closing zero. The clamp to 0..255 keeps each channel at two
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x",
                  static_cast<int>(std::lround(std::clamp(rgb[0], 0.0, 255.0))),
                  static_cast<int>(std::lround(std::clamp(rgb[1], 0.0, 255.0))),
                  static_cast<int>(std::lround(std::clamp(rgb[2], 0.0, 255.0))));
    return text;
}

} // namespace

std::string Mix(const std::string& hex, const std::string& other, double t) {
    int a[3];
    int b[3];
    Parse(hex, a);
    Parse(other, b);
    double out[3];
    for (int i = 0; i < 3; ++i) {
        // t = 0 gives hex and t = 1 gives other. Halfway from 0 to 255 is 127.5, which rounds to
        // 128, or "80".
        out[i] = a[i] + (b[i] - a[i]) * t;
    }
    std::string result = Format(out);
    // Pure white would be no colour at all in a picture: keep it a touch off white.
    return result == "#ffffff" ? "#fefcf8" : result;
}

std::string Lighter(const std::string& hex, double t) {
    return Mix(hex, "#ffffff", t);
}

std::string Darker(const std::string& hex, double t) {
    // The end is a dark tint, not black, so the result keeps some colour even at t = 1.
    return Mix(hex, "#1a1420", t);
}

Colors Shuffled(const Colors& colors, Random& random) {
    Colors out = colors;
    // Fisher-Yates: each pass picks from the first i entries and fixes slot i - 1. Lists of zero
    // or one entry skip the loop.
    for (std::size_t i = out.size(); i > 1; --i) {
        std::swap(out[i - 1], out[static_cast<std::size_t>(random.Int(0, static_cast<int>(i) - 1))]);
    }
    return out;
}

} // namespace picturegen::Palettes
