// Axis-aligned rectangle: position is the minimum corner (x, y), then width and height.
#pragma once

#include "platform/core/Vector2.h"

#include <algorithm>

// Nothing forces width and height to be positive. The tests below assume they are not negative,
// since x and y are taken as the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Minimum edges are inside and maximum edges outside, so a point on the border of two
    // adjoining rects belongs to one only: a rect from 0 to 10 holds 0 but not 10.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons, so rects that merely share an edge do not overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // The part both rects cover; empty (zero width or height) where they do not meet.
    constexpr Rect Intersection(const Rect& o) const {
        float x0 = std::max(x, o.x);
        float y0 = std::max(y, o.y);
        float x1 = std::min(xMax(), o.xMax());
        float y1 = std::min(yMax(), o.yMax());
        // The max calls prevent negative sizes: for x spans 0..10 and 20..25, x0 is 20 and x1 is
        // 10, giving width 0 at x = 20.
        return MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
    }
    constexpr bool operator==(const Rect&) const = default;
};
