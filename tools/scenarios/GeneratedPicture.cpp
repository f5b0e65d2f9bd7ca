/*
 * Builds an SVG document as text from one random generator with a fixed seed. Three quarters of
 * the shapes become filled pieces and the rest become stroked curves. All draws share the
 * generator, so adding, removing or reordering one changes every shape after it.
 */
#include "GeneratedPicture.h"

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

// A 1920 x 1080 picture with the layer groups of a real one; `shapes` counts every element.
std::string GeneratedPicture::Make(int shapes) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> x(0, 1920), y(0, 1080), size(8, 80), unit(0, 1);
    std::ostringstream svg;
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1920 1080" width="1920" height="1080">)"
        << R"(<g id="bg"><rect width="1920" height="1080" fill="#fff"/></g><g id="color">)";
    // Rounds down: 50 shapes give 37 pieces and 13 lines.
    int pieces = shapes * 3 / 4;
    for (int i = 0; i < pieces; ++i) {
        double cx = x(random), cy = y(random), r = size(random);
        int hue = static_cast<int>(unit(random) * 255);
        // Red and green add up to 255, so both stay in the valid range.
        svg << "<g fill=\"rgb(" << hue << "," << 255 - hue << ",128)\">";
        switch (i % 3) {
        case 0: {
            // A blob of four cubic arcs with random bulges.
            svg << "<path d=\"M" << cx - r << ' ' << cy;
            for (int k = 0; k < 4; ++k) {
                // Starts at the leftmost point and goes a quarter turn per arc. Control points lie
                // on the tangents at distance b, so neighbouring arcs join without a kink; b is
                // 0.4 to 0.8 of r, and about 0.55 would give a circle.
                double a0 = std::numbers::pi + k * std::numbers::pi / 2, a1 = a0 + std::numbers::pi / 2,
                       b = r * (0.4 + 0.4 * unit(random));
                svg << " C" << cx + r * std::cos(a0) - b * std::sin(a0) << ' '
                    << cy + r * std::sin(a0) + b * std::cos(a0) << ' '
                    << cx + r * std::cos(a1) + b * std::sin(a1) << ' '
                    << cy + r * std::sin(a1) - b * std::cos(a1) << ' ' << cx + r * std::cos(a1) << ' '
                    << cy + r * std::sin(a1);
            }
            svg << "Z\"/>";
            break;
        }
        case 1:
            svg << "<circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"" << r << "\"/>";
            break;
        default:
            // Here (cx, cy) is the upper-left corner, and also the point the rectangle turns
            // about.
            svg << "<rect x=\"" << cx << "\" y=\"" << cy << "\" width=\"" << 2 * r << "\" height=\"" << r
                << "\" rx=\"" << r / 4 << "\" transform=\"rotate(" << unit(random) * 90 << ' ' << cx << ' '
                << cy << ")\"/>";
        }
        svg << "</g>";
    }
    svg << R"(</g><g id="line" fill="none" stroke="#222" stroke-width="3" stroke-linejoin="round">)";
    for (int i = pieces; i < shapes; ++i) {
        svg << "<path d=\"M" << x(random) << ' ' << y(random) << " Q" << x(random) << ' ' << y(random) << ' '
            << x(random) << ' ' << y(random) << "\"/>";
    }
    svg << "</g></svg>";
    return svg.str();
}
