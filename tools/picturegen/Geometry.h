// Plain 2-D geometry for the picture generator: points in SVG pixels (y grows downwards)
// and shapes made of closed polygon contours. Curves are flattened when a shape is built.
#pragma once

#include <cmath>
#include <vector>

namespace picturegen {

constexpr double kPi = 3.14159265358979323846;

struct Vec2 {
    double x = 0.0;
    double y = 0.0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, double s) {
    return {a.x * s, a.y * s};
}
inline double Length(Vec2 a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, double t) {
    return a + (b - a) * t;
}
inline Vec2 Polar(Vec2 centre, double radius, double angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

using Contour = std::vector<Vec2>;

// A filled shape: closed contours under the non-zero rule.
struct Shape {
    std::vector<Contour> contours;
};

} // namespace picturegen
