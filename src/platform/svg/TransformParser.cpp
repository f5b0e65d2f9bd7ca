/*
 * Reads a list of named functions with bracketed numbers and multiplies their matrices into one.
 * For each function, Parse collects the name and up to six numbers, IsValidCount checks the two
 * together, and ToMatrix builds the matrix. The first error returns at once with its status and a
 * default matrix, so no partial product gets out.
 */
#include "platform/svg/TransformParser.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr double kDegree = std::numbers::pi / 180.0;

// The name is a view into the parsed text; only the first count entries of args were read, the
// rest stay 0.
struct TransformFunction {
    std::string_view name;
    std::array<double, 6> args{};
    int count = 0;
};

// Names are case-sensitive, and an unknown or empty one fails with any count.
bool IsValidCount(std::string_view name, int n) {
    if (name == "matrix") {
        return n == 6;
    }
    if (name == "translate" || name == "scale") {
        return n == 1 || n == 2;
    }
    if (name == "rotate") {
        return n == 1 || n == 3;
    }
    if (name == "skewX" || name == "skewY") {
        return n == 1;
    }
    return false;
}

// Relies on IsValidCount having passed. A missing second value means 0 for translate but a repeat
// of the first for scale: translate(5) moves by (5, 0), scale(2) scales by (2, 2).
Matrix2D ToMatrix(const TransformFunction& f) {
    auto a = [&](int i) { return static_cast<float>(f.args[static_cast<size_t>(i)]); };
    if (f.name == "matrix") {
        return Matrix2D::FromSvg(a(0), a(1), a(2), a(3), a(4), a(5));
    }
    if (f.name == "translate") {
        return Matrix2D::Translate({a(0), f.count == 2 ? a(1) : 0.0f});
    }
    if (f.name == "scale") {
        return Matrix2D::Scale({a(0), f.count == 2 ? a(1) : a(0)});
    }
    if (f.name == "rotate") {
        Matrix2D r = Matrix2D::RotateRadians(static_cast<float>(f.args[0] * kDegree));
        if (f.count == 3) {
            // Moves the centre to the origin, turns, and moves back, so the centre itself stays
            // put.
            return Matrix2D::Translate({a(1), a(2)}) * r * Matrix2D::Translate({-a(1), -a(2)});
        }
        return r;
    }
    if (f.name == "skewX") {
        return Matrix2D::SkewX(static_cast<float>(f.args[0] * kDegree));
    }
    return Matrix2D::SkewY(static_cast<float>(f.args[0] * kDegree));
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
} // namespace

TransformParseResult TransformParser::Parse(std::string_view text) {
    SvgNumberReader reader(text);
    TransformParseResult result;
    reader.SkipSpaces();
    while (!reader.AtEnd()) {
        TransformFunction f;
        size_t nameStart = reader.Position();
        while (IsNameChar(reader.Peek())) {
            reader.Advance();
        }
        f.name = text.substr(nameStart, reader.Position() - nameStart);
        reader.SkipSpaces();
        if (reader.Peek() != '(') {
            return {NumberStatus::Missing, {}};
        }
        reader.Advance();
        reader.SkipSpaces();
        while (reader.Peek() != ')') {
            // Checked before reading, so a seventh number is refused rather than written past the
            // array.
            if (f.count == static_cast<int>(f.args.size())) {
                return {NumberStatus::Missing, {}};
            }
            NumberStatus s = reader.ReadNumber(f.args[static_cast<size_t>(f.count)]);
            if (s != NumberStatus::Ok) {
                return {s, {}};
            }
            ++f.count;
            reader.SkipCommaSpaces();
        }
        reader.Advance();
        if (!IsValidCount(f.name, f.count)) {
            return {NumberStatus::Missing, {}};
        }
        // Multiplying on the right lets the last function act on a point first: translate(10)
        // scale(2) takes x = 1 to 2 and then to 12.
        result.matrix = result.matrix * ToMatrix(f);
        // Tested after every product because finite factors can still overflow, as scale(1e30)
        // scale(1e30) does in float.
        if (!result.matrix.IsFinite()) {
            return {NumberStatus::OutOfRange, {}};
        }
        reader.SkipCommaSpaces();
    }
    return result;
}
