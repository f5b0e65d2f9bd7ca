/*
 * Checks two geometry functions, the sweep of a sphere along a direction to its first contact with
 * a triangle and the search for a triangle's closest point. A table of hand-worked casts covers
 * single contacts, and a parameterised test compares distance, point and normal with each row. A
 * random test then compares the sweep with a fine march built on the closest-point function, so
 * that function has fixed cases of its own at the end.
 */
#include "platform/physics/SphereSweep.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {
const Vector3 kA{0, 0, 0};
const Vector3 kB{1, 0, 0};
const Vector3 kC{0, 1, 0};
constexpr float kRadius = 0.1f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// One row of the table. For a miss, distance and point are ignored, because the test returns
// before it reads them.
struct SweepCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    bool hit;
    float distance;
    Vector3 point;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SweepCase. Without it a failure prints the row as raw bytes.
void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.name;
}

// The triangle (0,0,0) (1,0,0) (0,1,0) in the plane z = 0, a sphere of radius 0.1.
const SweepCase kSweepCases[] = {
    {"face", {0.2f, 0.3f, -5}, {0, 0, 1}, 100, true, 4.9f, {0.2f, 0.3f, 0}},
    {"face from behind", {0.2f, 0.3f, 5}, {0, 0, -1}, 100, true, 4.9f, {0.2f, 0.3f, 0}},
    // 0.05 beside the edge y = 0: the centre is 0.1 from the edge when z = -sqrt(0.0075).
    {"edge", {0.5f, -0.05f, -5}, {0, 0, 1}, 100, true, 5 - std::sqrt(0.0075f), {0.5f, 0, 0}},
    {"corner", {-0.06f, -0.06f, -5}, {0, 0, 1}, 100, true, 5 - std::sqrt(0.01f - 0.0072f), {0, 0, 0}},
    {"beside by more than the radius", {0.5f, -0.2f, -5}, {0, 0, 1}, 100, false, 0, {}},
    {"short of the triangle", {0.2f, 0.3f, -5}, {0, 0, 1}, 4.8f, false, 0, {}},
    {"moving away", {0.2f, 0.3f, 1}, {0, 0, 1}, 100, false, 0, {}},
    {"starts overlapping the face", {0.2f, 0.2f, 0.05f}, {0, 0, 1}, 100, true, 0, {0.2f, 0.2f, 0}},
    {"starts overlapping an edge", {0.5f, -0.05f, 0}, {0, 0, 1}, 100, true, 0, {0.5f, 0, 0}},
    // Sliding in the plane onto the edge x = 0 from the left.
    {"sideways onto an edge", {-1, 0.5f, 0}, {1, 0, 0}, 100, true, 0.9f, {0, 0.5f, 0}},
    // A camera far away: the sphere's radius must survive the rounding.
    {"edge from far away",
     {0.5f, -0.05f, -400},
     {0, 0, 1},
     1000,
     true,
     400 - std::sqrt(0.0075f),
     {0.5f, 0, 0}},
};

class SweepTable : public ::testing::TestWithParam<SweepCase> {};
} // namespace

TEST_P(SweepTable, FirstContact) {
    const SweepCase& c = GetParam();
    auto contact = SphereSweep::SweepTriangle(c.origin, c.direction, kRadius, c.maxDistance, kA, kB, kC);
    // ASSERT rather than EXPECT, since the lines below dereference the optional.
    ASSERT_EQ(contact.has_value(), c.hit);
    if (!c.hit) {
        return;
    }
    // Near 400 floats lie about 3e-5 apart, so 1e-4 leaves the far-away row only about three steps
    // of rounding.
    EXPECT_NEAR(contact->distance, c.distance, 1e-4f);
    ExpectNear(contact->point, c.point, 1e-4f, "point");
    EXPECT_NEAR(contact->normal.magnitude(), 1.0f, 1e-5f);
    // An overlap at the start has no direction of approach to derive a normal from, so the
    // expected normal is the reversed cast, even where the centre lies elsewhere.
    if (c.distance == 0) {
        ExpectNear(contact->normal, -c.direction, 1e-6f, "a starting overlap faces the cast");
    } else {
        // Needs a unit direction. In the "face" row the centre stops at z = -5 + 4.9 = -0.1, which
        // is the point at z = 0 plus the normal (0,0,-1) times 0.1.
        Vector3 centre = c.origin + c.direction * contact->distance;
        ExpectNear(contact->point + contact->normal * kRadius, centre, 1e-4f, "normal points at the centre");
    }
}

