// Axis-aligned box for the physics broad phase: union, growth by a margin, surface area
// and the slab test of a ray segment. Used in world space (colliders) and in a mesh's own
// space (triangles); it knows nothing about which.
#pragma once

#include "platform/core/Vector3.h"

#include <algorithm>
#include <cmath>
#include <limits>

struct Aabb {
    Vector3 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                std::numeric_limits<float>::infinity()};
    Vector3 max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                -std::numeric_limits<float>::infinity()};

    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }

    // std::min and std::max rather than fmin and fmax: refitting a tree merges thousands of
    // boxes, and these compile to single instructions.
    void Encapsulate(Vector3 p) { Encapsulate(p, p); }
    void Encapsulate(const Aabb& other) { Encapsulate(other.min, other.max); }
    Aabb Expanded(Vector3 margin) const { return {min - margin, max + margin}; }

    float SurfaceArea() const {
        if (empty()) {
            return 0.0f;
        }
        Vector3 s = size();
        return 2.0f * (s.x * s.y + s.y * s.z + s.z * s.x);
    }

    // Whether the segment origin + t * direction, t in [0, maxT], meets the box.
    // inverseDirection holds 1 / direction per axis (infinite for a zero component).
    bool IntersectsSegment(Vector3 origin, Vector3 inverseDirection, float maxT) const {
        if (empty()) {
            return false;
        }
        float tNear = 0.0f;
        float tFar = maxT;
        return Slab(origin.x, inverseDirection.x, min.x, max.x, tNear, tFar) &&
               Slab(origin.y, inverseDirection.y, min.y, max.y, tNear, tFar) &&
               Slab(origin.z, inverseDirection.z, min.z, max.z, tNear, tFar);
    }

  private:
    void Encapsulate(Vector3 lo, Vector3 hi) {
        min = {std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z)};
        max = {std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z)};
    }
    static bool Slab(float origin, float inverseDirection, float lo, float hi, float& tNear, float& tFar) {
        if (std::isinf(inverseDirection)) {
            // Parallel to this slab: inside it for every t, or never.
            return origin >= lo && origin <= hi;
        }
        float t0 = (lo - origin) * inverseDirection;
        float t1 = (hi - origin) * inverseDirection;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        return tNear <= tFar;
    }
};
