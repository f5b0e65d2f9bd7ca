// An axis-aligned box given by its centre and extents (half sizes), as meshes and renderers
// report them. An empty mesh has a zero box at the origin.
#pragma once

#include "platform/core/Vector3.h"

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr bool Contains(Vector3 p) const {
        Vector3 lo = min();
        Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool operator==(const Bounds&) const = default;
};
