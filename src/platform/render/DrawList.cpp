/*
 * Records draws as commands and replays them later through the backend. AddGeometry and AddTexture
 * work out which pixels a draw may touch and which it fully sets, then pass the command to Add,
 * which attaches the current clip and cuts both rectangles to it and to the target. Triangles lie
 * in two shared arrays that commands refer to by range. Clear must come first in a frame, since it
 * sets the size used for cutting and drops the clip; SetClip then affects only the commands added
 * after it.
 */
#include "platform/render/DrawList.h"

#include "platform/render/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace {
constexpr SDL_Rect kNothing{0, 0, 0, 0};

// The part of rect inside the target and, if clipped, inside clip as well. In a 100 x 100 target,
// {-5, 0, 20, 10} becomes {0, 0, 15, 10}; a clip of {10, 0, 50, 50} leaves {10, 0, 5, 10}. No
// overlap gives kNothing.
SDL_Rect Cut(const SDL_Rect& rect, bool clipped, const SDL_Rect& clip, int width, int height) {
    SDL_Rect target{0, 0, width, height};
    SDL_Rect out = kNothing;
    if (!SDL_IntersectRect(&rect, &target, &out)) {
        return kNothing;
    }
    if (clipped) {
        SDL_Rect inClip = kNothing;
        return SDL_IntersectRect(&out, &clip, &inClip) ? inClip : kNothing;
    }
    return out;
}

// A pixel beyond a box on each side: nothing the rasteriser rounds can fall outside it.
SDL_Rect PixelsAround(float minX, float minY, float maxX, float maxY) {
    // An x range of 10.2 to 20.5 gives left 9 and right 22, so a width of 13.
    auto left = static_cast<int>(std::floor(minX)) - 1;
    auto top = static_cast<int>(std::floor(minY)) - 1;
    auto right = static_cast<int>(std::ceil(maxX)) + 1;
    auto bottom = static_cast<int>(std::ceil(maxY)) + 1;
    return {left, top, right - left, bottom - top};
}

bool Whole(float v) {
    return std::floor(v) == v;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Compares bytes, not float values: 0.0 and -0.0 count as different, which can only report a
// change too many, never miss one. The empty test keeps memcmp away from null pointers.
bool SameVertices(std::span<const SDL_Vertex> a, std::span<const SDL_Vertex> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// FillRect's two triangles over a rectangle with corners on whole pixels: the rectangle,
// otherwise nothing.
SDL_Rect WholeRectangle(std::span<const SDL_Vertex> v, std::span<const int> indices) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (v.size() != 4 || indices.size() != 6 || !std::equal(indices.begin(), indices.end(), kQuad)) {
        return kNothing;
    }
    // The corners must run (x0, y1), (x1, y1), (x1, y0), (x0, y0) with y1 the larger y. Another
    // starting corner or winding is not recognised, and the draw then merely counts as covering
    // nothing.
    const float x0 = v[0].position.x;
    const float x1 = v[1].position.x;
    const float y0 = v[2].position.y;
    const float y1 = v[0].position.y;
    bool rectangle = v[3].position.x == x0 && v[2].position.x == x1 && v[1].position.y == y1 &&
                     v[3].position.y == y0 && x1 > x0 && y1 > y0;
    if (!rectangle || !Whole(x0) || !Whole(x1) || !Whole(y0) || !Whole(y1)) {
        return kNothing;
    }
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}
} // namespace

void DrawList::Clear(int width, int height) {
    width_ = width;
    height_ = height;
    clipped_ = false;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::SetClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : kNothing;
}

// Cutting covers the same way as bounds matters: pixels outside the clip keep what lay under them,
// so they must not be claimed as set.
void DrawList::Add(Command command) {
    command.clipped = clipped_;
    command.clip = clip_;
    command.bounds = Cut(command.bounds, clipped_, clip_, width_, height_);
    command.covers = Cut(command.covers, clipped_, clip_, width_, height_);
    commands_.push_back(command);
}

void DrawList::AddGeometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                           SDL_Texture* texture, uint64_t source, BlendMode mode, bool opaque) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    Command c;
    c.geometry = true;
    c.texture = texture;
    c.source = source;
    c.mode = mode;
    c.opaque = opaque;
    // The ranges are noted before the arrays grow, so they start where this draw's data is about
    // to go. Indices are copied unshifted and stay relative to the command's own first vertex.
    c.firstVertex = vertices_.size();
    c.vertexCount = vertices.size();
    c.firstIndex = indices_.size();
    c.indexCount = indices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    float minX = vertices[0].position.x, maxX = minX;
    float minY = vertices[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    c.bounds = PixelsAround(minX, minY, maxX, maxY);
    c.covers = kNothing;
    // Only an untextured, opaque, normally blended draw can claim to replace what lies under it.
    // If it is also a whole-pixel rectangle, its edges are exact and the spare pixel around the
    // bounds is dropped.
    if (!texture && opaque && mode == BlendMode::Normal) {
        SDL_Rect whole = WholeRectangle(vertices, indices);
        if (whole.w > 0) {
            c.bounds = whole;
            c.covers = whole;
        }
    }
    Add(c);
}

