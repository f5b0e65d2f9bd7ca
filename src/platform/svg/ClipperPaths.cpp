/*
 * Converts polylines to Clipper's integer paths and back, and uses that round trip in Clean to
 * thin out contours. One scale, chosen by Scale from the tolerance and the largest coordinate,
 * must serve both directions, or the shape would change size.
 */
#include "platform/svg/ClipperPaths.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kLargestScaled = 1e15;

double LargestCoordinate(const std::vector<Polyline>& lines) {
    double largest = 0.0;
    for (const Polyline& line : lines) {
        for (Vector2 p : line.points) {
            largest =
                std::max({largest, static_cast<double>(std::fabs(p.x)), static_cast<double>(std::fabs(p.y))});
        }
    }
    return largest;
}
} // namespace

double ClipperPaths::Scale(const std::vector<Polyline>& lines, float tolerance, double reach) {
    double extent = LargestCoordinate(lines) + reach;
    // A tolerance of 0.25 gives 4096 steps per unit. The floor of 1e-9 keeps a zero tolerance from
    // dividing by zero.
    double scale = kStepsPerTolerance / std::max(static_cast<double>(tolerance), 1e-9);
    // The range wins over precision: with tolerance 0 and extent 10000 the scale drops from
    // 1.024e12 to 1e11.
    if (extent * scale > kLargestScaled) {
        scale = kLargestScaled / std::max(extent, 1e-9);
    }
    return scale;
}

ClipperLib::Path ClipperPaths::ToPath(const Polyline& line, double scale) {
    ClipperLib::Path path;
    path.reserve(line.points.size());
    for (Vector2 p : line.points) {
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * scale)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * scale)));
    }
    return path;
}

Polyline ClipperPaths::ToPolyline(const ClipperLib::Path& path, double scale) {
    Polyline polygon;
    polygon.closed = true;
    polygon.points.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) {
        polygon.points.emplace_back(static_cast<float>(p.X / scale), static_cast<float>(p.Y / scale));
    }
    return polygon;
}

std::vector<Polyline> ClipperPaths::Clean(const std::vector<Polyline>& contours, float distance) {
    double scale = Scale(contours, distance);
    ClipperLib::Paths paths;
    paths.reserve(contours.size());
    for (const Polyline& contour : contours) {
        paths.push_back(ToPath(contour, scale));
    }
    // Clipper works in scaled units, so the distance is scaled too: 1024 steps unless Scale hit
    // its cap.
    ClipperLib::CleanPolygons(paths, static_cast<double>(distance) * scale);
    std::vector<Polyline> cleaned;
    cleaned.reserve(paths.size());
    for (const ClipperLib::Path& path : paths) {
        // Dropped paths shift the later ones, so results do not line up with contours by index.
        if (path.size() >= 3) {
            cleaned.push_back(ToPolyline(path, scale));
        }
    }
    return cleaned;
}
