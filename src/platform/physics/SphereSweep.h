// The narrow phase of a sphere cast: where a sphere moving along a ray first touches one
// triangle (its face, one of its edges or one of its corners), and the closest point of a
// triangle to a point. Both sides of the triangle count here; culling is the caller's.
#pragma once

#include "platform/core/Vector3.h"

#include <optional>

namespace SphereSweep {

struct Contact {
    float distance = 0.0f; // along the ray, of the sphere's centre when it touches
    Vector3 point;         // the touching point on the triangle
    Vector3 normal;        // unit, from the point towards the sphere's centre
    bool onFace = false;   // touched inside the face (not at an edge or corner)
};

// The first contact of the sphere (centre origin + t * direction, t in [0, maxDistance],
// direction of unit length) with triangle abc. A sphere that already touches the triangle
// at t = 0 gives distance 0, the triangle's point closest to origin and the normal against
// the direction of travel, as the engine reports starting overlaps.
std::optional<Contact> SweepTriangle(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                     Vector3 a, Vector3 b, Vector3 c);

// The point of triangle abc closest to p (degenerate triangles included).
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);

} // namespace SphereSweep
