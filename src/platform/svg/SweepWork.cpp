/*
 * Replays a plane sweep over polylines and takes its cost from the caller's budget. Both entry
 * points turn their input into Lines, with one entry per contour or per stroke side, and hand it
 * to Charge, which sorts the segments, keeps those under the sweep line and counts steps and
 * crossings. The budget shrinks only when the whole charge fits; otherwise it is emptied and
 * marked overrun, and nothing here clears that mark.
 */
#include "platform/svg/SweepWork.h"

#include <algorithm>
#include <cmath>

namespace {
struct Point {
    double x;
    double y;
};

// A segment seen by the sweep: lo/hi along the sweep, crossLo/crossHi across it.
struct Segment {
    Point a;
    Point b;
    double lo, hi, crossLo, crossHi;
    size_t line;
    size_t index; // position along its line
};

struct Lines {
    std::vector<Segment> segments;
    std::vector<size_t> lengths; // segments per line, for the closing neighbour
    std::vector<bool> closed;
};

void Add(Lines& lines, Point a, Point b, bool alongY, size_t line, size_t index) {
    double sa = alongY ? a.y : a.x, sb = alongY ? b.y : b.x;
    double ca = alongY ? a.x : a.y, cb = alongY ? b.x : b.y;
    lines.segments.push_back(
        {a, b, std::min(sa, sb), std::max(sa, sb), std::min(ca, cb), std::max(ca, cb), line, index});
}

// The sign tells on which side of the line from o to p the point q lies; 0 means all three are in
// line. For o (0,0), p (1,0) and q (0,1) it gives 1.
double Cross(Point o, Point p, Point q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

// Decides whether p lies on the segment a-b only once Cross has given 0 for the three points.
bool OnBox(Point p, Point a, Point b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool Intersect(const Segment& s, const Segment& t) {
    double d1 = Cross(t.a, t.b, s.a), d2 = Cross(t.a, t.b, s.b);
    double d3 = Cross(s.a, s.b, t.a), d4 = Cross(s.a, s.b, t.b);
    // A true crossing has the ends of each segment strictly on opposite sides of the other.
    // Touching ends and overlaps in line give a 0 and are left to the return below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    return (d1 == 0 && OnBox(s.a, t.a, t.b)) || (d2 == 0 && OnBox(s.b, t.a, t.b)) ||
           (d3 == 0 && OnBox(t.a, s.a, s.b)) || (d4 == 0 && OnBox(t.b, s.a, s.b));
}

// Consecutive segments of a line share a point; so do the last and first of a closed one.
bool Neighbours(const Segment& s, const Segment& t, const Lines& lines) {
    if (s.line != t.line) {
        return false;
    }
    // Indices are unsigned, so the smaller is taken from the larger. In a closed line of 4
    // segments, 0 and 3 have gap 3, and 3 + 1 == 4 makes them neighbours.
    size_t gap = s.index > t.index ? s.index - t.index : t.index - s.index;
    return gap <= 1 || (lines.closed[s.line] && gap + 1 == lines.lengths[s.line]);
}

bool Charge(Lines& lines, size_t points, SweepWork::Budget& budget) {
    auto overrun = [&]() {
        budget = SweepWork::Budget{0, 0, true};
        return false;
    };
    if (points > SweepWork::kMaxPoints) {
        return overrun();
    }
    // Sorting must come before the loop, since active holds pointers into this vector.
    std::sort(lines.segments.begin(), lines.segments.end(),
              [](const Segment& s, const Segment& t) { return s.lo < t.lo; });
    size_t crossings = 0;
    size_t steps = 0;
    std::vector<const Segment*> active;
    for (const Segment& s : lines.segments) {
        // Strictly less: a segment that ends exactly where s begins stays active, so their
        // touching is still counted.
        std::erase_if(active, [&](const Segment* t) { return t->hi < s.lo; });
        // Three segments starting at 0, 1 and 2 and all ending at 5 cost 0 + 1 + 2 = 3 steps.
        steps += active.size();
        if (steps > budget.steps) {
            return overrun();
        }
        for (const Segment* t : active) {
            if (t->crossLo <= s.crossHi && s.crossLo <= t->crossHi && !Neighbours(s, *t, lines) &&
                Intersect(s, *t) && ++crossings > budget.crossings) {
                return overrun();
            }
        }
        active.push_back(&s);
    }
    budget.crossings -= crossings;
    budget.steps -= steps;
    return true;
}

// With 3 points a closed line has 3 segments and an open one 2; two points give 1 even when
// closed, and fewer give none.
size_t SegmentCount(const Polyline& line) {
    size_t n = line.points.size();
    return n < 2 ? 0 : (line.closed && n > 2 ? n : n - 1);
}
} // namespace

bool SweepWork::ChargeFill(const std::vector<Polyline>& contours, const std::vector<size_t>& which,
                           Budget& budget) {
    Lines lines;
    size_t points = 0;
    for (size_t c : which) {
        points += contours[c].points.size();
        const std::vector<Vector2>& points = contours[c].points;
        size_t count = SegmentCount(contours[c]);
        size_t line = lines.lengths.size();
        lines.lengths.push_back(count);
        lines.closed.push_back(true); // a fill closes every contour
        for (size_t i = 0; i < count; ++i) {
            Vector2 a = points[i], b = points[(i + 1) % points.size()];
            Add(lines, {a.x, a.y}, {b.x, b.y}, false, line, i);
        }
    }
    return Charge(lines, points, budget);
}

bool SweepWork::ChargeOutline(const Polyline& piece, double halfWidth, Budget& budget) {
    // Clipper first shifts every segment to both sides, then merges what overlaps.
    Lines lines;
    size_t count = SegmentCount(piece);
    for (size_t side = 0; side < 2; ++side) {
        lines.lengths.push_back(count);
        lines.closed.push_back(piece.closed);
    }
    for (size_t i = 0; i < count; ++i) {
        Vector2 a = piece.points[i], b = piece.points[(i + 1) % piece.points.size()];
        double length = std::hypot(b.x - a.x, b.y - a.y);
        if (!(length > 0.0)) {
            continue;
        }
        // The normal scaled to halfWidth: from (0,0) to (10,0) with halfWidth 2, the sides run at
        // y = 2 and y = -2.
        double nx = -(b.y - a.y) / length * halfWidth, ny = (b.x - a.x) / length * halfWidth;
        Add(lines, {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, true, 0, i);
        Add(lines, {a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, true, 1, i);
    }
    return Charge(lines, piece.points.size(), budget);
}
