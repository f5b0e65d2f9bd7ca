/*
 * Checks the value types for colours, matrices, rotations and rectangles without an engine
 * running. Conversions are tested mostly as round trips, there and back within a small tolerance,
 * and the edge cases by fixed results.
 */
#include "platform/core/Color.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"

#include <gtest/gtest.h>

TEST(Color, ParsesHtmlForms) {
    struct Case {
        const char* text;
        Color expected;
    };
    // The short forms double each digit, so in "#1234" the 1 becomes hex 11, which is 17, and the
    // 4 becomes hex 44, which is 68. A fourth digit or pair is the alpha; without one it is 1.
    const Case cases[] = {
        {"#fff", {1, 1, 1, 1}},
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128.0f / 255}},
        {"#1234", {17.0f / 255, 34.0f / 255, 51.0f / 255, 68.0f / 255}},
        {"yellow", {1, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        auto parsed = Color::TryParseHtmlString(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_TRUE(parsed->ApproximatelyEquals(c.expected)) << c.text;
    }
    // Covers a missing text, wrong digit counts (none, two and five), digits that aren't hex and
    // an unknown name.
    for (const char* bad : {"", "#", "#12", "#12345", "#ggg", "nocolour"}) {
        EXPECT_FALSE(Color::TryParseHtmlString(bad)) << bad;
    }
}

TEST(Color, HsvRoundTrip) {
    // Grey has no hue of its own and red sits where the hue circle closes; both still have to come
    // back as the same colour.
    for (Color c :
         {Color{0.2f, 0.4f, 0.9f}, Color{1, 0, 0}, Color{0.5f, 0.5f, 0.5f}, Color{0.9f, 0.8f, 0.1f}}) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
}

TEST(Color, ApproximateEqualityThreshold) {
    Color a{0.5f, 0.5f, 0.5f, 1};
    // Brackets the tolerance: a channel may differ by 0.000005 but not by 0.00002.
    EXPECT_TRUE(a.ApproximatelyEquals({0.5f + 5e-6f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(a.ApproximatelyEquals({0.5f + 2e-5f, 0.5f, 0.5f, 1}));
}

TEST(Matrix4x4, TrsInverseRoundTrip) {
    // Each axis has its own scale, so the inverse only fits if scale, rotation and offset are
    // undone in the right order.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p{0.5f, -1.5f, 2};
    Vector3 back = m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);
}

TEST(Quaternion, EulerRoundTripAndRotation) {
    Quaternion q = Quaternion::Euler(0, 0, 90);
    // A quarter turn about z carries the x axis onto the y axis, which fixes the direction of
    // rotation.
    Vector3 r = q * Vector3{1, 0, 0};
    EXPECT_NEAR(r.x, 0, 1e-5f);
    EXPECT_NEAR(r.y, 1, 1e-5f);
    Vector3 e = Quaternion::Euler(15, 40, 70).eulerAngles();
    EXPECT_NEAR(e.x, 15, 1e-3f);
    EXPECT_NEAR(e.y, 40, 1e-3f);
    EXPECT_NEAR(e.z, 70, 1e-3f);
}

TEST(Rect, IntersectionIsTheSharedPartOrEmpty) {
    Rect a(0, 0, 10, 10);
    // The shared part runs from 5 to 10 in x and from 0 to 5 in y.
    EXPECT_EQ(a.Intersection(Rect(5, -5, 10, 10)), Rect(5, 0, 5, 5));
    EXPECT_EQ(a.Intersection(Rect(2, 3, 4, 5)), Rect(2, 3, 4, 5)) << "a rect inside";
    // Simply subtracting the edges would give 10 - 20 = -10 on both axes, which is why the sides
    // are also checked one by one.
    Rect apart = a.Intersection(Rect(20, 20, 5, 5));
    EXPECT_EQ(apart.width * apart.height, 0.0f) << "no negative size for rects that do not meet";
    EXPECT_GE(apart.width, 0.0f);
    EXPECT_GE(apart.height, 0.0f);
    EXPECT_FALSE(apart.Overlaps(a));
}
