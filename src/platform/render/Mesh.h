// A triangle mesh shared by filters, renderers and colliders: points, 32-bit triangle
// indices, one colour per vertex and one texture-coordinate channel. Every setter that
// changes what is seen bumps the scene version. No normals, tangents or sub-meshes.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/SceneVersion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Bounds.h"
#include "platform/render/Color32.h"

#include <cstdint>
#include <string>
#include <vector>

class Mesh {
  public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // Also recomputes the bounds. Colours and texture coordinates that no longer match the
    // vertex count are dropped (with a warning) so that they never index past the points.
    void setVertices(std::vector<Vector3> vertices);

    // Three indices per triangle. A list whose length is not a multiple of three or that
    // points past the vertices is refused with an error line; the mesh keeps its old one.
    const std::vector<int32_t>& triangles() const { return triangles_; }
    void setTriangles(std::vector<int32_t> triangles);

    // One colour per vertex, or none (the mesh then draws white). A list of another
    // length is refused with an error line.
    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> colors);
    // Every vertex in one colour: the cheap way to recolour a whole piece.
    void SetAllColors(Color color);
    // The colours as bytes, kept beside the float colours for the renderer.
    const std::vector<Color32>& colors32() const { return colors32_; }

    // Texture coordinates (channel 0), one per vertex or none.
    const std::vector<Vector2>& uv() const { return uv_; }
    void setUv(std::vector<Vector2> uv);

    // The box of the vertices in the mesh's own space.
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();

    void Clear();

    // Changes whenever the points or triangles change (not the colours): colliders and
    // caches compare it to know when to rebuild.
    uint64_t geometryRevision() const { return geometryRevision_; }
    // Changes with every visible change (points, triangles, colours, texture coordinates)
    // and is never shared with another mesh's state: what a kept image compares.
    uint64_t revision() const { return revision_; }
    // Counts geometry changes of every mesh: colliders' owners check it to know whether
    // any shape may need baking again.
    static uint64_t geometryChanges() { return geometryChanges_; }

  private:
    void GeometryChanged();

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<int32_t> triangles_;
    std::vector<Color> colors_;
    std::vector<Color32> colors32_;
    std::vector<Vector2> uv_;
    Bounds bounds_;
    uint64_t geometryRevision_ = 0;
    uint64_t revision_ = SceneVersion::Stamp();
    static inline uint64_t geometryChanges_ = 0;
};
