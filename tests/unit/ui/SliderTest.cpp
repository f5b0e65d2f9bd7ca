/*
 * Drives one Slider through real touches on a canvas and checks the value, the recorded
 * notifications and the world rects of its fill and handle together. The object tree, range and
 * listener are set up first, and one frame is run before any touch. The slider is centred at x =
 * 540 and 500 units wide, so it spans 290 to 790, and the expected positions are written from that
 * left edge.
 */
#include "platform/ui/Slider.h"
#include "unit/ui/UiFixture.h"

#include <gtest/gtest.h>

using SliderTest = UiFixture;

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle) {
    Canvas* canvas = MakeCanvas();
    MakeEventSystem();
    RectTransform* rt = MakeRect("Stars", canvas->transform(), {}, {500, 100});
    RectTransform* fillArea = MakeRect("FillArea", rt, {}, {0, 0});
    fillArea->setAnchors({0, 0}, {1, 1});
    Image* fill = MakeImage("Fill", fillArea, {}, {0, 0});
    RectTransform* handleArea = MakeRect("HandleArea", rt, {}, {0, 0});
    handleArea->setAnchors({0, 0}, {1, 1});
    Image* handle = MakeImage("Handle", handleArea, {}, {40, 0});
    // The root carries an image so that touches land on the slider, not just on its parts.
    rt->gameObject()->AddComponent<Image>();
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->setFillRect(Rt(fill));
    slider->setHandleRect(Rt(handle));
    slider->setMinValue(1);
    slider->setMaxValue(6);
    slider->setWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.Add(Delegate<float>(this, [&](float v) { values.push_back(v); }));
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1);

    // The press itself sets the value; the drag starts without a threshold.
    Down({540 - 250 + 300, 960}); // 60 % along
    // 300 / 500 = 0.6 of the range 1 to 6 gives 1 + 0.6 * 5 = 4.
    EXPECT_FLOAT_EQ(slider->value(), 4);
    MoveTo({540 - 250 + 305, 960});
    MoveTo({540 + 400, 960}); // past the end
    Up({540 + 400, 960});
    EXPECT_FLOAT_EQ(slider->value(), 6);
    // The move to 305 gives 4.05, which rounds to 4 again and raises no event; the move past the
    // end is clamped to 6.
    EXPECT_EQ(values, (std::vector<float>{4, 6}));
    EXPECT_FLOAT_EQ(Rt(fill)->worldRect().width, 500);

    slider->SetValueWithoutNotify(3.4f);
    // 3.4 is rounded to 3, and (3 - 1) / 5 = 0.4 puts the fill at 200 of 500 units.
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
    EXPECT_FLOAT_EQ(Rt(fill)->worldRect().width, 200);
    EXPECT_FLOAT_EQ(Rt(handle)->worldRect().center().x, 540 - 250 + 200);
    EXPECT_EQ(values.size(), 2u);

    slider->setDirection(Slider::Direction::RightToLeft);
    // The fill keeps its 200 units but now grows from the right edge: 790 - 200 = 590.
    EXPECT_FLOAT_EQ(Rt(fill)->worldRect().xMin(), 540 - 250 + 300);
}
