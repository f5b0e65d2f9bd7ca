// A bounding-volume hierarchy over a list of boxes, for the physics broad phase: built once
// (median split on the widest axis), refitted in place when the boxes move, and walked
// along a ray segment with a margin (a swept sphere's radius). It stores item indices only;
// what the items are is the caller's business.
#pragma once

#include "platform/physics/Aabb.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class BoundingVolumeHierarchy {
  public:
    void Build(const std::vector<Aabb>& itemBoxes);
    // Recomputes every node's box from the items' new boxes. The item count must be the one
    // of the last Build.
    void Refit(const std::vector<Aabb>& itemBoxes);
    // The same for a few items whose boxes changed: only the nodes above them.
    void RefitItems(const std::vector<int32_t>& items, const std::vector<Aabb>& itemBoxes);
    void Clear();

    bool empty() const { return nodes_.empty(); }
    int itemCount() const { return static_cast<int>(order_.size()); }
    // The sum of the inner nodes' surface areas over the root's: grows when refitted boxes
    // drift apart from the split the tree was built for, which tells when to rebuild. Kept
    // up to date by every fit, so that asking after each refit costs nothing.
    float RelativeInnerArea() const;

    // Calls visit(item) for every item whose box, grown by margin, meets the segment
    // origin + t * direction for t in [0, maxT]. maxT is read again at every node, so the
    // caller may shorten it from inside visit (first-contact searches stop early).
    template <class Visit>
    void ForEachAlongSegment(Vector3 origin, Vector3 direction, Vector3 margin, const float& maxT,
                             Visit&& visit) const;

  private:
    struct Node {
        Aabb box;
        // A leaf holds items order_[first, first + count); an inner node (count 0) has its
        // left child right after it and its right child at `first`.
        int32_t first = 0;
        int32_t count = 0;
        int32_t parent = -1;
    };

    static constexpr int kMaxLeafItems = 4;
    static constexpr int kMaxDepth = 64;

    void CopyItemBoxes(const std::vector<Aabb>& itemBoxes);
    int32_t BuildNode(const std::vector<Aabb>& itemBoxes, const std::vector<Vector3>& centers, int32_t begin,
                      int32_t end, int32_t parent, int depth);
    void FitNode(size_t n);
    void SumInnerArea();

    std::vector<Node> nodes_;
    std::vector<int32_t> order_;
    std::vector<Aabb> itemBoxes_; // the items' boxes in leaf order: itemBoxes_[i] is order_[i]'s
    std::vector<int32_t> slotOf_; // where each item sits in order_
    std::vector<int32_t> leafOf_; // the leaf node of each slot of order_
    double innerArea_ = 0.0;      // the inner nodes' surface areas, summed
};

template <class Visit>
void BoundingVolumeHierarchy::ForEachAlongSegment(Vector3 origin, Vector3 direction, Vector3 margin,
                                                  const float& maxT, Visit&& visit) const {
    if (nodes_.empty()) {
        return;
    }
    const Vector3 inverseDirection{1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z};
    int32_t stack[kMaxDepth + 1];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--top])];
        if (!node.box.Expanded(margin).IntersectsSegment(origin, inverseDirection, maxT)) {
            continue;
        }
        if (node.count > 0) {
            for (int32_t i = node.first; i < node.first + node.count; ++i) {
                const auto slot = static_cast<size_t>(i);
                if (itemBoxes_[slot].Expanded(margin).IntersectsSegment(origin, inverseDirection, maxT)) {
                    visit(order_[slot]);
                }
            }
            continue;
        }
        const int32_t self = static_cast<int32_t>(&node - nodes_.data());
        stack[top++] = node.first;
        stack[top++] = self + 1;
    }
}
