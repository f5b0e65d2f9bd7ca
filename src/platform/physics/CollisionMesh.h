// A mesh collider's baked shape: its own copy of the mesh's triangles, in the mesh's space,
// each with a ball around it, and a bounding-volume hierarchy over them once there are
// enough to be worth one. Baked from a mesh when the collider gets it or its geometry
// changes, never for its colours. Indices outside the points are dropped with a log line.
#pragma once

#include "platform/physics/Aabb.h"
#include "platform/physics/BoundingVolumeHierarchy.h"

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
    // A ball around one triangle: a cheap bound on when a sweep can first reach it.
    struct Ball {
        Vector3 centre;
        float radius = 0.0f;
    };

    // Up to this many triangles, scanning them all beats walking a tree.
    static constexpr int kLargestScanned = 32;

    // ownerName names the object in log lines about broken triangle lists.
    void Bake(const std::vector<Vector3>& vertices, const std::vector<int32_t>& triangles,
              std::string_view ownerName);

    int triangleCount() const { return static_cast<int>(records_.size()); }
    const Triangle& triangle(int index) const { return records_[static_cast<size_t>(index)].triangle; }
    const Ball& ball(int index) const { return records_[static_cast<size_t>(index)].ball; }
    // The box of every point a triangle uses; empty without triangles.
    const Aabb& bounds() const { return bounds_; }

    // Calls visit(triangleIndex) for the triangles whose boxes, grown by margin, meet the
    // segment origin + t * direction, t in [0, maxT] (see BoundingVolumeHierarchy); for a
    // mesh of up to kLargestScanned triangles, for all of them.
    template <class Visit>
    void ForEachTriangleAlong(Vector3 origin, Vector3 direction, Vector3 margin, const float& maxT,
                              Visit&& visit) const {
        if (tree_.empty()) {
            for (int i = 0; i < triangleCount(); ++i) {
                visit(i);
            }
            return;
        }
        tree_.ForEachAlongSegment(origin, direction, margin, maxT, visit);
    }

  private:
    void BuildTree();

    // Corners and ball side by side, so that testing a triangle reads one place.
    struct Record {
        Triangle triangle;
        Ball ball;
    };

    std::vector<Record> records_;
    Aabb bounds_;
    BoundingVolumeHierarchy tree_;
};
