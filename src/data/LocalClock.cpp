/*
 * Converts between wall-clock moments and patterned text, and supplies the current moment from a
 * replaceable source or the device. Format and ParseExact walk the pattern with the same field
 * table, which keeps writing and reading in step. Between text and moment stands an array with one
 * number per field: Split fills it from a moment, and Make builds a moment from such numbers.
 */
#include "data/LocalClock.h"

#include <array>
#include <ctime>
#include <utility>

namespace {

using namespace std::chrono;

// A moment split into the values the pattern letters stand for.
enum FieldIndex { Year, Month, Day, Hour, Minute, Second, Fraction, FieldCount };
using FieldValues = std::array<int, FieldCount>;

struct PatternField {
    std::string_view letters;
    FieldIndex index;
};
// Letters are case-sensitive: MM is the month, mm the minute. No entry is the beginning of
// another, so the order of the search does not matter.
constexpr std::array<PatternField, 7> kPatternFields = {{
    {"yyyy", Year},
    {"MM", Month},
    {"dd", Day},
    {"HH", Hour},
    {"mm", Minute},
    {"ss", Second},
    {"ffff", Fraction},
}};

const PatternField* FieldAt(std::string_view pattern, size_t pos) {
    for (const PatternField& f : kPatternFields) {
        if (pattern.substr(pos, f.letters.size()) == f.letters) {
            return &f;
        }
    }
    return nullptr;
}

FieldValues Split(LocalClock::TimePoint time) {
    // floor goes to the earlier midnight even for moments before 1970, so the time of day is never
    // negative; a cast would round those toward zero.
    auto day = floor<days>(time);
    year_month_day ymd{day};
    hh_mm_ss<microseconds> tod{time - day};
    // The order must follow FieldIndex. The fraction is kept in units of 100 microseconds: 123456
    // microseconds become 1234.
    return {int(ymd.year()),
            int(unsigned(ymd.month())),
            int(unsigned(ymd.day())),
            int(tod.hours().count()),
            int(tod.minutes().count()),
            int(tod.seconds().count()),
            int(tod.subseconds().count() / 100)};
}

// Pads but never cuts: 7 with two digits gives "07", while a number with more digits is written
// whole.
void AppendNumber(std::string& out, int value, size_t digits) {
    std::string text = std::to_string(value);
    if (text.size() < digits) {
        out.append(digits - text.size(), '0');
    }
    out += text;
}

// Accepts digits alone, no sign or space. The patterns ask for four digits at most, so value
// cannot overflow.
std::optional<int> ReadNumber(std::string_view text, size_t pos, size_t digits) {
    if (pos + digits > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (size_t i = 0; i < digits; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsValidMoment(const FieldValues& v) {
    // ok() refuses dates such as 30 February. Lower bounds on the time need no test, since
    // ReadNumber yields no negative numbers.
    year_month_day ymd{year(v[Year]), month(unsigned(v[Month])), day(unsigned(v[Day]))};
    return ymd.ok() && v[Hour] < 24 && v[Minute] < 60 && v[Second] < 60;
}

LocalClock::TimePoint DeviceNow() {
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The calendar fields stop at seconds, so the fraction comes from the same clock reading; a
    // second reading could already lie in the next second.
    auto micros = duration_cast<microseconds>(now.time_since_epoch()) % 1s;
    return LocalClock::Make(local.tm_year + 1900, unsigned(local.tm_mon + 1), unsigned(local.tm_mday),
                            local.tm_hour, local.tm_min, local.tm_sec, int(micros.count()));
}

} // namespace

LocalClock::Source& LocalClock::source() {
    static Source current;
    return current;
}

LocalClock::TimePoint LocalClock::Now() {
    return source() ? source()() : DeviceNow();
}

void LocalClock::SetSource(Source source) {
    LocalClock::source() = std::move(source);
}

LocalClock::TimePoint LocalClock::Make(int year, unsigned month, unsigned day, int hour, int minute,
                                       int second, int microsecond) {
    // The fields are not checked here: 31 April would roll on to 1 May. ParseExact therefore calls
    // IsValidMoment first.
    local_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    return date + hours(hour) + minutes(minute) + seconds(second) + microseconds(microsecond);
}

std::string LocalClock::Format(TimePoint time, std::string_view pattern) {
    FieldValues values = Split(time);
    std::string out;
    for (size_t pos = 0; pos < pattern.size();) {
        if (const PatternField* field = FieldAt(pattern, pos)) {
            AppendNumber(out, values[field->index], field->letters.size());
            pos += field->letters.size();
        } else {
            out += pattern[pos++];
        }
    }
    return out;
}

std::optional<LocalClock::TimePoint> LocalClock::ParseExact(std::string_view text, std::string_view pattern) {
    // Fields the pattern lacks keep these values. Month and day start at 1 because 0 would fail
    // the validity check.
    FieldValues values{1, 1, 1, 0, 0, 0, 0};
    size_t at = 0;
    for (size_t pos = 0; pos < pattern.size();) {
        if (const PatternField* field = FieldAt(pattern, pos)) {
            auto number = ReadNumber(text, at, field->letters.size());
            if (!number) {
                return std::nullopt;
            }
            values[field->index] = *number;
            at += field->letters.size();
            pos += field->letters.size();
        } else {
            if (at >= text.size() || text[at] != pattern[pos]) {
                return std::nullopt;
            }
            ++at;
            ++pos;
        }
    }
    // Text left over after the pattern's end is refused too.
    if (at != text.size() || !IsValidMoment(values)) {
        return std::nullopt;
    }
    // Reverses the division in Split: 1234 becomes 123400 microseconds, so a round trip loses
    // whatever lies below 100 microseconds.
    return Make(values[Year], unsigned(values[Month]), unsigned(values[Day]), values[Hour], values[Minute],
                values[Second], values[Fraction] * 100);
}
