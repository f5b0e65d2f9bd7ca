/*
 * Scans numbers, flags and separators out of a text, moving one position, pos_, that the reads
 * share. ReadNumber first finds the extent of a number by hand and then lets from_chars convert
 * it, so numbers written without separators split correctly. A list is read by alternating reads
 * with SkipCommaSpaces, while ParseSingle demands that only spaces follow its number. From
 * ReadNumber, Missing means that no number starts here, and OutOfRange that one does but cannot be
 * used.
 */
#include "platform/svg/SvgNumberReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

bool IsSvgSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view TrimSvgSpaces(std::string_view text) {
    while (!text.empty() && IsSvgSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSvgSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative arguments other than EOF, which a plain
               // char can hold for non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

void SvgNumberReader::SkipSpaces() {
    while (!AtEnd() && IsSvgSpace(text_[pos_])) {
        ++pos_;
    }
}

// A second comma stays in place, so in "5,,10" the next ReadNumber returns Missing.
void SvgNumberReader::SkipCommaSpaces() {
    SkipSpaces();
    if (Peek() == ',') {
        ++pos_;
        SkipSpaces();
    }
}

// "NaN", "inf" and "infinity" are no SVG numbers, but they are what absurd input looks
// like; they are read as out of range rather than as broken syntax.
bool SvgNumberReader::SkipNonFiniteWord(size_t p) {
    // The longer word has to come first: matching "inf" within "infinity" would leave "inity"
    // behind in the text.
    for (std::string_view word : {"infinity", "inf", "nan"}) {
        if (p + word.size() <= text_.size() && EqualsIgnoringCase(text_.substr(p, word.size()), word)) {
            pos_ = p + word.size();
            return true;
        }
    }
    return false;
}

// On Missing only the leading spaces are consumed and a lone sign stays; on OutOfRange the
// position is already behind the number. For "1.5.5" the first call stops at the second point and
// returns 1.5, and the next call returns 0.5.
NumberStatus SvgNumberReader::ReadNumber(double& value) {
    SkipSpaces();
    size_t start = pos_;
    size_t p = pos_;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) {
        ++p;
    }
    size_t digitsStart = p;
    while (p < text_.size() && IsDigit(text_[p])) {
        ++p;
    }
    bool hasInteger = p > digitsStart;
    bool hasFraction = false;
    if (p < text_.size() && text_[p] == '.') {
        size_t fracStart = ++p;
        while (p < text_.size() && IsDigit(text_[p])) {
            ++p;
        }
        hasFraction = p > fracStart;
        // Digits may be absent on one side of the point, so "1." and ".5" are numbers, but a point
        // alone is not.
        if (!hasFraction && !hasInteger) {
            return NumberStatus::Missing;
        }
    }
    if (!hasInteger && !hasFraction) {
        return SkipNonFiniteWord(p) ? NumberStatus::OutOfRange : NumberStatus::Missing;
    }
    // An exponent only counts when digits follow; "1em" keeps "em" for the unit reader.
    if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
        size_t e = p + 1;
        if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) {
            ++e;
        }
        if (e < text_.size() && IsDigit(text_[e])) {
            while (e < text_.size() && IsDigit(text_[e])) {
                ++e;
            }
            p = e;
        }
    }
    pos_ = p;
    // from_chars is independent of the C locale; it takes no '+' sign.
    const char* first = text_.data() + start + (text_[start] == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(first, text_.data() + p, value);
    // The conversion must use up exactly the scanned text; otherwise the value would not match
    // what pos_ has skipped.
    if (error != std::errc() || end != text_.data() + p || !std::isfinite(value) ||
        std::fabs(value) > kMaxMagnitude) {
        return NumberStatus::OutOfRange;
    }
    return NumberStatus::Ok;
}

bool SvgNumberReader::ReadFlag(bool& flag) {
    SkipSpaces();
    char c = Peek();
    // Just one character is taken, so "01" yields two flags in two calls.
    if (c != '0' && c != '1') {
        return false;
    }
    flag = c == '1';
    ++pos_;
    return true;
}

NumberStatus SvgNumberReader::ParseSingle(std::string_view text, double& value) {
    SvgNumberReader reader(text);
    NumberStatus status = reader.ReadNumber(value);
    if (status != NumberStatus::Ok) {
        return status;
    }
    reader.SkipSpaces();
    return reader.AtEnd() ? NumberStatus::Ok : NumberStatus::Missing;
}
