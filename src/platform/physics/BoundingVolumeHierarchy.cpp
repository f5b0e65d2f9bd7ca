/*
 * Builds a binary tree of boxes over a list of items and keeps it fitted as the items move. Nodes
 * lie in one array in depth-first order: an inner node has count 0, its left child directly after
 * it and its right child at first, while a leaf's first and count name a run of slots in order_.
 * Refit and RefitItems change boxes but not the tree's shape, so they need a Build beforehand with
 * the same items. innerArea_ follows the boxes and feeds RelativeInnerArea.
 */
#include "platform/physics/BoundingVolumeHierarchy.h"

#include <algorithm>
#include <numeric>

namespace {
float Component(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Ties go to the earlier axis: (4, 4, 1) gives 0 and (1, 3, 3) gives 1.
int WidestAxis(Vector3 extent) {
    if (extent.x >= extent.y && extent.x >= extent.z) {
        return 0;
    }
    return extent.y >= extent.z ? 1 : 2;
}
} // namespace

void BoundingVolumeHierarchy::Clear() {
    nodes_.clear();
    order_.clear();
    itemBoxes_.clear();
    slotOf_.clear();
    leafOf_.clear();
    innerArea_ = 0.0;
}

// Stores the boxes in slot order, so a leaf reads one unbroken run. With order_ {2, 0, 1}, slot 0
// receives the box of item 2.
void BoundingVolumeHierarchy::CopyItemBoxes(const std::vector<Aabb>& itemBoxes) {
    itemBoxes_.resize(order_.size());
    for (size_t i = 0; i < order_.size(); ++i) {
        itemBoxes_[i] = itemBoxes[static_cast<size_t>(order_[i])];
    }
}

void BoundingVolumeHierarchy::Build(const std::vector<Aabb>& itemBoxes) {
    Clear();
    if (itemBoxes.empty()) {
        return;
    }
    order_.resize(itemBoxes.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::vector<Vector3> centers;
    centers.reserve(itemBoxes.size());
    for (const Aabb& box : itemBoxes) {
        centers.push_back(box.center());
    }
    nodes_.reserve(2 * itemBoxes.size() / kMaxLeafItems + 1);
    leafOf_.resize(order_.size());
    BuildNode(itemBoxes, centers, 0, static_cast<int32_t>(order_.size()), -1, 0);
    CopyItemBoxes(itemBoxes);
    slotOf_.resize(order_.size());
    // Inverts order_, which is final only after BuildNode: {2, 0, 1} gives slotOf_ {1, 2, 0}.
    for (size_t slot = 0; slot < order_.size(); ++slot) {
        slotOf_[static_cast<size_t>(order_[slot])] = static_cast<int32_t>(slot);
    }
    SumInnerArea();
}

int32_t BoundingVolumeHierarchy::BuildNode(const std::vector<Aabb>& itemBoxes,
                                           const std::vector<Vector3>& centers, int32_t begin, int32_t end,
                                           int32_t parent, int depth) {
    // Nodes are reached by index throughout, since the recursion may grow nodes_ and move its
    // elements.
    const int32_t index = static_cast<int32_t>(nodes_.size());
    nodes_.emplace_back();
    nodes_.back().parent = parent;
    Aabb box;
    Aabb centerBox;
    for (int32_t i = begin; i < end; ++i) {
        const auto item = static_cast<size_t>(order_[static_cast<size_t>(i)]);
        box.Encapsulate(itemBoxes[item]);
        centerBox.Encapsulate(centers[item]);
    }
    nodes_[static_cast<size_t>(index)].box = box;
    // The depth bound keeps the traversal stack of ForEachAlongSegment large enough; a
    // median split halves the items every time, so no list that fits in memory reaches it.
    if (end - begin <= kMaxLeafItems || depth >= kMaxDepth - 1) {
        nodes_[static_cast<size_t>(index)].first = begin;
        nodes_[static_cast<size_t>(index)].count = end - begin;
        // leafOf_ is indexed by slot, not by item. Later splits leave this range alone, so the
        // entries stay right.
        std::fill(leafOf_.begin() + begin, leafOf_.begin() + end, index);
        return index;
    }
    // The spread of the centres picks the axis, so one very large box does not decide it.
    const int axis = WidestAxis(centerBox.size());
    // Splitting by count divides even items whose centres coincide: the range 10 to 17 splits at
    // 13, into 3 and 4 items.
    const int32_t middle = begin + (end - begin) / 2;
    std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end,
                     [&](int32_t a, int32_t b) {
                         return Component(centers[static_cast<size_t>(a)], axis) <
                                Component(centers[static_cast<size_t>(b)], axis);
                     });
    // The left half must be built first: that puts it at index + 1, where FitNode looks for it, so
    // only the right child's index is stored.
    BuildNode(itemBoxes, centers, begin, middle, index, depth + 1);
    const int32_t right = BuildNode(itemBoxes, centers, middle, end, index, depth + 1);
    nodes_[static_cast<size_t>(index)].first = right;
    nodes_[static_cast<size_t>(index)].count = 0;
    return index;
}

// Both children must be up to date before an inner node is fitted. The total changes by the
// difference between new and old area, so node.box is overwritten last.
void BoundingVolumeHierarchy::FitNode(size_t n) {
    Node& node = nodes_[n];
    Aabb box;
    if (node.count > 0) {
        for (int32_t i = node.first; i < node.first + node.count; ++i) {
            box.Encapsulate(itemBoxes_[static_cast<size_t>(i)]);
        }
    } else {
        box = nodes_[n + 1].box;
        box.Encapsulate(nodes_[static_cast<size_t>(node.first)].box);
        innerArea_ += static_cast<double>(box.SurfaceArea()) - node.box.SurfaceArea();
    }
    node.box = box;
}

void BoundingVolumeHierarchy::SumInnerArea() {
    innerArea_ = 0.0;
    for (const Node& node : nodes_) {
        if (node.count == 0) {
            innerArea_ += node.box.SurfaceArea();
        }
    }
}

void BoundingVolumeHierarchy::Refit(const std::vector<Aabb>& itemBoxes) {
    CopyItemBoxes(itemBoxes);
    // Children always come after their parent, so one backward pass sees them first.
    for (size_t n = nodes_.size(); n-- > 0;) {
        FitNode(n);
    }
    // Summing afresh replaces the differences FitNode added and clears their rounding errors.
    SumInnerArea();
}

void BoundingVolumeHierarchy::RefitItems(const std::vector<int32_t>& items,
                                         const std::vector<Aabb>& itemBoxes) {
    for (int32_t item : items) {
        const auto slot = static_cast<size_t>(slotOf_[static_cast<size_t>(item)]);
        itemBoxes_[slot] = itemBoxes[static_cast<size_t>(item)];
        // Climbs from the item's leaf to the root, whose parent is -1. Each box is recomputed in
        // full, so it can shrink as well as grow, and an item listed twice only repeats the work.
        for (int32_t n = leafOf_[slot]; n >= 0; n = nodes_[static_cast<size_t>(n)].parent) {
            FitNode(static_cast<size_t>(n));
        }
    }
}

// Areas of 10 for the root and 6 and 4 for two inner children give 20 / 10 = 2. An empty tree, a
// root without area and a single leaf all give 0.
float BoundingVolumeHierarchy::RelativeInnerArea() const {
    if (nodes_.empty() || nodes_[0].box.SurfaceArea() <= 0.0f) {
        return 0.0f;
    }
    return static_cast<float>(innerArea_ / nodes_[0].box.SurfaceArea());
}
