/*
 * Turns the text of a length into document pixels by multiplying its number by a factor for its
 * unit. Read takes one length off the front of a reader and leaves the reader just behind the
 * unit, so it can be called repeatedly on a list; Parse wraps it for a whole attribute and accepts
 * nothing but spaces after the length. Both report broken syntax as Missing and excessive results
 * as OutOfRange.
 */
#include "platform/svg/SvgLength.h"

#include <cmath>
#include <string>

namespace {
constexpr double kFontSize = 16.0;

bool IsUnitChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%';
}

// Matching is case-sensitive, and an unknown unit gives false. At 96 dpi, 72pt has the factor 96 /
// 72 and makes 96 pixels; 50% of a base of 200 makes 100.
bool UnitFactor(std::string_view unit, double dpi, double percentBase, double& factor) {
    if (unit.empty() || unit == "px") {
        factor = 1.0;
    } else if (unit == "in") {
        factor = dpi;
    } else if (unit == "pt") {
        factor = dpi / 72.0;
    } else if (unit == "pc") {
        factor = dpi / 6.0;
    } else if (unit == "mm") {
        factor = dpi / 25.4;
    } else if (unit == "cm") {
        factor = dpi / 2.54;
    } else if (unit == "em") {
        factor = kFontSize;
    } else if (unit == "ex") {
        factor = kFontSize / 2.0;
    } else if (unit == "%") {
        factor = percentBase / 100.0;
    } else {
        return false;
    }
    return true;
}
} // namespace

NumberStatus SvgLength::Read(SvgNumberReader& reader, float dpi, double percentBase, double& pixels) {
    double value = 0.0;
    NumberStatus status = reader.ReadNumber(value);
    if (status != NumberStatus::Ok) {
        return status;
    }
    std::string unit;
    while (IsUnitChar(reader.Peek())) {
        unit.push_back(reader.Peek());
        reader.Advance();
    }
    double factor = 1.0;
    if (!UnitFactor(unit, dpi > 0.0f ? dpi : 96.0, percentBase, factor)) {
        return NumberStatus::Missing;
    }
    pixels = value * factor;
    // The limit is tested again after scaling: 1e9 passes as a plain number, but 1e9in at 96 dpi
    // does not.
    if (!std::isfinite(pixels) || std::fabs(pixels) > SvgNumberReader::kMaxMagnitude) {
        return NumberStatus::OutOfRange;
    }
    return NumberStatus::Ok;
}

NumberStatus SvgLength::Parse(std::string_view text, float dpi, double percentBase, double& pixels) {
    SvgNumberReader reader(text);
    NumberStatus status = Read(reader, dpi, percentBase, pixels);
    if (status != NumberStatus::Ok) {
        return status;
    }
    reader.SkipSpaces();
    return reader.AtEnd() ? NumberStatus::Ok : NumberStatus::Missing;
}
