/*
 * Converts colours between floats, bytes, HTML text and HSV. Parsing goes from text through hex
 * digits to FromBytes, while the HTML writers go the other way through r8, g8, b8 and a8, which
 * clamp and round in ToByte. The HSV pair treats hue as a fraction of a full turn, split into six
 * sectors.
 */
#include "platform/core/Color.h"

#include "platform/core/Mathf.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {
// Rounds to nearest, so 0.5 gives 128 and a colour made by FromBytes returns its own bytes.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// The digit's value in either case, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

struct NamedColor {
    const char* name;
    Color color;
};

// Names must be in lower case here, because the parser lowers its input before comparing.
constexpr std::array<NamedColor, 14> kNamed{{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160.0f / 255, 1}},
    {"lightblue", {173.0f / 255, 216.0f / 255, 230.0f / 255, 1}},
    {"purple", {128.0f / 255, 0, 128.0f / 255, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192.0f / 255, 192.0f / 255, 192.0f / 255, 1}},
    {"grey", {128.0f / 255, 128.0f / 255, 128.0f / 255, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165.0f / 255, 0, 1}},
}};
} // namespace

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// t is held to 0..1, so the result does not go beyond x or y.
Color Color::Lerp(Color x, Color y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

std::optional<Color> Color::TryParseHtmlString(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        std::string lower;
        for (char c : text) {
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        for (const auto& n : kNamed) {
            if (lower == n.name) {
                return n.color;
            }
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    std::array<int, 8> d{};
    // Checks at most eight digits, the size of d; longer text is turned down by the length switch
    // below.
    for (size_t i = 0; i < hex.size() && i < d.size(); ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) {
            return std::nullopt;
        }
    }
    switch (hex.size()) {
    case 3:
    case 4: {
        // Times 17 doubles the digit, as the short form means: 8 becomes 136, which is hex 88, and
        // f becomes 255.
        auto nib = [&](size_t i) { return static_cast<uint8_t>(d[i] * 17); };
        return FromBytes(nib(0), nib(1), nib(2), hex.size() == 4 ? nib(3) : 255);
    }
    case 6:
    case 8: {
        // Joins two digits, so "a0" gives 10 * 16 + 0 = 160.
        auto byte = [&](size_t i) { return static_cast<uint8_t>(d[i] * 16 + d[i + 1]); };
        return FromBytes(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 255);
    }
    default:
        return std::nullopt;
    }
}

std::string Color::ToHtmlStringRGB(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r8(), c.g8(), c.b8());
    return buf;
}

std::string Color::ToHtmlStringRGBA(Color c) {
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r8(), c.g8(), c.b8(), c.a8());
    return buf;
}

// The largest channel picks which third of the hue circle applies, and the other two place the hue
// within it. Black gets saturation 0 instead of a division by zero, and any grey gets hue 0.
void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = std::fmax(c.r, std::fmax(c.g, c.b));
    float mn = std::fmin(c.r, std::fmin(c.g, c.b));
    float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    if (mx == c.r) {
        // Adding 6 keeps the hue from going negative when blue exceeds green: (1, 0, 0.5) gives
        // -0.5 + 6 = 5.5, then about 0.917 after the division.
        h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    } else if (mx == c.g) {
        h = (c.b - c.r) / d + 2.0f;
    } else {
        h = (c.r - c.g) / d + 4.0f;
    }
    h /= 6.0f;
}

// Hue wraps, so 1.25 and 0.25 give the same colour. With s and v at 1, hue 0.25 is 1.5 sectors: i
// is 1, f is 0.5, p is 0 and q is 0.5, giving (0.5, 1, 0). Alpha is always 1.
Color Color::HSVToRGB(float h, float s, float v) {
    h = h - std::floor(h);
    float sector = h * 6.0f;
    // The remainder covers a tiny negative hue, which can round to exactly 1 above and would give
    // sector 6.
    int i = static_cast<int>(std::floor(sector)) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1 - s);
    float q = v * (1 - s * f);
    float t = v * (1 - s * (1 - f));
    switch (i) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

// Compares the squared distance, so no root is needed; a single channel may differ by just under
// 0.00001.
bool Color::ApproximatelyEquals(const Color& o) const {
    float dr = r - o.r;
    float dg = g - o.g;
    float db = b - o.b;
    float da = a - o.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

uint8_t Color::r8() const {
    return ToByte(r);
}
uint8_t Color::g8() const {
    return ToByte(g);
}
uint8_t Color::b8() const {
    return ToByte(b);
}
uint8_t Color::a8() const {
    return ToByte(a);
}
