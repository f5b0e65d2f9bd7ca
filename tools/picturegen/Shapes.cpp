/*
 * Builds shapes as lists of points, mostly by stepping an angle or a curve parameter and placing
 * each point with Polar or Rotate. Outlines that have two sides run along one and come back along
 * the other, so the order of the points matters as much as their positions. Transformed, Mirrored
 * and Union work on copies, which lets designs combine shapes without changing the ones they pass
 * in.
 */
#include "Shapes.h"

#include <algorithm>

namespace picturegen::Shapes {

namespace {

// About one segment per 4 pixels of outline, within limits that keep small circles round and large
// ones affordable: radius 10 gives 24, 100 gives 150 and 300 gives 360.
int SegmentsFor(double radius) {
    return std::clamp(static_cast<int>(radius * 1.5), 24, 360);
}

// With y pointing down, a positive angle turns clockwise on screen: (1, 0) turned by a quarter
// becomes (0, 1), which is below.
Vec2 Rotate(Vec2 v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

Shape Circle(Vec2 centre, double radius) {
    return Ellipse(centre, radius, radius);
}

Shape Ellipse(Vec2 centre, double radiusX, double radiusY, double rotation) {
    const int n = SegmentsFor(std::max(radiusX, radiusY));
    Contour c;
    c.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * kPi * i / n;
        c.push_back(centre + Rotate({radiusX * std::cos(a), radiusY * std::sin(a)}, rotation));
    }
    return {{c}};
}

Shape Rect(double x, double y, double width, double height) {
    return {{{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}}};
}

Shape RoundRect(double x, double y, double width, double height, double radius) {
    // Limited to half the shorter side so that opposite arcs cannot overlap: a 40 x 20 rectangle
    // asked for radius 15 gets 10.
    radius = std::min({radius, width / 2.0, height / 2.0});
    // The order of the corners must match the start angles in the loop, which begin at -90 degrees
    // at the top right and advance by a quarter turn. The straight sides need no points of their
    // own; they join the end of one arc to the start of the next.
    const Vec2 corners[4] = {{x + width - radius, y + radius},
                             {x + width - radius, y + height - radius},
                             {x + radius, y + height - radius},
                             {x + radius, y + radius}};
    Contour c;
    const int steps = std::max(6, SegmentsFor(radius) / 4);
    for (int k = 0; k < 4; ++k) {
        const double start = -kPi / 2.0 + k * kPi / 2.0;
        for (int i = 0; i <= steps; ++i) {
            c.push_back(Polar(corners[k], radius, start + (kPi / 2.0) * i / steps));
        }
    }
    return {{c}};
}

Shape Polygon(const Contour& points) {
    return {{points}};
}

Shape RegularPolygon(Vec2 centre, double radius, int sides, double rotation) {
    Contour c;
    for (int i = 0; i < sides; ++i) {
        c.push_back(Polar(centre, radius, rotation + 2.0 * kPi * i / sides));
    }
    return {{c}};
}

Shape Star(Vec2 centre, double outerRadius, double innerRadius, int points, double rotation) {
    Contour c;
    // Outer and inner corners alternate, starting with an outer one at `rotation`. Five points
    // make 10 corners, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outerRadius : innerRadius;
        c.push_back(Polar(centre, r, rotation + kPi * i / points));
    }
    return {{c}};
}

Shape AnnularSector(Vec2 centre, double innerRadius, double outerRadius, double angleFrom, double angleTo) {
    // The full circle's segments scaled to the angle covered: a quarter turn at radius 100 gets 37
    // of 150.
    const int n =
        std::max(2, static_cast<int>(SegmentsFor(outerRadius) * (angleTo - angleFrom) / (2.0 * kPi)));
    Contour c;
    for (int i = 0; i <= n; ++i) {
        c.push_back(Polar(centre, outerRadius, angleFrom + (angleTo - angleFrom) * i / n));
    }
    // Without an inner radius the shape is a pie slice, and one centre point replaces the inner
    // arc.
    if (innerRadius <= 0.0) {
        c.push_back(centre);
        return {{c}};
    }
    // The inner arc runs backwards, otherwise the outline would cross itself.
    for (int i = n; i >= 0; --i) {
        c.push_back(Polar(centre, innerRadius, angleFrom + (angleTo - angleFrom) * i / n));
    }
    return {{c}};
}

Shape Petal(Vec2 base, double length, double width, double angle, double roundness) {
    // Two mirrored curves from base to tip; roundness moves the widest point outwards.
    const int n = std::max(24, static_cast<int>(length));
    Contour c;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        // The sine brings the width to zero at base and tip. The last factor is 1 in the middle
        // and tilts the rest: roundness 0.5 gives 0.875 at t = 0.25 and 1.125 at t = 0.75.
        const double w = width * 0.5 * std::pow(std::sin(kPi * t), 0.8) * (1.0 + roundness * (t - 0.5));
        c.push_back(base + Rotate({t * length, w}, angle));
    }
    // Returns along the other side, leaving out the tip and the base, which the first loop has
    // already added.
    for (int i = n - 1; i > 0; --i) {
        const double t = static_cast<double>(i) / n;
        const double w = width * 0.5 * std::pow(std::sin(kPi * t), 0.8) * (1.0 + roundness * (t - 0.5));
        c.push_back(base + Rotate({t * length, -w}, angle));
    }
    return {{c}};
}

