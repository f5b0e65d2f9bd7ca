/*
 * Turns draws given in screen pixels with y upwards into target pixels with y downwards, scaled by
 * scale_. Each result goes either into the draw list, when there is one, or straight to the
 * backend, and clips take the same route. Clip rectangles form a stack whose top is already cut by
 * those below it, so only the top is applied. DrawGeometry builds its vertices in scratch lists
 * shared by all contexts, so two such calls must not overlap.
 */
#include "platform/render/RenderContext.h"

#include "platform/render/DrawList.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TriangleSubdivider.h"

#include <algorithm>
#include <cmath>

namespace {
// Kept between calls so that its memory is reused; the contents last only until the next
// DrawGeometry clears them.
std::vector<SDL_Vertex>& VertexScratch() {
    static std::vector<SDL_Vertex> scratch;
    return scratch;
}

std::vector<int>& IndexScratch() {
    static std::vector<int> scratch;
    return scratch;
}
} // namespace

RenderContext::RenderContext(SdlRenderBackend& backend, int width, int height, float scale, DrawList* list)
    : backend_(backend), list_(list), width_(width), height_(height), scale_(scale) {}

RenderContext::~RenderContext() {
    // Lifts the clip from the backend or list, so that it does not cut what is drawn there
    // afterwards.
    ResetClip();
}

void RenderContext::DrawGeometry(std::span<const ScreenVertex> vertices, std::span<const int32_t> indices,
                                 const Texture2D* texture, BlendMode mode) {
    auto& out = VertexScratch();
    auto& outIndices = IndexScratch();
    out.clear();
    outIndices.clear();
    // Stays true only while every vertex has alpha 255 and the texture, if any, is opaque too. One
    // vertex at 254 is enough to clear it.
    bool opaque = true;
    const float top = static_cast<float>(height_);
    for (const ScreenVertex& v : vertices) {
        Color32 c(v.color);
        opaque = opaque && c.a == 255;
        // Flips y and scales: with a height of 600 and a scale of 2, y = 100 lands on row (600 -
        // 100) * 2 = 1000. The texture's v is flipped as well, so 0.25 becomes 0.75.
        out.push_back({{v.position.x * scale_, (top - v.position.y) * scale_},
                       {c.r, c.g, c.b, c.a},
                       {std::clamp(v.uv.x, 0.0f, 1.0f), 1.0f - std::clamp(v.uv.y, 0.0f, 1.0f)}});
    }
    const int count = static_cast<int>(vertices.size());
    // Leftover indices that make no full triangle are ignored: 7 indices give two triangles. A
    // triangle with an index outside the vertices is left out by itself, and the others are still
    // drawn.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        bool inside = std::all_of(indices.begin() + static_cast<ptrdiff_t>(t),
                                  indices.begin() + static_cast<ptrdiff_t>(t + 3),
                                  [count](int32_t i) { return i >= 0 && i < count; });
        if (inside) {
            outIndices.insert(outIndices.end(), indices.begin() + static_cast<ptrdiff_t>(t),
                              indices.begin() + static_cast<ptrdiff_t>(t + 3));
        }
    }
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        SdlRenderBackend::Uploaded up = backend_.UploadForTriangles(*texture, 1, 1);
        sdlTexture = up.texture;
        opaque = opaque && up.opaque;
        TriangleSubdivider::SplitLarge(out, outIndices);
    }
    if (list_) {
        list_->AddGeometry(out, outIndices, sdlTexture, texture ? texture->revision() : 0, mode, opaque);
        return;
    }
    backend_.DrawGeometry(out, outIndices, sdlTexture, mode, opaque);
}

