#include "platform/physics/CollisionMesh.h"

#include "platform/core/Debug.h"

#include <string>

namespace {
bool InRange(int32_t index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}
} // namespace

void CollisionMesh::Bake(const std::vector<Vector3>& vertices, const std::vector<int32_t>& triangles,
                         std::string_view ownerName) {
    vertices_ = vertices;
    triangles_.clear();
    bounds_ = Aabb{};
    if (triangles.size() % 3 != 0) {
        Debug::LogWarning("MeshCollider on " + std::string(ownerName) + ": the triangle list has " +
                          std::to_string(triangles.size()) + " indices, not a multiple of 3; the last " +
                          std::to_string(triangles.size() % 3) + " are ignored");
    }
    size_t dropped = 0;
    triangles_.reserve(triangles.size() / 3);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::array<int32_t, 3> t{triangles[i], triangles[i + 1], triangles[i + 2]};
        if (!InRange(t[0], vertices.size()) || !InRange(t[1], vertices.size()) || !InRange(t[2], vertices.size())) {
            ++dropped;
            continue;
        }
        triangles_.push_back(t);
    }
    if (dropped > 0) {
        Debug::LogError("MeshCollider on " + std::string(ownerName) + ": " + std::to_string(dropped) +
                        " triangles use vertex indices outside the mesh's " + std::to_string(vertices.size()) +
                        " vertices and cannot be hit");
    }
    std::vector<Aabb> boxes;
    boxes.reserve(triangles_.size());
    for (int i = 0; i < triangleCount(); ++i) {
        Triangle t = triangle(i);
        Aabb box;
        box.Encapsulate(t.a);
        box.Encapsulate(t.b);
        box.Encapsulate(t.c);
        bounds_.Encapsulate(box);
        boxes.push_back(box);
    }
    tree_.Build(boxes);
}

CollisionMesh::Triangle CollisionMesh::triangle(int index) const {
    const auto& t = triangles_[static_cast<size_t>(index)];
    return {vertices_[static_cast<size_t>(t[0])], vertices_[static_cast<size_t>(t[1])],
            vertices_[static_cast<size_t>(t[2])]};
}
