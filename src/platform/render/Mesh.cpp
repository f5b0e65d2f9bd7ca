/*
 * Holds a mesh's parallel lists together: colours and texture coordinates are either empty or as
 * long as the vertex list, and every stored triangle index names an existing vertex. Vertices have
 * to be set first, because the other setters measure their input against them, and a later vertex
 * change drops whatever no longer fits. Point and triangle changes end in GeometryChanged, while
 * colour and texture-coordinate changes take only a new revision stamp, so a recolour does not
 * look like a new shape.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Debug.h"
#include "platform/core/SceneVersion.h"

#include <algorithm>

namespace {
std::string Describe(const std::string& name) {
    return name.empty() ? "a mesh" : "mesh \"" + name + "\"";
}
} // namespace

void Mesh::setVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    if (!colors_.empty() && colors_.size() != vertices_.size()) {
        Debug::LogWarning("Mesh: " + Describe(name_) +
                          " got a new vertex count; its vertex colours were dropped");
        colors_.clear();
        colors32_.clear();
    }
    if (!uv_.empty() && uv_.size() != vertices_.size()) {
        Debug::LogWarning("Mesh: " + Describe(name_) +
                          " got a new vertex count; its texture coordinates were dropped");
        uv_.clear();
    }
    // Looking at the largest index is enough, since setTriangles lets no negative one in. If the
    // largest is 5, six vertices keep the triangles and five drop the whole list.
    auto largest = std::max_element(triangles_.begin(), triangles_.end());
    if (largest != triangles_.end() && *largest >= static_cast<int32_t>(vertices_.size())) {
        Debug::LogWarning("Mesh: " + Describe(name_) + " has fewer vertices than its triangles use; " +
                          "the triangles were dropped");
        triangles_.clear();
    }
    RecalculateBounds();
    GeometryChanged();
}

void Mesh::setTriangles(std::vector<int32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh: " + Describe(name_) + " refused a triangle list of " +
                        std::to_string(triangles.size()) + " indices (not a multiple of 3)");
        return;
    }
    // The check uses the vertices held now, so a mesh without points refuses any non-empty list.
    // An empty list passes and removes the triangles.
    int32_t count = static_cast<int32_t>(vertices_.size());
    auto bad =
        std::find_if(triangles.begin(), triangles.end(), [count](int32_t i) { return i < 0 || i >= count; });
    if (bad != triangles.end()) {
        Debug::LogError("Mesh: " + Describe(name_) + " refused a triangle list with index " +
                        std::to_string(*bad) + " for " + std::to_string(count) + " vertices");
        return;
    }
    triangles_ = std::move(triangles);
    GeometryChanged();
}

void Mesh::setColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != vertices_.size()) {
        Debug::LogError("Mesh: " + Describe(name_) + " refused " + std::to_string(colors.size()) +
                        " vertex colours for " + std::to_string(vertices_.size()) + " vertices");
        return;
    }
    colors_ = std::move(colors);
    // The byte colours are rebuilt with the float ones, so both lists have the same length; an
    // empty input empties both.
    colors32_.resize(colors_.size());
    std::transform(colors_.begin(), colors_.end(), colors32_.begin(),
                   [](const Color& c) { return Color32(c); });
    revision_ = SceneVersion::Stamp();
}

void Mesh::SetAllColors(Color color) {
    colors_.assign(vertices_.size(), color);
    colors32_.assign(vertices_.size(), Color32(color));
    revision_ = SceneVersion::Stamp();
}

void Mesh::setUv(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        Debug::LogError("Mesh: " + Describe(name_) + " refused " + std::to_string(uv.size()) +
                        " texture coordinates for " + std::to_string(vertices_.size()) + " vertices");
        return;
    }
    uv_ = std::move(uv);
    revision_ = SceneVersion::Stamp();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex, not from zero, keeps the box from stretching to the origin when
    // the mesh lies away from it.
    Vector3 lo = vertices_.front();
    Vector3 hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    colors_.clear();
    colors32_.clear();
    uv_.clear();
    bounds_ = Bounds();
    GeometryChanged();
}

void Mesh::GeometryChanged() {
    // The first counter is this mesh's own; the second is shared by all meshes.
    ++geometryRevision_;
    ++geometryChanges_;
    revision_ = SceneVersion::Stamp();
}
