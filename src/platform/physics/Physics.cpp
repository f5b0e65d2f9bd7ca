/*
 * Screens a sphere cast's input, then passes it to PhysicsWorld with the current back-face
 * setting. Input that fails a check logs one warning and gives an empty result without reaching
 * the world.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Debug.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <string>

namespace {
bool ValidCast(const Ray& ray, float radius, float maxDistance) {
    // Written as a negated >= because every comparison with NaN is false: radius < 0 would let NaN
    // through. Infinity passes the same test on maxDistance.
    if (!(radius >= 0.0f)) {
        Debug::LogWarning("Physics.SphereCastAll: the radius must be 0 or more, not " +
                          std::to_string(radius) + "; nothing is hit");
        return false;
    }
    if (!(maxDistance >= 0.0f)) {
        Debug::LogWarning("Physics.SphereCastAll: the distance must be 0 or more, not " +
                          std::to_string(maxDistance) + "; nothing is hit");
        return false;
    }
    if (!std::isfinite(ray.origin.x) || !std::isfinite(ray.origin.y) || !std::isfinite(ray.origin.z)) {
        Debug::LogWarning("Physics.SphereCastAll: the ray starts at no finite point; nothing is hit");
        return false;
    }
    if (ray.direction.sqrMagnitude() < 0.5f) {
        Debug::LogWarning("Physics.SphereCastAll: the ray has no direction; nothing is hit");
        return false;
    }
    return true;
}
} // namespace

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               int layerMask) {
    // Ray's fields are public; normalising again keeps distances in world units whatever
    // was assigned to them.
    const Ray unitRay(ray.origin, ray.direction);
    // The check takes the normalised ray: a raw direction of length 0.1 has squared length 0.01
    // and would fail the 0.5 test despite pointing somewhere.
    if (!ValidCast(unitRay, radius, maxDistance)) {
        return {};
    }
    return PhysicsWorld::Instance().SphereCastAll(unitRay, radius, maxDistance, layerMask,
                                                  queriesHitBackfaces);
}
