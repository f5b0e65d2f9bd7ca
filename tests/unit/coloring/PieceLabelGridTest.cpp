/*
 * Compares the label grid's box query with a plain scan over the same entries. Thousands of
 * scattered labels, two of them on one point, are queried with boxes inside, across and outside
 * their bounds. The grid may hand out labels beyond the box, which the test lets pass, but it must
 * not miss one, visit one twice or visit one below the asked radius.
 */
#include "coloring/PieceLabelGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
struct Query {
    const char* name;
    Vector2 min;
    Vector2 max;
    float minRadius;
};

// Sorts the indices, because the order of visits is left open and the binary search and duplicate
// check of the caller need sorted input.
std::vector<size_t> Found(const PieceLabelGrid& grid, const Query& q) {
    std::vector<size_t> found;
    grid.ForEachIn(q.min, q.max, q.minRadius, [&](const PieceLabelGrid::Entry& e) {
        EXPECT_GE(e.radius, q.minRadius) << q.name << ": a label too small to read was visited";
        found.push_back(e.index);
    });
    std::sort(found.begin(), found.end());
    return found;
}
} // namespace

// Every label inside the box and large enough is found, whatever the box: inside the
// points' bounds, across their edges, wholly outside, and a point as a box.
TEST(PieceLabelGridTest, FindsEveryLabelInTheBoxAtLeastTheGivenSize) {
    std::mt19937 random(17);
    std::uniform_real_distribution<float> place(-40.0f, 60.0f);
    std::uniform_real_distribution<float> size(0.01f, 3.0f);
    std::vector<PieceLabelGrid::Entry> entries;
    for (size_t i = 0; i < 3000; ++i) {
        // Calls inside braces run from left to right, so x, y and size are drawn in a fixed order.
        // Halving y gives a range of -20 to 30, half as tall as it is wide.
        entries.push_back({{place(random), place(random) * 0.5f}, size(random), i});
    }
    // The size is read before the entry is added, so each index equals the entry's position: 3000
    // here and 3001 next.
    entries.push_back({{5.0f, 5.0f}, 1.0f, entries.size()}); // two labels on one point
    entries.push_back({{5.0f, 5.0f}, 2.0f, entries.size()});
    PieceLabelGrid grid;
    grid.Build(entries);

    const Query queries[] = {
        {"inside", {-10, -5}, {20, 12}, 0.0f},
        {"inside, large only", {-10, -5}, {20, 12}, 2.5f},
        {"across the lower left edge", {-100, -100}, {-30, -15}, 1.0f},
        {"across the upper right edge", {50, 20}, {200, 200}, 0.5f},
        {"everything", {-1000, -1000}, {1000, 1000}, 0.0f},
        {"outside", {100, 100}, {200, 200}, 0.0f},
        {"the shared point", {5, 5}, {5, 5}, 0.0f},
    };
    for (const Query& q : queries) {
        std::vector<size_t> found = Found(grid, q);
        for (const PieceLabelGrid::Entry& e : entries) {
            // The edges count as inside, so the box without area at (5, 5) still holds both labels
            // there.
            bool inBox =
                e.point.x >= q.min.x && e.point.x <= q.max.x && e.point.y >= q.min.y && e.point.y <= q.max.y;
            if (inBox && e.radius >= q.minRadius) {
                EXPECT_TRUE(std::binary_search(found.begin(), found.end(), e.index))
                    << q.name << ": label " << e.index << " was missed";
            }
        }
        EXPECT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end())
            << q.name << ": visited twice";
    }
    // Entry 4 is the "everything" box, so all 3002 labels must come back. The number has to follow
    // if the table is reordered.
    EXPECT_EQ(Found(grid, queries[4]).size(), entries.size());
}

TEST(PieceLabelGridTest, EmptyAndSingleLabelGrids) {
    PieceLabelGrid grid;
    grid.Build({});
    EXPECT_TRUE(Found(grid, {"empty", {-1, -1}, {1, 1}, 0.0f}).empty());
    // The grid is built a second time, and index 7 on the only entry shows that the caller's index
    // is returned, not the position in the list.
    grid.Build({{{3, 4}, 1.0f, 7}});
    EXPECT_EQ(Found(grid, {"one", {-1, -1}, {10, 10}, 0.0f}), std::vector<size_t>{7});
    EXPECT_TRUE(Found(grid, {"one, too small", {-1, -1}, {10, 10}, 1.5f}).empty());
}