void RenderContext::FillRect(const Rect& rect, Color color, BlendMode mode) {
    const ScreenVertex corners[4] = {{{rect.xMin(), rect.yMin()}, color, {}},
                                     {{rect.xMax(), rect.yMin()}, color, {}},
                                     {{rect.xMax(), rect.yMax()}, color, {}},
                                     {{rect.xMin(), rect.yMax()}, color, {}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int32_t quad[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(corners, quad, nullptr, mode);
}

void RenderContext::DrawTexture(const Texture2D& texture, const Rect& rect, Color tint, const Rect& uvRect,
                                BlendMode mode) {
    SdlRenderBackend::Uploaded up = backend_.Upload(texture);
    if (!up.texture) {
        return;
    }
    const float tw = static_cast<float>(texture.width());
    const float th = static_cast<float>(texture.height());
    // The source rows count from the top while uvRect counts from the bottom, so the top row comes
    // from yMax. The lowest quarter of a texture 200 high (y 0, height 0.25) starts at row 150 and
    // is 50 rows high.
    SDL_Rect source{static_cast<int>(std::lround(uvRect.xMin() * tw)),
                    static_cast<int>(std::lround((1.0f - uvRect.yMax()) * th)),
                    static_cast<int>(std::lround(uvRect.width * tw)),
                    static_cast<int>(std::lround(uvRect.height * th))};
    // Both edges are rounded to whole pixels (not the position and the size apart), so
    // images that meet, such as the slices of a nine-sliced image, leave no gap between them.
    const float left = std::round(rect.x * scale_);
    const float right = std::round(rect.xMax() * scale_);
    // The flip swaps the edges: yMax gives the smaller row, so the height below does not turn
    // negative for an upright rectangle.
    const float top = std::round((static_cast<float>(height_) - rect.yMax()) * scale_);
    const float bottom = std::round((static_cast<float>(height_) - rect.y) * scale_);
    SDL_FRect destination{left, top, right - left, bottom - top};
    // Only the list takes an opacity flag, so direct drawing skips the test. The slice's pixels
    // are looked at only if the whole texture is not opaque and the tint and blend mode would let
    // the slice be.
    if (list_) {
        // A slice of partly transparent art (the inside of a sliced panel) can be opaque.
        bool opaque = up.opaque || (tint.a >= 1.0f && mode == BlendMode::Normal &&
                                    texture.OpaqueTopDown(source.x, source.y, source.w, source.h));
        list_->AddTexture(up.texture, texture.revision(), opaque, source, destination, Color32(tint), mode);
        return;
    }
    backend_.DrawTexture(up.texture, source, destination, Color32(tint), mode);
}

void RenderContext::PushClipRect(const Rect& rect) {
    // Stores the intersection, not the rectangle as given: x from 50 to 200 pushed inside 0 to 100
    // is kept as 50 to 100. A pop can then bring back the outer clip without any recalculation.
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersection(rect));
    ApplyClip();
}

void RenderContext::PopClipRect() {
    // A pop too many is ignored and leaves the context unclipped.
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    ApplyClip();
}

Rect RenderContext::clipRect() const {
    return clips_.empty() ? Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_))
                          : clips_.back();
}

void RenderContext::ResetClip() {
    clips_.clear();
    ApplyClip();
}

void RenderContext::ApplyClip() {
    if (clips_.empty()) {
        SetTargetClip(nullptr);
        return;
    }
    const Rect& c = clips_.back();
    // The edges are rounded, not the size, as in DrawTexture, so a clip and an image with the same
    // rectangle end on the same pixels.
    int x0 = static_cast<int>(std::lround(c.xMin() * scale_));
    int x1 = static_cast<int>(std::lround(c.xMax() * scale_));
    int yTop = static_cast<int>(std::lround((static_cast<float>(height_) - c.yMax()) * scale_));
    int yBottom = static_cast<int>(std::lround((static_cast<float>(height_) - c.yMin()) * scale_));
    // Rectangles that do not meet could give a negative size; it is held at zero.
    SDL_Rect clip{x0, yTop, std::max(x1 - x0, 0), std::max(yBottom - yTop, 0)};
    SetTargetClip(&clip);
}

void RenderContext::SetTargetClip(const SDL_Rect* clip) {
    // A recorded clip has to sit in the list among the draws it belongs to, as those are played
    // later.
    if (list_) {
        list_->SetClip(clip);
    } else {
        backend_.SetClipRect(clip);
    }
}
