// A colour of four bytes in r, g, b, a order: the pixel format of textures, read-backs and
// PNG files. Conversions to and from the float Color round to the nearest byte.
#pragma once

#include "platform/core/Color.h"

#include <cstdint>

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color32(const Color& c) : r(c.r8()), g(c.g8()), b(c.b8()), a(c.a8()) {}

    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

static_assert(sizeof(Color32) == 4, "Color32 is four packed bytes");
