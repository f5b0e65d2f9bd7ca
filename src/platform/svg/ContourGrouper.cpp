/*
 * Finds groups of contours by sweeping over their bounding boxes and joining those that overlap in
 * a disjoint-set forest. Group leaves out contours with fewer than three points, lets
 * JoinOverlapping link the remaining boxes, then turns each root into a list of original indices.
 * Joining is transitive: two boxes that do not overlap share a group when a third links them.
 */
#include "platform/svg/ContourGrouper.h"

#include "platform/core/Rect.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {
class DisjointSets {
  public:
    explicit DisjointSets(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), size_t{0}); }
    size_t Find(size_t i) {
        while (parent_[i] != i) {
            // Pointing each visited entry at its grandparent shortens the path for later calls.
            parent_[i] = parent_[parent_[i]];
            i = parent_[i];
        }
        return i;
    }
    void Join(size_t a, size_t b) { parent_[Find(a)] = Find(b); }

  private:
    std::vector<size_t> parent_;
};

Rect BoundsOf(const Polyline& line) {
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    float xMax = -std::numeric_limits<float>::max(), yMax = xMax;
    for (Vector2 p : line.points) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Sweeps along the longer side of the whole set, so rows and columns alike stay cheap.
void JoinOverlapping(const std::vector<Rect>& boxes, DisjointSets& sets) {
    // Needs at least one box; Group returns early when there is none.
    Rect all = boxes[0];
    for (const Rect& b : boxes) {
        all = Rect::MinMaxRect(std::min(all.xMin(), b.xMin()), std::min(all.yMin(), b.yMin()),
                               std::max(all.xMax(), b.xMax()), std::max(all.yMax(), b.yMax()));
    }
    bool alongX = all.width >= all.height;
    auto lo = [&](size_t i) { return alongX ? boxes[i].xMin() : boxes[i].yMin(); };
    auto hi = [&](size_t i) { return alongX ? boxes[i].xMax() : boxes[i].yMax(); };
    auto crossLo = [&](size_t i) { return alongX ? boxes[i].yMin() : boxes[i].xMin(); };
    auto crossHi = [&](size_t i) { return alongX ? boxes[i].yMax() : boxes[i].xMax(); };
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lo(a) < lo(b); });
    std::vector<size_t> active;
    for (size_t i : order) {
        // Boxes come in order of their lower edge, so one that ends before this box starts cannot
        // meet a later one either.
        std::erase_if(active, [&](size_t a) { return hi(a) < lo(i); });
        // Too many candidates are joined without the cross test. That can only make groups larger,
        // so overlapping boxes still end up together.
        if (active.size() > ContourGrouper::kMaxActive) {
            for (size_t a : active) {
                sets.Join(a, i);
            }
        } else {
            for (size_t a : active) {
                // Equal edges count as overlap, so touching boxes are joined.
                if (crossLo(a) <= crossHi(i) && crossLo(i) <= crossHi(a)) {
                    sets.Join(a, i);
                }
            }
        }
        active.push_back(i);
    }
}
} // namespace

std::vector<std::vector<size_t>> ContourGrouper::Group(const std::vector<Polyline>& contours) {
    // used[k] is the original index behind boxes[k]. If contour 1 of three has two points, used is
    // 0, 2.
    std::vector<size_t> used;
    std::vector<Rect> boxes;
    for (size_t i = 0; i < contours.size(); ++i) {
        if (contours[i].points.size() >= 3) {
            used.push_back(i);
            boxes.push_back(BoundsOf(contours[i]));
        }
    }
    if (used.empty()) {
        return {};
    }
    DisjointSets sets(used.size());
    JoinOverlapping(boxes, sets);
    std::vector<std::vector<size_t>> groups;
    // The largest size_t marks a root that has no group yet. Walking k upwards keeps the indices
    // within each group ascending.
    std::vector<size_t> groupOfRoot(used.size(), std::numeric_limits<size_t>::max());
    for (size_t k = 0; k < used.size(); ++k) {
        size_t root = sets.Find(k);
        if (groupOfRoot[root] == std::numeric_limits<size_t>::max()) {
            groupOfRoot[root] = groups.size();
            groups.emplace_back();
        }
        groups[groupOfRoot[root]].push_back(used[k]);
    }
    return groups;
}
