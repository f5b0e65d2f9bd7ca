// Where content sits inside a rectangle: text in its rect, children in a layout group.
// The nine positions of the engine the game was designed for, in its order.
#pragma once

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 = left, 0.5 = centre, 1 = right.
inline float HorizontalFraction(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// 0 = top, 0.5 = middle, 1 = bottom.
inline float VerticalFraction(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}
