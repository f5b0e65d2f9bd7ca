/*
 * Walks a polyline and a dash pattern side by side and emits a separate open polyline for the
 * stretches that fall on a dash. The offset is first spent on the pattern cursor, and the cursor
 * then carries its remainder from segment to segment, so dashes bend around corners. A closed line
 * is walked with its first point repeated at the end.
 */
#include "platform/svg/DashSplitter.h"

#include <cmath>
#include <numeric>

namespace {
double LineLength(const std::vector<Vector2>& points) {
    double length = 0.0;
    for (size_t i = 1; i < points.size(); ++i) {
        length += Vector2::Distance(points[i - 1], points[i]);
    }
    return length;
}

// Walks the pattern: which entry is current and how much of it is left.
struct PatternCursor {
    const std::vector<float>& dashes;
    size_t index = 0;
    double left = 0.0;

    bool On() const { return index % 2 == 0; }
    void Next() {
        index = (index + 1) % dashes.size();
        left = dashes[index];
    }
};
} // namespace

std::optional<std::vector<Polyline>>
DashSplitter::Split(const Polyline& line, const std::vector<float>& dashes, float offset, size_t maxDashes) {
    std::vector<Vector2> points = line.points;
    if (line.closed && !points.empty()) {
        points.push_back(points.front());
    }
    double period = std::accumulate(dashes.begin(), dashes.end(), 0.0);
    double length = LineLength(points);
    // Written as !(period > 0.0) so that a NaN sum is refused too. The estimate counts gaps as
    // well: length 100 with {4, 6} gives 100 / 10 * 2 = 20 entries.
    if (dashes.empty() || !(period > 0.0) ||
        length / period * static_cast<double>(dashes.size()) > maxDashes) {
        return std::nullopt;
    }
    PatternCursor cursor{dashes, 0, dashes[0]};
    // fmod keeps the sign of the offset, so -3 with {4, 6} becomes 7; the loop below then uses up
    // the 4 and starts with 3 left of the gap.
    double phase = std::fmod(static_cast<double>(offset), period);
    if (phase < 0.0) {
        phase += period;
    }
    while (phase > 0.0) {
        if (phase < cursor.left) {
            cursor.left -= phase;
            break;
        }
        phase -= cursor.left;
        cursor.Next();
    }
    std::vector<Polyline> result;
    Polyline current;
    if (cursor.On() && !points.empty()) {
        current.points.push_back(points[0]);
    }
    for (size_t i = 1; i < points.size(); ++i) {
        Vector2 a = points[i - 1];
        Vector2 b = points[i];
        double segment = Vector2::Distance(a, b);
        double done = 0.0;
        // The strict comparison keeps a zero-length segment out of the division by segment. An
        // entry ending exactly on b is left at 0 and is cut at the start of the next segment that
        // has length.
        while (segment - done > cursor.left) {
            done += cursor.left;
            Vector2 cut = a + (b - a) * static_cast<float>(done / segment);
            if (cursor.On()) {
                current.points.push_back(cut);
                result.push_back(std::move(current));
                current = Polyline{};
            } else {
                current.points.push_back(cut);
            }
            cursor.Next();
        }
        cursor.left -= segment - done;
        if (cursor.On()) {
            current.points.push_back(b);
        }
    }
    // A lone point has no length to stroke and is dropped.
    if (cursor.On() && current.points.size() > 1) {
        result.push_back(std::move(current));
    }
    return result;
}
