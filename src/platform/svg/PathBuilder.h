// Builds the contours of a shape from drawing commands (move, line, cubic, quadratic,
// elliptical arc, close) in double precision. Quadratics and arcs become cubics.
#pragma once

#include "platform/svg/PathContour.h"

#include <cstddef>
#include <vector>

struct PathPoint {
    double x = 0.0;
    double y = 0.0;
};

class PathBuilder {
  public:
    void MoveTo(PathPoint p);
    void LineTo(PathPoint p);
    void CubicTo(PathPoint c1, PathPoint c2, PathPoint p);
    void QuadTo(PathPoint q, PathPoint p);
    // SVG's endpoint form: radii, x-axis rotation in degrees, the two flags, the end point.
    void ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, PathPoint p);
    void Close();

    PathPoint CurrentPoint() const { return current_; }
    // Points stored so far, open contour included (the parser's size limit counts them).
    size_t PointCount() const { return pointCount_ + open_.points.size(); }
    // Ends the open contour and hands over every contour that has at least one segment.
    std::vector<PathContour> TakeContours();

  private:
    void BeginIfNeeded();
    void Push(PathPoint p);
    void FinishOpen(bool closed);

    std::vector<PathContour> contours_;
    PathContour open_;
    PathPoint current_;
    PathPoint start_;
    size_t pointCount_ = 0;
};
