// The state of one piece: its colour and whether the bling finish is on. Two values are
// equal only when every channel and the flag are exactly equal.
#pragma once

#include "platform/core/Color.h"

struct PieceColor {
    Color color{0, 0, 0, 0};
    bool withBling = false;

    constexpr PieceColor() = default;
    constexpr PieceColor(Color c, bool bling) : color(c), withBling(bling) {}

    bool operator==(const PieceColor& o) const { return color == o.color && withBling == o.withBling; }
};
