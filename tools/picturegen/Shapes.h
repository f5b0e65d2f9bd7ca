// Builders of the primitive shapes that designs paint with. Every builder returns a closed
// shape in SVG pixels; curves are flattened finely enough for a 4x raster of 500 px.
#pragma once

#include "Geometry.h"

#include <functional>

namespace picturegen::Shapes {

Shape Circle(Vec2 centre, double radius);
Shape Ellipse(Vec2 centre, double radiusX, double radiusY, double rotation = 0.0);
Shape Rect(double x, double y, double width, double height);
Shape RoundRect(double x, double y, double width, double height, double radius);
Shape Polygon(const Contour& points);
Shape RegularPolygon(Vec2 centre, double radius, int sides, double rotation);
Shape Star(Vec2 centre, double outerRadius, double innerRadius, int points, double rotation);
// The part of the ring between two radii and two angles (radians, clockwise on screen).
Shape AnnularSector(Vec2 centre, double innerRadius, double outerRadius, double angleFrom, double angleTo);
// A pointed petal from `base` outwards along `angle`: length and greatest width.
Shape Petal(Vec2 base, double length, double width, double angle, double roundness = 0.5);
// A round-tipped drop shape (a petal with a round outer end).
Shape Drop(Vec2 base, double length, double width, double angle);
Shape Heart(Vec2 centre, double size);
// A closed shape whose radius at each angle is radiusAt(angle).
Shape Radial(Vec2 centre, const std::function<double(double)>& radiusAt, int samples = 256);
// The area between the curve y = top(x) and the bottom edge y = bottom, for x in [x0, x1].
Shape Below(const std::function<double(double)>& top, double x0, double x1, double bottom);
// The area between two curves y = upper(x) and y = lower(x), for x in [x0, x1].
Shape Between(const std::function<double(double)>& upper, const std::function<double(double)>& lower,
              double x0, double x1);
// A band of the given width along a polyline (square ends).
Shape Band(const Contour& path, double width);
// Points of a cubic Bezier curve, `samples` segments, endpoints included.
Contour Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int samples = 32);

Shape Transformed(const Shape& shape, Vec2 pivot, double rotation, double scale, Vec2 offset);
Shape Mirrored(const Shape& shape, double axisX);
Shape Union(const Shape& a, const Shape& b);

} // namespace picturegen::Shapes
