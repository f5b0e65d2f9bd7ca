/*
 * Sorts the labels into cells with a counting sort: count per cell, sum the counts into start
 * positions, then drop each entry into its cell's range. ForEachIn depends on both results, the
 * ranges in starts_ and the descending radii inside them.
 */
#include "coloring/PieceLabelGrid.h"

#include <cmath>

void PieceLabelGrid::Clear() {
    entries_.clear();
    starts_.clear();
    columns_ = rows_ = 0;
}

void PieceLabelGrid::Build(std::vector<Entry> entries) {
    Clear();
    if (entries.empty()) {
        return;
    }
    Vector2 min = entries.front().point;
    Vector2 max = min;
    for (const Entry& e : entries) {
        min = {std::min(min.x, e.point.x), std::min(min.y, e.point.y)};
        max = {std::max(max.x, e.point.x), std::max(max.y, e.point.y)};
    }
    // Square cells, as many as give about kLabelsPerCell labels each over the points' bounds.
    const float width = std::max(max.x - min.x, 1e-6f);
    const float height = std::max(max.y - min.y, 1e-6f);
    const float cells =
        std::max(1.0f, static_cast<float>(entries.size()) / static_cast<float>(kLabelsPerCell));
    // 80 labels over 10 by 10 want 10 cells of area 10, so a side of about 3.16 and a 4 by 4 grid.
    // The second term limits long, thin bounds to about 1024 cells a side.
    cellSize_ = std::max(std::sqrt(width * height / cells), std::max(width, height) / 1024.0f);
    origin_ = min;
    columns_ = std::max(1, static_cast<int>(std::ceil(width / cellSize_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(height / cellSize_)));

    const size_t cellCount = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    std::vector<size_t> cellOf(entries.size());
    starts_.assign(cellCount + 1, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        cellOf[i] = static_cast<size_t>(CellY(entries[i].point.y) * columns_ + CellX(entries[i].point.x));
        // Counting one slot ahead lets the sums below become starts: counts 2, 0, 3 give 0, 2, 2,
        // 5.
        ++starts_[cellOf[i] + 1];
    }
    for (size_t c = 0; c < cellCount; ++c) {
        starts_[c + 1] += starts_[c];
    }
    entries_.resize(entries.size());
    // A separate write cursor per cell, so starts_ stays intact.
    std::vector<size_t> next(starts_.begin(), starts_.end() - 1);
    for (size_t i = 0; i < entries.size(); ++i) {
        entries_[next[cellOf[i]]++] = entries[i];
    }
    for (size_t c = 0; c < cellCount; ++c) {
        std::stable_sort(entries_.begin() + static_cast<std::ptrdiff_t>(starts_[c]),
                         entries_.begin() + static_cast<std::ptrdiff_t>(starts_[c + 1]),
                         [](const Entry& a, const Entry& b) { return a.radius > b.radius; });
    }
}
