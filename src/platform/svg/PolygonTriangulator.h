// Triangulates polygons with holes and self-intersections under the non-zero or even-odd
// rule, through the GLU tessellator. One instance reuses its GLU object; not thread-safe.
// GLU is the only piece here that a phone build would swap for its own triangulator.
#pragma once

#include "platform/svg/Polyline.h"
#include "platform/svg/SolidFill.h"
#include "platform/svg/SweepWork.h"
#include "platform/svg/TriangleMesh.h"

#include <cstddef>
#include <vector>

struct GLUtesselator;

class PolygonTriangulator {
  public:
    PolygonTriangulator();
    ~PolygonTriangulator();
    PolygonTriangulator(const PolygonTriangulator&) = delete;
    PolygonTriangulator& operator=(const PolygonTriangulator&) = delete;

    // Contours with fewer than three points are left out. False when GLU reported an error
    // or the work would overrun the budget (the mesh is then empty).
    bool Triangulate(const std::vector<Polyline>& contours, FillRule rule, TriangleMesh& mesh,
                     SweepWork::Budget& budget);

  private:
    bool TriangulateGroup(const std::vector<Polyline>& contours, const std::vector<size_t>& group,
                          TriangleMesh& mesh, SweepWork::Budget& budget);

    GLUtesselator* tess_ = nullptr;
};
