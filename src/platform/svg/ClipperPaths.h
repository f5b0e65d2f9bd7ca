// Between our float polylines and Clipper's integer paths: coordinates are scaled so that a
// tolerance spans many integer steps, while the largest coordinate stays well inside
// Clipper's range.
#pragma once

#include "platform/svg/Polyline.h"

#include <polyclipping/clipper.hpp>

#include <vector>

class ClipperPaths {
  public:
    // The scale for these lines at this tolerance; reach is how far the result may extend
    // beyond the largest coordinate (a stroke's half width, say).
    static double Scale(const std::vector<Polyline>& lines, float tolerance, double reach = 0.0);
    static ClipperLib::Path ToPath(const Polyline& line, double scale);
    // A closed polyline.
    static Polyline ToPolyline(const ClipperLib::Path& path, double scale);

    // Points that lie within distance of the line through their neighbours (or of a
    // neighbour) are dropped: each costs the triangulation a sliver. Closed polygons come
    // back; those left with fewer than three points are dropped.
    static std::vector<Polyline> Clean(const std::vector<Polyline>& contours, float distance);

    static constexpr double kStepsPerTolerance = 1024.0;
};
