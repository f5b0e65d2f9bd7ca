// A mesh collider's baked shape: its own copy of the mesh's points and triangles, in the
// mesh's space, with a bounding-volume hierarchy over the triangles. Baked from a mesh
// when the collider gets it, so later changes of the mesh's colours cost nothing here.
// Indices that point outside the points are dropped with a log line.
#pragma once

#include "platform/physics/Aabb.h"
#include "platform/physics/BoundingVolumeHierarchy.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class CollisionMesh {
public:
    struct Triangle {
        Vector3 a;
        Vector3 b;
        Vector3 c;
    };

    // ownerName names the object in log lines about broken triangle lists.
    void Bake(const std::vector<Vector3>& vertices, const std::vector<int32_t>& triangles, std::string_view ownerName);

    int triangleCount() const { return static_cast<int>(triangles_.size()); }
    Triangle triangle(int index) const;
    // The box of every point a triangle uses; empty without triangles.
    const Aabb& bounds() const { return bounds_; }

    // Calls visit(triangleIndex) for the triangles whose boxes, grown by margin, meet the
    // segment origin + t * direction, t in [0, maxT] (see BoundingVolumeHierarchy).
    template <class Visit>
    void ForEachTriangleAlong(Vector3 origin, Vector3 direction, Vector3 margin, const float& maxT,
                              Visit&& visit) const {
        tree_.ForEachAlongSegment(origin, direction, margin, maxT, visit);
    }

private:
    std::vector<Vector3> vertices_;
    std::vector<std::array<int32_t, 3>> triangles_;
    Aabb bounds_;
    BoundingVolumeHierarchy tree_;
};
