/*
 * Checks the tree against a plain scan over the same boxes, which serves as the reference answer.
 * Random boxes are built into a tree, moved and refitted in whole or in part, and after each
 * change the same casts go through both searches and must give equal item lists. Further tests
 * cover cutting the segment short from the visitor, empty input, and the box and segment test that
 * the scan itself relies on.
 */
#include "platform/physics/BoundingVolumeHierarchy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {
// Boxes have no depth and sides below 0.4, and lie within 0.5 of z = 0. The fixed seed in the
// caller makes the sequence repeatable.
std::vector<Aabb> RandomBoxes(std::mt19937& random, int count) {
    std::uniform_real_distribution<float> position(-5.0f, 5.0f);
    std::uniform_real_distribution<float> size(0.0f, 0.4f);
    std::vector<Aabb> boxes;
    for (int i = 0; i < count; ++i) {
        Vector3 min{position(random), position(random), position(random) * 0.1f};
        boxes.push_back({min, min + Vector3{size(random), size(random), 0.0f}});
    }
    return boxes;
}

// Sorting removes the tree's visiting order from the comparison. Duplicates are kept, so an item
// visited twice fails the test.
std::vector<int> Visited(const BoundingVolumeHierarchy& tree, Vector3 origin, Vector3 direction,
                         Vector3 margin, float maxT) {
    std::vector<int> items;
    tree.ForEachAlongSegment(origin, direction, margin, maxT, [&](int item) { items.push_back(item); });
    std::sort(items.begin(), items.end());
    return items;
}

std::vector<int> BruteForce(const std::vector<Aabb>& boxes, Vector3 origin, Vector3 direction, Vector3 margin,
                            float maxT) {
    // A cast straight along z divides by zero here on purpose: the infinite reciprocals mark the
    // axes on which the segment does not move.
    const Vector3 inverse{1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z};
    std::vector<int> items;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        if (boxes[static_cast<size_t>(i)].Expanded(margin).IntersectsSegment(origin, inverse, maxT)) {
            items.push_back(i);
        }
    }
    return items;
}

// Origins reach to 6 while boxes end at 5.4, so some casts pass outside them all. A failed ASSERT
// leaves only this helper, and the calling test carries on.
void ExpectSameAsBruteForce(const BoundingVolumeHierarchy& tree, const std::vector<Aabb>& boxes,
                            std::mt19937& random) {
    std::uniform_real_distribution<float> position(-6.0f, 6.0f);
    for (int i = 0; i < 200; ++i) {
        Vector3 origin{position(random), position(random), -10.0f};
        // Most casts straight down +z like a tap, some slanted.
        Vector3 direction =
            i % 4 == 0 ? Vector3{position(random), position(random), 10.0f}.normalized() : Vector3{0, 0, 1};
        const Vector3 margin = Vector3::one() * 0.1f;
        ASSERT_EQ(Visited(tree, origin, direction, margin, 50.0f),
                  BruteForce(boxes, origin, direction, margin, 50.0f))
            << "cast " << i;
    }
}
} // namespace

TEST(BoundingVolumeHierarchy, FindsWhatABruteForceScanFindsBeforeAndAfterARefit) {
    std::mt19937 random(11);
    std::vector<Aabb> boxes = RandomBoxes(random, 1000);
    BoundingVolumeHierarchy tree;
    tree.Build(boxes);
    ExpectSameAsBruteForce(tree, boxes, random);

    // Every box moves somewhere else: refitting must keep every one findable.
    boxes = RandomBoxes(random, 1000);
    // Refit() is given as many boxes as the tree was built from, in the same item order.
    tree.Refit(boxes);
    ExpectSameAsBruteForce(tree, boxes, random);
    EXPECT_GT(tree.RelativeInnerArea(), 0.0f);

    // A few boxes move far (as a piece given glitter does): refitting only their paths.
    const std::vector<int32_t> moved{0, 17, 500, 999};
    const std::vector<Aabb> far = RandomBoxes(random, static_cast<int>(moved.size()));
    for (size_t i = 0; i < moved.size(); ++i) {
        // Scaling by 1.2 can push a box out to 6.48, past the 5.4 that bounded the others, so the
        // boxes above it must grow too.
        boxes[static_cast<size_t>(moved[i])] = {far[i].min * 1.2f, far[i].max * 1.2f};
    }
    tree.RefitItems(moved, boxes);
    ExpectSameAsBruteForce(tree, boxes, random);
    // The looseness that tells when to rebuild is kept along: as after refitting it all.
    const float afterPaths = tree.RelativeInnerArea();
    tree.Refit(boxes);
    EXPECT_GT(afterPaths, 0.0f);
    // The tolerance is relative, as updating single paths may round differently from a full pass.
    EXPECT_NEAR(afterPaths, tree.RelativeInnerArea(), 1e-4f * tree.RelativeInnerArea());
}

