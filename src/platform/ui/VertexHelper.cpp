/*
 * Collects vertices and the indices that join them into triangles, until Clear empties both lists
 * together.
 */
#include "platform/ui/VertexHelper.h"

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddQuad(const Rect& local, const Rect& uv, Color color) {
    if (local.width <= 0.0f || local.height <= 0.0f) {
        return;
    }
    // Taken before the pushes, as the offset of this quad's corners: with 4 vertices present, the
    // indices are 4, 5, 6 and 4, 6, 7, two triangles sharing a diagonal.
    auto first = static_cast<int32_t>(vertices_.size());
    vertices_.push_back({{local.xMin(), local.yMin()}, color, {uv.xMin(), uv.yMin()}});
    vertices_.push_back({{local.xMin(), local.yMax()}, color, {uv.xMin(), uv.yMax()}});
    vertices_.push_back({{local.xMax(), local.yMax()}, color, {uv.xMax(), uv.yMax()}});
    vertices_.push_back({{local.xMax(), local.yMin()}, color, {uv.xMax(), uv.yMin()}});
    for (int32_t i : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(first + i);
    }
}

int32_t VertexHelper::AddVert(Vector2 position, Color color, Vector2 uv) {
    vertices_.push_back({position, color, uv});
    return static_cast<int32_t>(vertices_.size() - 1);
}

// The indices must come from AddVert calls made since the last Clear.
void VertexHelper::AddTriangle(int32_t a, int32_t b, int32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}
