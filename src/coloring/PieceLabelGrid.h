// Where the numbers of the open picture are, for finding the few a frame shows among
// thousands: a grid of square cells over the label points (in the picture root's space),
// built once per opening. A query visits only the cells that meet a box, and in each cell
// only the labels at least a given size: cells keep their labels largest first, so the
// walk of a cell stops at the first one too small to read.
#pragma once

#include "platform/core/Vector2.h"

#include <algorithm>
#include <cstddef>
#include <vector>

class PieceLabelGrid {
  public:
    struct Entry {
        Vector2 point;
        float radius = 0.0f;
        size_t index = 0; // the caller's own number for the label
    };

    // About this many labels to a cell.
    static constexpr size_t kLabelsPerCell = 8;

    void Build(std::vector<Entry> entries);
    void Clear();
    bool empty() const { return entries_.empty(); }

    // visit(const Entry&) for every label with a radius of at least minRadius in the cells
    // that meet the box from `min` to `max` (labels near the box may be visited too).
    template <class Visit> void ForEachIn(Vector2 min, Vector2 max, float minRadius, Visit&& visit) const {
        if (entries_.empty() || max.x < min.x || max.y < min.y) {
            return;
        }
        const int x0 = CellX(min.x), x1 = CellX(max.x);
        const int y0 = CellY(min.y), y1 = CellY(max.y);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const size_t cell = static_cast<size_t>(y * columns_ + x);
                for (size_t i = starts_[cell]; i < starts_[cell + 1] && entries_[i].radius >= minRadius;
                     ++i) {
                    visit(entries_[i]);
                }
            }
        }
    }

  private:
    int CellX(float x) const { return Cell(x, origin_.x, columns_); }
    int CellY(float y) const { return Cell(y, origin_.y, rows_); }
    int Cell(float value, float origin, int count) const {
        float at = (value - origin) / cellSize_;
        return at <= 0.0f ? 0 : std::min(count - 1, static_cast<int>(at));
    }

    Vector2 origin_;
    float cellSize_ = 1.0f;
    int columns_ = 0;
    int rows_ = 0;
    // The entries cell by cell (row by row), largest first in each; cell c holds
    // entries_[starts_[c]] up to entries_[starts_[c + 1]].
    std::vector<Entry> entries_;
    std::vector<size_t> starts_;
};