Shape Drop(Vec2 base, double length, double width, double angle) {
    const int n = std::max(32, static_cast<int>(length * 1.5));
    Contour c;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * kPi * i / n;
        // A circle stretched towards the base: x from 0 (base) to length.
        const double t = (1.0 - std::cos(a)) * 0.5;
        // The sine turns negative in the second half of the loop, so one pass draws both sides.
        // The power of t narrows the end near the base and leaves the outer end round.
        const double w = width * 0.5 * std::sin(a) * std::pow(t, 0.6);
        c.push_back(base + Rotate({t * length, w}, angle));
    }
    return {{c}};
}

Shape Heart(Vec2 centre, double size) {
    Contour c;
    const int n = 160;
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * kPi * i / n;
        const double x = 16.0 * std::pow(std::sin(t), 3.0);
        const double y = 13.0 * std::cos(t) - 5.0 * std::cos(2 * t) - 2.0 * std::cos(3 * t) - std::cos(4 * t);
        // The curve's x runs from -16 to 16, so dividing by 32 makes the heart `size` wide. Its y
        // points up, hence the subtraction.
        c.push_back({centre.x + x * size / 32.0, centre.y - y * size / 32.0});
    }
    return {{c}};
}

Shape Radial(Vec2 centre, const std::function<double(double)>& radiusAt, int samples) {
    Contour c;
    for (int i = 0; i < samples; ++i) {
        // The last sample stops short of the full turn. For a smooth seam radiusAt must agree at 0
        // and 2 pi.
        const double a = 2.0 * kPi * i / samples;
        c.push_back(Polar(centre, radiusAt(a), a));
    }
    return {{c}};
}

Shape Below(const std::function<double(double)>& top, double x0, double x1, double bottom) {
    Contour c;
    const int n = std::max(8, static_cast<int>((x1 - x0) / 2.0));
    for (int i = 0; i <= n; ++i) {
        const double x = x0 + (x1 - x0) * i / n;
        c.push_back({x, top(x)});
    }
    // The curve ends at x1, so the right-hand corner has to come first.
    c.push_back({x1, bottom});
    c.push_back({x0, bottom});
    return {{c}};
}

Shape Between(const std::function<double(double)>& upper, const std::function<double(double)>& lower,
              double x0, double x1) {
    Contour c;
    const int n = std::max(8, static_cast<int>((x1 - x0) / 2.0));
    for (int i = 0; i <= n; ++i) {
        const double x = x0 + (x1 - x0) * i / n;
        c.push_back({x, upper(x)});
    }
    for (int i = n; i >= 0; --i) {
        const double x = x0 + (x1 - x0) * i / n;
        c.push_back({x, lower(x)});
    }
    return {{c}};
}

Shape Band(const Contour& path, double width) {
    Contour left;
    Contour right;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction at a point is taken from its two neighbours, which evens out the bends; an
        // end point stands in for its own missing neighbour.
        const Vec2 prev = path[i == 0 ? 0 : i - 1];
        const Vec2 next = path[i + 1 == path.size() ? i : i + 1];
        Vec2 d = next - prev;
        // The lower limit avoids a division by zero when the neighbours coincide; both sides then
        // fall on the path point itself.
        const double len = std::max(1e-9, Length(d));
        d = d * (1.0 / len);
        const Vec2 normal{-d.y * width * 0.5, d.x * width * 0.5};
        left.push_back(path[i] + normal);
        right.push_back(path[i] - normal);
    }
    // One side forwards and the other backwards make a single outline: (0,0) to (10,0) at width 4
    // gives (0,2), (10,2), (10,-2), (0,-2).
    std::reverse(right.begin(), right.end());
    left.insert(left.end(), right.begin(), right.end());
    return {{left}};
}

Contour Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int samples) {
    Contour c;
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        const double u = 1.0 - t;
        // The four weights add up to 1, and at t = 0 and t = 1 only p0 or p3 remains. `samples`
        // must be at least 1.
        c.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
    return c;
}

Shape Transformed(const Shape& shape, Vec2 pivot, double rotation, double scale, Vec2 offset) {
    Shape out = shape;
    for (auto& contour : out.contours) {
        for (auto& p : contour) {
            // Scales and rotates about the pivot, then moves, so the offset itself is neither
            // scaled nor turned. Pivot (10,10), point (12,10), scale 2, a quarter turn and offset
            // (5,0) give (15,14).
            p = pivot + offset + Rotate((p - pivot) * scale, rotation);
        }
    }
    return out;
}

Shape Mirrored(const Shape& shape, double axisX) {
    Shape out = shape;
    for (auto& contour : out.contours) {
        for (auto& p : contour) {
            p.x = 2.0 * axisX - p.x;
        }
        // Mirroring flips the winding direction; reversing the points restores it.
        std::reverse(contour.begin(), contour.end());
    }
    return out;
}

Shape Union(const Shape& a, const Shape& b) {
    // Only lists the contours together, without computing a common outline; overlapping parts keep
    // both contours.
    Shape out = a;
    out.contours.insert(out.contours.end(), b.contours.begin(), b.contours.end());
    return out;
}

} // namespace picturegen::Shapes