TEST(BoundingVolumeHierarchy, ShorteningTheSegmentFromTheVisitorPrunes) {
    // A row of boxes along +z: stopping at the first visited one must skip the far ones.
    std::vector<Aabb> boxes;
    for (int i = 0; i < 64; ++i) {
        const float z = static_cast<float>(i);
        boxes.push_back({{-0.5f, -0.5f, z}, {0.5f, 0.5f, z + 0.5f}});
    }
    BoundingVolumeHierarchy tree;
    tree.Build(boxes);
    float maxT = 100.0f;
    std::vector<int> visited;
    tree.ForEachAlongSegment({0, 0, -1}, {0, 0, 1}, Vector3::zero(), maxT, [&](int item) {
        visited.push_back(item);
        // Box i begins at z = i and the cast starts at z = -1, so it is reached at 1 + i. Visiting
        // item 0 cuts maxT to 1, and box 1, reached at 2, drops out.
        maxT = std::min(maxT, 1.0f + static_cast<float>(item));
    });
    // The bound is 8 and not 1 because the nearest box need not be visited first.
    EXPECT_LT(visited.size(), 8u) << "far boxes were still visited";
    EXPECT_NE(std::find(visited.begin(), visited.end(), 0), visited.end());
}

TEST(BoundingVolumeHierarchy, EmptyTreeAndEmptyBoxesFindNothing) {
    BoundingVolumeHierarchy tree;
    tree.Build({});
    EXPECT_TRUE(Visited(tree, {0, 0, -1}, {0, 0, 1}, Vector3::one(), 10.0f).empty());
    // A default box must be empty, not a point at the origin, where this segment starts.
    EXPECT_FALSE(Aabb{}.IntersectsSegment({0, 0, 0}, {INFINITY, INFINITY, 1}, 10.0f));
}

TEST(Aabb, SegmentSlabs) {
    const Aabb box{{0, 0, 0}, {1, 1, 0}}; // flat, like a piece
    // This is the reciprocal of the direction (0, 0, 1), which is what IntersectsSegment() takes.
    const Vector3 down{INFINITY, INFINITY, 1};
    // From z = -2 the plane is reached at t = 2: within 3, but beyond the 1.5 of the next check.
    EXPECT_TRUE(box.IntersectsSegment({0.5f, 0.5f, -2}, down, 3.0f));
    EXPECT_FALSE(box.IntersectsSegment({0.5f, 0.5f, -2}, down, 1.5f)) << "segment ends short";
    EXPECT_FALSE(box.IntersectsSegment({1.5f, 0.5f, -2}, down, 3.0f)) << "parallel and outside";
    EXPECT_FALSE(box.IntersectsSegment({0.5f, 0.5f, 1}, down, 3.0f)) << "box behind the start";
    // On z this works out 0 times infinity, which is NaN and must not reject the box; along x it
    // is crossed from t = 1 to 2.
    EXPECT_TRUE(box.IntersectsSegment({-1, 0.5f, 0}, {1, INFINITY, INFINITY}, 3.0f))
        << "along x in its plane";
}
