/*
 * Reduces drawing commands to chains of cubics, collected in open_ until a move, a close or
 * TakeContours ends the subpath. CubicTo is the common path for curves: QuadTo and ArcTo convert
 * their input and call it, while LineTo writes its own degenerate cubic. The pen position current_
 * and subpath start start_ stay in double, and points narrow to float when stored, so rounding
 * does not build up over relative commands.
 */
#include "platform/svg/PathBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Signed angle from u to v, from the cross and dot products; the vectors need not be unit length.
double VectorAngle(double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}
} // namespace

void PathBuilder::Push(PathPoint p) {
    open_.points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
}

// After a close the open contour is empty, and drawing on without a move starts a new subpath at
// the current point.
void PathBuilder::BeginIfNeeded() {
    if (open_.points.empty()) {
        Push(current_);
        start_ = current_;
    }
}

// A contour with just a start point, such as one from two moves in a row, is dropped without being
// counted.
void PathBuilder::FinishOpen(bool closed) {
    if (open_.SegmentCount() > 0) {
        open_.closed = closed;
        pointCount_ += open_.points.size();
        contours_.push_back(std::move(open_));
    }
    open_ = PathContour{};
}

void PathBuilder::MoveTo(PathPoint p) {
    FinishOpen(false);
    current_ = p;
    start_ = p;
    Push(p);
}

void PathBuilder::LineTo(PathPoint p) {
    BeginIfNeeded();
    Push(current_);
    Push(p);
    Push(p);
    current_ = p;
}

void PathBuilder::CubicTo(PathPoint c1, PathPoint c2, PathPoint p) {
    BeginIfNeeded();
    Push(c1);
    Push(c2);
    Push(p);
    current_ = p;
}

void PathBuilder::QuadTo(PathPoint q, PathPoint p) {
    // Raises the degree exactly by putting the controls two thirds of the way to q: x values 0, 3,
    // 6 give controls 2 and 4.
    PathPoint c1{current_.x + 2.0 / 3.0 * (q.x - current_.x), current_.y + 2.0 / 3.0 * (q.y - current_.y)};
    PathPoint c2{p.x + 2.0 / 3.0 * (q.x - p.x), p.y + 2.0 / 3.0 * (q.y - p.y)};
    CubicTo(c1, c2, p);
}

void PathBuilder::ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep,
                        PathPoint p) {
    if (current_.x == p.x && current_.y == p.y) {
        return;
    }
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0.0 || ry == 0.0) {
        LineTo(p);
        return;
    }
    double phi = rotationDegrees * std::numbers::pi / 180.0;
    double cosPhi = std::cos(phi);
    double sinPhi = std::sin(phi);
    // The centre parameterisation of the arc, with radii scaled up when they are too small.
    double hx = (current_.x - p.x) * 0.5;
    double hy = (current_.y - p.y) * 0.5;
    double x1 = cosPhi * hx + sinPhi * hy;
    double y1 = -sinPhi * hx + cosPhi * hy;
    // Above 1, the ellipse is too small to reach both ends. Radii 1 with ends 4 apart give lambda
    // 4, so both radii double and the centre lands midway.
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1.0) {
        double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double coef = den > 0.0 ? std::sqrt(std::max(0.0, num / den)) : 0.0;
    // Two ellipses pass through both ends; the flags choose which centre is used.
    if (largeArc == sweep) {
        coef = -coef;
    }
    double cxp = coef * rx * y1 / ry;
    double cyp = -coef * ry * x1 / rx;
    double cx = cosPhi * cxp - sinPhi * cyp + (current_.x + p.x) * 0.5;
    double cy = sinPhi * cxp + cosPhi * cyp + (current_.y + p.y) * 0.5;
    double theta = VectorAngle(1.0, 0.0, (x1 - cxp) / rx, (y1 - cyp) / ry);
    double delta = VectorAngle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
    // VectorAngle returns the shorter turn, so a turn against the sweep direction goes the other
    // way round: -90 degrees with sweep set becomes 270.
    if (!sweep && delta > 0.0) {
        delta -= 2.0 * std::numbers::pi;
    } else if (sweep && delta < 0.0) {
        delta += 2.0 * std::numbers::pi;
    }
    // Extreme radii can overflow the products above; this must come before the piece count,
    // because a NaN cannot be converted to int.
    if (!std::isfinite(theta) || !std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)) {
        LineTo(p);
        return;
    }
    // Quarter turns at most per cubic keep the approximation within 0.03% of the radius.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (std::numbers::pi / 2.0) - 1e-9)));
    double step = delta / pieces;
    // Control distance for a unit-circle arc of this step, about 0.5523 for a quarter turn; map
    // then scales, rotates and moves it onto the ellipse.
    double k = 4.0 / 3.0 * std::tan(step / 4.0);
    auto map = [&](double ux, double uy) {
        return PathPoint{cx + rx * cosPhi * ux - ry * sinPhi * uy, cy + rx * sinPhi * ux + ry * cosPhi * uy};
    };
    for (int i = 0; i < pieces; ++i) {
        double a = theta + step * i;
        double b = a + step;
        PathPoint c1 = map(std::cos(a) - k * std::sin(a), std::sin(a) + k * std::cos(a));
        PathPoint c2 = map(std::cos(b) + k * std::sin(b), std::sin(b) - k * std::cos(b));
        // The last piece ends on p itself, so trigonometric rounding cannot shift the pen or open
        // a gap.
        PathPoint end = i + 1 == pieces ? p : map(std::cos(b), std::sin(b));
        CubicTo(c1, c2, end);
    }
}

void PathBuilder::Close() {
    if (open_.SegmentCount() > 0) {
        if (current_.x != start_.x || current_.y != start_.y) {
            LineTo(start_);
        }
        FinishOpen(true);
    } else {
        open_ = PathContour{};
    }
    // The pen returns to the subpath start, which is where a following relative command measures
    // from.
    current_ = start_;
}

std::vector<PathContour> PathBuilder::TakeContours() {
    FinishOpen(false);
    pointCount_ = 0;
    return std::move(contours_);
}