void DrawList::AddTexture(SDL_Texture* texture, uint64_t source, bool opaque, const SDL_Rect& sourceRect,
                          const SDL_FRect& destination, Color32 tint, BlendMode mode) {
    if (!texture) {
        return;
    }
    Command c;
    c.texture = texture;
    c.source = source;
    c.mode = mode;
    c.opaque = opaque;
    c.sourceRect = sourceRect;
    c.destination = destination;
    c.tint = tint;
    // A destination on whole pixels touches exactly its own rectangle, even when it blends; a
    // fractional one gets the spare pixel.
    bool whole = Whole(destination.x) && Whole(destination.y) && Whole(destination.w) && Whole(destination.h);
    if (whole) {
        c.bounds = {static_cast<int>(destination.x), static_cast<int>(destination.y),
                    static_cast<int>(destination.w), static_cast<int>(destination.h)};
    } else {
        c.bounds = PixelsAround(destination.x, destination.y, destination.x + destination.w,
                                destination.y + destination.h);
    }
    // Anything that lets the old pixels show through rules out covering: a fractional edge, a
    // texture with transparency, a tint alpha below 255 or another blend mode. The tint's colour
    // does not matter, as it changes only the values written.
    bool setsItsPixels =
        whole && opaque && tint.a == 255 && mode == BlendMode::Normal && sourceRect.w > 0 && sourceRect.h > 0;
    c.covers = setsItsPixels ? c.bounds : kNothing;
    Add(c);
}

bool DrawList::Same(size_t mine, const DrawList& other, size_t theirs) const {
    const Command& a = commands_[mine];
    const Command& b = other.commands_[theirs];
    // The texture pointer is left out on purpose of the comparison: source, the revision of its
    // pixels, decides. Clips are compared only when both commands are clipped.
    if (a.geometry != b.geometry || a.source != b.source || a.mode != b.mode || a.opaque != b.opaque ||
        a.clipped != b.clipped || (a.clipped && !SameRect(a.clip, b.clip))) {
        return false;
    }
    if (!a.geometry) {
        return SameRect(a.sourceRect, b.sourceRect) && a.destination.x == b.destination.x &&
               a.destination.y == b.destination.y && a.destination.w == b.destination.w &&
               a.destination.h == b.destination.h && a.tint.r == b.tint.r && a.tint.g == b.tint.g &&
               a.tint.b == b.tint.b && a.tint.a == b.tint.a;
    }
    // Since indices are relative to each command's own vertices, equal draws match even when they
    // sit at different offsets in the two lists.
    std::span<const int> ia(indices_.data() + a.firstIndex, a.indexCount);
    std::span<const int> ib(other.indices_.data() + b.firstIndex, b.indexCount);
    return std::equal(ia.begin(), ia.end(), ib.begin(), ib.end()) &&
           SameVertices({vertices_.data() + a.firstVertex, a.vertexCount},
                        {other.vertices_.data() + b.firstVertex, b.vertexCount});
}

void DrawList::Play(size_t i, SdlRenderBackend& backend, const SDL_Rect* within) const {
    const Command& c = commands_[i];
    SDL_Rect clip = c.clip;
    bool clipped = c.clipped;
    if (within) {
        // Where the command's clip and within do not meet there is nothing to draw, and the
        // backend is left untouched.
        if (clipped && !SDL_IntersectRect(&c.clip, within, &clip)) {
            return;
        }
        if (!clipped) {
            clip = *within;
            clipped = true;
        }
    }
    // Set for each command, null included, so a clip from the previous command cannot carry over.
    // The last clip stays set on the backend after the call.
    backend.SetClipRect(clipped ? &clip : nullptr);
    if (c.geometry) {
        backend.DrawGeometry({vertices_.data() + c.firstVertex, c.vertexCount},
                             {indices_.data() + c.firstIndex, c.indexCount}, c.texture, c.mode, c.opaque);
    } else {
        backend.DrawTexture(c.texture, c.sourceRect, c.destination, c.tint, c.mode);
    }
}
