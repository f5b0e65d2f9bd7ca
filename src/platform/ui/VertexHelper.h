// The triangles a graphic draws, in its RectTransform's own space: quads, or corners and
// triangles, with a colour and texture coordinates. Graphic turns them into screen vertices when it draws.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/ScreenVertex.h"

#include <cstdint>
#include <vector>

class VertexHelper {
  public:
    void Clear();
    // uv: the part of the texture (0..1, origin bottom-left) stretched over the quad.
    void AddQuad(const Rect& local, const Rect& uv, Color color);
    // One corner (untextured graphics leave uv at zero); returns its index for AddTriangle.
    int32_t AddVert(Vector2 position, Color color, Vector2 uv = {});
    void AddTriangle(int32_t a, int32_t b, int32_t c);
    bool empty() const { return indices_.empty(); }
    const std::vector<ScreenVertex>& vertices() const { return vertices_; }
    const std::vector<int32_t>& indices() const { return indices_; }

  private:
    std::vector<ScreenVertex> vertices_;
    std::vector<int32_t> indices_;
};
