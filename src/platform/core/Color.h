// RGBA colour of four floats in 0..1, with HTML colour parsing and HSV conversion.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    static Color Lerp(Color x, Color y, float t);

    // "#rgb", "#rrggbb", "#rrggbbaa" and the common colour names; nullopt when malformed.
    static std::optional<Color> TryParseHtmlString(std::string_view text);
    static std::string ToHtmlStringRGB(Color c);
    static std::string ToHtmlStringRGBA(Color c);
    // h, s, v in 0..1.
    static void RGBToHSV(Color c, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);

    // The engine's colour equality: the sum of squared channel differences below 1e-10.
    bool ApproximatelyEquals(const Color& o) const;
    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }

    uint8_t r8() const;
    uint8_t g8() const;
    uint8_t b8() const;
    uint8_t a8() const;
};
