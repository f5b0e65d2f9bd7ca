// Insets on the four sides of a rectangle, in layout units: the padding of layout groups.
#pragma once

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};
