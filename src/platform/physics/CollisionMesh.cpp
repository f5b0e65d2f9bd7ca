/*
 * Turns a mesh's index list into self-contained triangles, each paired with a ball, plus one box
 * around them all and, above kLargestScanned triangles, a tree. Bake starts from nothing each
 * time, so it can be called again whenever the mesh changes. Record i is also item i of the tree,
 * so an index from a tree walk fits triangle() and ball().
 */
#include "platform/physics/CollisionMesh.h"

#include "platform/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
bool InRange(int32_t index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}

float FarthestCorner(Vector3 centre, const CollisionMesh::Triangle& t) {
    return std::sqrt(std::max(
        {(t.a - centre).sqrMagnitude(), (t.b - centre).sqrMagnitude(), (t.c - centre).sqrMagnitude()}));
}

// Not the smallest ball, but close: around the middle of the longest edge (the smallest
// one for obtuse triangles) or around the centroid, whichever is tighter.
CollisionMesh::Ball BallAround(const CollisionMesh::Triangle& t) {
    // Squared lengths are enough to find the longest edge. For corners (0,0,0), (4,0,0), (0,3,0)
    // that is bc, whose middle gives radius 2.5 against about 2.85 from the centroid; an
    // equilateral triangle goes the other way.
    const float ab = (t.b - t.a).sqrMagnitude();
    const float bc = (t.c - t.b).sqrMagnitude();
    const float ca = (t.a - t.c).sqrMagnitude();
    const Vector3 middle =
        ab >= bc && ab >= ca ? (t.a + t.b) * 0.5f : (bc >= ca ? (t.b + t.c) * 0.5f : (t.c + t.a) * 0.5f);
    const Vector3 centroid = (t.a + t.b + t.c) * (1.0f / 3.0f);
    const float aroundMiddle = FarthestCorner(middle, t);
    const float aroundCentroid = FarthestCorner(centroid, t);
    return aroundMiddle <= aroundCentroid ? CollisionMesh::Ball{middle, aroundMiddle}
                                          : CollisionMesh::Ball{centroid, aroundCentroid};
}
} // namespace

void CollisionMesh::Bake(const std::vector<Vector3>& vertices, const std::vector<int32_t>& triangles,
                         std::string_view ownerName) {
    records_.clear();
    bounds_ = Aabb{};
    // ForEachTriangleAlong scans only when the tree is empty, so a tree left from a larger mesh
    // would hand out stale indices.
    tree_.Clear();
    if (triangles.size() % 3 != 0) {
        Debug::LogWarning("MeshCollider on " + std::string(ownerName) + ": the triangle list has " +
                          std::to_string(triangles.size()) + " indices, not a multiple of 3; the last " +
                          std::to_string(triangles.size() % 3) + " are ignored");
    }
    size_t dropped = 0;
    records_.reserve(triangles.size() / 3);
    // Of 7 indices, i = 0 and 3 are read and i = 6 stops the loop, since 8 < 7 fails.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (!InRange(triangles[i], vertices.size()) || !InRange(triangles[i + 1], vertices.size()) ||
            !InRange(triangles[i + 2], vertices.size())) {
            // A dropped triangle leaves no gap: those after it move down, so indices here can
            // differ from the mesh's.
            ++dropped;
            continue;
        }
        const Triangle t{vertices[static_cast<size_t>(triangles[i])],
                         vertices[static_cast<size_t>(triangles[i + 1])],
                         vertices[static_cast<size_t>(triangles[i + 2])]};
        records_.push_back({t, BallAround(t)});
        bounds_.Encapsulate(t.a);
        bounds_.Encapsulate(t.b);
        bounds_.Encapsulate(t.c);
    }
    if (dropped > 0) {
        Debug::LogError("MeshCollider on " + std::string(ownerName) + ": " + std::to_string(dropped) +
                        " triangles use vertex indices outside the mesh's " +
                        std::to_string(vertices.size()) + " vertices and cannot be hit");
    }
    if (triangleCount() > kLargestScanned) {
        BuildTree();
    }
}

void CollisionMesh::BuildTree() {
    std::vector<Aabb> boxes;
    boxes.reserve(records_.size());
    for (const Record& record : records_) {
        Aabb box;
        box.Encapsulate(record.triangle.a);
        box.Encapsulate(record.triangle.b);
        box.Encapsulate(record.triangle.c);
        boxes.push_back(box);
    }
    tree_.Build(boxes);
}
