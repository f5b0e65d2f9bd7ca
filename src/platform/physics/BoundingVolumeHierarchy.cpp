#include "platform/physics/BoundingVolumeHierarchy.h"

#include <algorithm>
#include <numeric>

namespace {
float Component(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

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
}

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
    BuildNode(itemBoxes, centers, 0, static_cast<int32_t>(order_.size()), 0);
    CopyItemBoxes(itemBoxes);
}

int32_t BoundingVolumeHierarchy::BuildNode(const std::vector<Aabb>& itemBoxes,
                                           const std::vector<Vector3>& centers, int32_t begin, int32_t end,
                                           int depth) {
    const int32_t index = static_cast<int32_t>(nodes_.size());
    nodes_.emplace_back();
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
        return index;
    }
    const int axis = WidestAxis(centerBox.size());
    const int32_t middle = begin + (end - begin) / 2;
    std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end,
                     [&](int32_t a, int32_t b) {
                         return Component(centers[static_cast<size_t>(a)], axis) <
                                Component(centers[static_cast<size_t>(b)], axis);
                     });
    BuildNode(itemBoxes, centers, begin, middle, depth + 1);
    const int32_t right = BuildNode(itemBoxes, centers, middle, end, depth + 1);
    nodes_[static_cast<size_t>(index)].first = right;
    nodes_[static_cast<size_t>(index)].count = 0;
    return index;
}

void BoundingVolumeHierarchy::Refit(const std::vector<Aabb>& itemBoxes) {
    CopyItemBoxes(itemBoxes);
    // Children always come after their parent, so one backward pass sees them first.
    for (size_t n = nodes_.size(); n-- > 0;) {
        Node& node = nodes_[n];
        Aabb box;
        if (node.count > 0) {
            for (int32_t i = node.first; i < node.first + node.count; ++i) {
                box.Encapsulate(itemBoxes_[static_cast<size_t>(i)]);
            }
        } else {
            box = nodes_[n + 1].box;
            box.Encapsulate(nodes_[static_cast<size_t>(node.first)].box);
        }
        node.box = box;
    }
}

float BoundingVolumeHierarchy::RelativeInnerArea() const {
    if (nodes_.empty() || nodes_[0].box.SurfaceArea() <= 0.0f) {
        return 0.0f;
    }
    float inner = 0.0f;
    for (const Node& node : nodes_) {
        if (node.count == 0) {
            inner += node.box.SurfaceArea();
        }
    }
    return inner / nodes_[0].box.SurfaceArea();
}
