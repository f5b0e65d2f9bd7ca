#include "platform/ui/ScrollRect.h"
#include "platform/ui/RectMask2D.h"
#include "unit/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>

// A 600 x 600 view in the middle of the screen over a content 1800 units tall that starts
// with its top at the view's top (canvas scale 1: units are pixels).
class ScrollRectTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        MakeEventSystem();
        Image* view = MakeImage("View", canvas->transform(), {}, {600, 600});
        view->gameObject()->AddComponent<RectMask2D>();
        content = MakeRect("Content", Rt(view), {}, {0, 1800});
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->setContent(content);
        scroll->setHorizontal(false);
        scroll->onValueChanged.Add(Delegate<Vector2>(this, [this](Vector2 p) { reported.push_back(p.y); }));
        Step();
    }
    float y() const { return content->anchoredPosition().y; }
    // Drags by dy in steps of `step` pixels a frame, then lifts the finger; returns where
    // the content was when the finger came up.
    float Fling(float dy, float step) {
        Vector2 p{540, 960};
        Down(p);
        for (float moved = 0; std::fabs(moved) < std::fabs(dy);) {
            moved += step;
            MoveTo({p.x, p.y + moved});
        }
        float atRelease = y();
        Up({p.x, p.y + dy});
        return atRelease;
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, NormalizedPositionFollowsTheEngineConvention) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f); // top
    scroll->setVerticalNormalizedPosition(0.0f);                 // end
    EXPECT_FLOAT_EQ(y(), 1200.0f);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(y(), 600.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    Step();
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back(), 0.5f);

    // Horizontal: 0 shows the first (left) part, 1 the last.
    scroll->setHorizontal(true);
    content->setAnchors({0, 1}, {0, 1});
    content->setPivot({0, 1});
    content->setSizeDelta({1800, 1800});
    content->setAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->setHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -1200.0f);
    // Content smaller than the view sits at 0 or 1 by which side it is on.
    content->setSizeDelta({300, 300});
    content->setAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaDecaysByTheRate) {
    // The content followed the finger from where the drag began (past the 10 px threshold).
    EXPECT_NEAR(Fling(400, 40), 400 - 40, 1e-3);
    float released = y();
    float v0 = scroll->velocity().y;
    ASSERT_GT(v0, 100.0f);

    const int frames = 30;
    float expectedDistance = 0;
    float v = v0;
    for (int i = 0; i < frames; ++i) {
        v *= std::pow(scroll->decelerationRate(), 1.0f / 60.0f);
        expectedDistance += v / 60.0f;
    }
    Step(frames);
    EXPECT_NEAR(scroll->velocity().y, v0 * std::pow(0.135f, 0.5f), v0 * 1e-3);
    EXPECT_NEAR(y() - released, expectedDistance, 0.5f);

    // Without inertia the content stops where it is released.
    scroll->setInertia(false);
    scroll->setVerticalNormalizedPosition(0.5f);
    Fling(200, 20);
    float stopped = y();
    Step(10);
    EXPECT_FLOAT_EQ(y(), stopped);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    Vector2 p{540, 960};
    Down(p);
    MoveTo({p.x, p.y - 20});
    MoveTo({p.x, p.y - 320}); // pulls the top down by 300
    float pulled = y();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -300.0f);
    EXPECT_NEAR(pulled, -ScrollRect::RubberDelta(300, 600), 1e-3);
    Up({p.x, p.y - 320});

    Step(6); // 0.1 s: most of the way back
    EXPECT_GT(y(), pulled * 0.5f);
    EXPECT_LT(y(), 0.0f);
    Step(60);
    EXPECT_NEAR(y(), 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdges) {
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    Vector2 p{540, 960};
    Down(p);
    MoveTo({p.x, p.y - 20});
    MoveTo({p.x, p.y - 320});
    EXPECT_FLOAT_EQ(y(), 0.0f);
    Up({p.x, p.y - 320});
    Fling(3000, 300);
    Step(120);
    EXPECT_FLOAT_EQ(y(), 1200.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, WheelScrollsTowardsTheTop) {
    scroll->setVerticalNormalizedPosition(0.5f);
    scroll->setScrollSensitivity(30);
    Input::QueueScroll({540, 960}, 2);
    Step();
    EXPECT_FLOAT_EQ(y(), 600 - 60);
    // Outside the view the wheel does nothing to it.
    Input::QueueScroll({540, 100}, 2);
    Step();
    EXPECT_FLOAT_EQ(y(), 600 - 60);
}