INSTANTIATE_TEST_SUITE_P(SphereSweep, SweepTable, ::testing::ValuesIn(kSweepCases), CaseName());

TEST(SphereSweep, RadiusZeroIsARay) {
    auto inside = SphereSweep::SweepTriangle({0.25f, 0.25f, -2}, {0, 0, 1}, 0, 10, kA, kB, kC);
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->distance, 2.0f, 1e-6f);
    ExpectNear(inside->normal, {0, 0, -1}, 1e-6f, "faces where the ray came from");
    // 0.6 + 0.6 = 1.2 lies past the slanted edge x + y = 1, so a ray without thickness misses.
    EXPECT_FALSE(SphereSweep::SweepTriangle({0.6f, 0.6f, -2}, {0, 0, 1}, 0, 10, kA, kB, kC));
}

// Random triangles and casts against a brute-force march: the reported contact is where
// the sphere first comes within its radius of the triangle, and the point is the
// triangle's point nearest the centre there.
TEST(SphereSweep, AgreesWithAMarchOverRandomCases) {
    // The fixed seed makes a failing case number repeatable with the same standard library.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
    auto randomPoint = [&] { return Vector3{coordinate(random), coordinate(random), coordinate(random)}; };
    constexpr float kStep = 1e-3f;
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        Vector3 a = randomPoint();
        Vector3 b = randomPoint();
        Vector3 c = randomPoint();
        Vector3 origin = randomPoint() * 3.0f;
        // Aims near the centroid, off by up to 0.6 per axis, to get a mix of hits, grazes and
        // misses.
        Vector3 target = (a + b + c) * (1.0f / 3.0f) + randomPoint() * 0.6f;
        Vector3 direction = (target - origin).normalized();
        // Maps [-1, 1) to a radius from 0.05 to 0.35.
        const float radius = 0.05f + 0.3f * (coordinate(random) + 1.0f) * 0.5f;
        // Long enough to reach the target: the origin is at most 5.2 from zero and the target at
        // most 2.8.
        const float maxDistance = 8.0f;

        auto within = [&](float t) {
            Vector3 centre = origin + direction * t;
            Vector3 closest = SphereSweep::ClosestPointOnTriangle(centre, a, b, c);
            return (centre - closest).magnitude() <= radius;
        };
        float marched = -1.0f;
        for (float t = 0.0f; t <= maxDistance; t += kStep) {
            if (within(t)) {
                marched = t;
                break;
            }
        }
        auto contact = SphereSweep::SweepTriangle(origin, direction, radius, maxDistance, a, b, c);
        ASSERT_EQ(contact.has_value(), marched >= 0.0f) << "case " << i;
        if (!contact) {
            continue;
        }
        ++hits;
        // The march stops at the first sample inside the radius, up to one step after the true
        // contact. The second step leaves room for rounding.
        EXPECT_NEAR(contact->distance, marched, 2 * kStep) << "case " << i;
        Vector3 centre = origin + direction * contact->distance;
        ExpectNear(contact->point, SphereSweep::ClosestPointOnTriangle(centre, a, b, c), 1e-3f, "point");
    }
    // Keeps the test from passing on casts that nearly all miss, where distance and point are not
    // compared.
    EXPECT_GT(hits, 100) << "the cases should mostly hit";
}

TEST(SphereSweep, ClosestPointByRegion) {
    struct Case {
        Vector3 p;
        Vector3 expected;
    };
    const Case cases[] = {
        {{-1, -1, 3}, kA},             // beyond a corner
        {{0.5f, -2, 1}, {0.5f, 0, 0}}, // beside an edge
        {{1, 1, 0}, {0.5f, 0.5f, 0}},  // beside the slanted edge
        {{0.2f, 0.3f, -4}, {0.2f, 0.3f, 0}},
    };
    for (const Case& c : cases) {
        ExpectNear(SphereSweep::ClosestPointOnTriangle(c.p, kA, kB, kC), c.expected, 1e-6f, "region");
    }
    // A triangle folded onto a line is its longest edge.
    ExpectNear(SphereSweep::ClosestPointOnTriangle({0.5f, 1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}),
               {0.5f, 0, 0}, 1e-6f, "degenerate");
}
