// Reads the numbers of SVG attribute micro-syntaxes (path data, transforms, point and
// dash lists): "1.5.5", "-1-2", "1e-3", arc flags written without separators. Numbers
// that are not finite or larger than kMaxMagnitude are reported as out of range.
#pragma once

#include <cstddef>
#include <string_view>

enum class NumberStatus { Ok, Missing, OutOfRange };

class SvgNumberReader {
  public:
    static constexpr double kMaxMagnitude = 1e9;

    explicit SvgNumberReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    size_t Position() const { return pos_; }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Advance() { ++pos_; }
    void SkipSpaces();
    // Spaces, then at most one comma and the spaces after it.
    void SkipCommaSpaces();
    NumberStatus ReadNumber(double& value);
    // An arc flag: a single '0' or '1'.
    bool ReadFlag(bool& flag);

    // A whole attribute holding one number (no unit).
    static NumberStatus ParseSingle(std::string_view text, double& value);

  private:
    bool SkipNonFiniteWord(size_t p);

    std::string_view text_;
    size_t pos_ = 0;
};

bool IsSvgSpace(char c);
// The text without the SVG white space around it.
std::string_view TrimSvgSpaces(std::string_view text);
