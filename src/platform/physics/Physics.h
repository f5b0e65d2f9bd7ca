// Physics queries against the mesh colliders of the scene: a sphere swept along a ray.
// Broad phase and baking are PhysicsWorld's; this is the engine-shaped front door.
// Not offered: rigid bodies, other collider shapes, 2-D physics.
//
// Back faces. A triangle's front is the side its normal cross(b - a, c - a) points to
// (the side from which its corners run clockwise on screen, under a camera looking down
// +z). The normal follows the object's transform as normals do, so a depth scale of -1
// turns a flat piece around and a mirror in x or y does not. With queriesHitBackfaces
// false, a triangle whose front faces away from the cast (normal . direction > 0) is
// skipped as a whole: what counts is how it faces, not where the sphere would touch it,
// so its edges and corners are skipped too, and so is a sphere that already overlaps it
// at the start. A sphere thus passes out of a closed mesh, and a flat piece facing away
// is never hit; triangles seen exactly edge-on still count. With it true, both sides of
// every triangle count.
#pragma once

#include "platform/core/Ray.h"
#include "platform/physics/RaycastHit.h"

#include <vector>

class Physics {
  public:
    // Every collider on a layer of layerMask (bit 1 << layer) that a sphere of `radius`
    // touches while its centre moves from ray.origin along ray.direction for up to
    // maxDistance (infinity allowed). One hit per collider, its first contact:
    //  - distance: how far the centre has moved at contact;
    //  - point: the touching point of the mesh; normal: from it towards the centre;
    //  - a sphere that overlaps a collider at the start gives distance 0, the mesh's point
    //    closest to ray.origin and the normal -ray.direction.
    // The order carries no meaning, as in the engine (it is the order in which the
    // colliders were enabled, so a scene always gives the same order). Radius 0 casts a
    // ray. A negative or NaN radius or maxDistance, or a ray without a direction, finds
    // nothing and logs a warning.
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                 int layerMask);

    static inline bool queriesHitBackfaces = false;
};
