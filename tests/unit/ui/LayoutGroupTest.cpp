/*
 * Checks how layout groups size and place children, and where preferred sizes come from. The
 * fixture makes a canvas and one 300 x 500 group, to which tests add a layout component and
 * children. Sizes and places are applied while Step() runs, so a setting changed halfway through a
 * test needs another Step() before rects are read. The last test drives the layout pass into
 * itself and expects the process to die on an assertion.
 */
#include "platform/core/Assert.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "unit/ui/UiFixture.h"

#include <gtest/gtest.h>

class LayoutGroupTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        group = MakeRect("Group", canvas->transform(), {}, {300, 500});
    }
    LayoutElement* Child(const std::string& name, float preferredWidth, float preferredHeight) {
        // This starting size differs from the preferred sizes passed in, so a child reaches an
        // expected rect only if the group sizes it.
        RectTransform* rt = MakeRect(name, group, {}, {10, 10});
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->setPreferredWidth(preferredWidth);
        e->setPreferredHeight(preferredHeight);
        return e;
    }
    // The child's rect relative to the group's top-left corner, y downwards.
    Rect FromTopLeft(Component* child) const {
        Rect g = group->worldRect();
        Rect c = Rt(child)->worldRect();
        // World y grows upwards, so the distance down is the group's top edge minus the child's
        // top edge.
        return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
    }

    Canvas* canvas = nullptr;
    RectTransform* group = nullptr;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksWithPaddingAndSpacing) {
    auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->setPadding({10, 20, 30, 40});
    layout->setSpacing(5);
    // The active children need 225 of the 500 units, paddings and gap included; forced expansion
    // would share out the other 275 and change both heights. Width expansion stays on, hence 300 -
    // 10 - 20 = 270.
    layout->setChildForceExpandHeight(false);
    LayoutElement* a = Child("A", 80, 100);
    LayoutElement* b = Child("B", 60, 50);
    LayoutElement* hidden = Child("Hidden", 60, 50);
    // An inactive child must add neither height nor a gap; if counted, it would raise the
    // preferred height from 225 to 280.
    hidden->gameObject()->SetActive(false);
    Step();

    EXPECT_EQ(FromTopLeft(a), Rect(10, 30, 270, 100));
    EXPECT_EQ(FromTopLeft(b), Rect(10, 135, 270, 50));
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*group), 30 + 100 + 5 + 50 + 40);
    // Across the stacking direction the widest child counts, not the sum.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*group), 10 + 80 + 20);

    // Without forced expansion the children keep their preferred width, placed by the alignment.
    layout->setChildForceExpandWidth(false);
    layout->setChildAlignment(TextAnchor::UpperRight);
    Step();
    EXPECT_EQ(FromTopLeft(a), Rect(300 - 20 - 80, 30, 80, 100));
    // An object that ignores layout keeps its own placement.
    a->setIgnoreLayout(true);
    Step();
    EXPECT_EQ(FromTopLeft(b), Rect(300 - 20 - 60, 30, 60, 50));
}

TEST_F(LayoutGroupTest, HorizontalGroupCentresChildrenItDoesNotSize) {
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    layout->setSpacing(10);
    layout->setChildAlignment(TextAnchor::MiddleCenter);
    group->setSizeDelta({400, 200});
    RectTransform* a = MakeRect("A", group, {}, {50, 50});
    RectTransform* b = MakeRect("B", group, {}, {100, 80});
    Step();
    // The row is 50 + 10 + 100 = 160 wide and starts at (400 - 160) / 2 = 120. Heights are centred
    // child by child: (200 - 50) / 2 = 75 and (200 - 80) / 2 = 60.
    EXPECT_EQ(FromTopLeft(a), Rect(120, 75, 50, 50));
    EXPECT_EQ(FromTopLeft(b), Rect(180, 60, 100, 80));

    layout->setReverseArrangement(true);
    Step();
    EXPECT_EQ(FromTopLeft(b), Rect(120, 60, 100, 80));
}

TEST_F(LayoutGroupTest, SpareRoomGoesToFlexibleChildren) {
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->setChildForceExpandWidth(false);
    group->setSizeDelta({400, 100});
    LayoutElement* a = Child("A", 0, 100);
    LayoutElement* b = Child("B", 0, 100);
    a->setFlexibleWidth(1);
    b->setFlexibleWidth(3);
    Step();
    EXPECT_FLOAT_EQ(Rt(a)->rect().width, 100);
    EXPECT_FLOAT_EQ(Rt(b)->rect().width, 300);
    // Less room than the preferred sizes: children shrink towards their min sizes.
    a->setMinWidth(100);
    a->setPreferredWidth(300);
    b->setMinWidth(100);
    b->setPreferredWidth(300);
    Step();
    // Minimums add up to 200 and preferred widths to 600, so 400 units cover half the range
    // between them: 100 + 0.5 * (300 - 100) = 200.
    EXPECT_FLOAT_EQ(Rt(a)->rect().width, 200);
    EXPECT_FLOAT_EQ(Rt(b)->rect().width, 200);
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsTheContentWithItsList) {
    group->setAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, added height goes downwards and the top stays at the
    // canvas's top, 1920.
    group->setPivot({0.5f, 1});
    auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->setSpacing(10);
    layout->setChildForceExpandHeight(false);
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i) {
        Child("Item" + std::to_string(i), 100, 150);
    }
    Step();
    EXPECT_FLOAT_EQ(group->rect().height, 5 * 150 + 4 * 10);
    EXPECT_FLOAT_EQ(group->worldRect().yMax(), 1920);
    Child("Item5", 100, 150);
    Step();
    EXPECT_FLOAT_EQ(group->rect().height, 6 * 150 + 5 * 10);
}

TEST_F(LayoutGroupTest, LayoutElementOutranksTheImageSize) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    Image* image = MakeImage("Icon", group, {}, {10, 10});
    image->setSprite(Sprite::Create(texture));
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*Rt(image)), 64);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*Rt(image)), 32);
    auto* element = image->gameObject()->AddComponent<LayoutElement>();
    element->setPreferredWidth(200);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*Rt(image)), 200);
    // An unset value leaves the image's.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*Rt(image)), 32);
    element->setEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*Rt(image)), 64);
}

namespace {
// A controller that asks for every canvas's layout from inside the layout pass.
class ReentrantController : public Component, public ILayoutController {
  public:
    // Called during the horizontal half of a pass, so this starts a second pass before the first
    // has ended.
    void SetLayoutHorizontal() override { Canvas::ForceUpdateCanvases(); }
    void SetLayoutVertical() override {}
};
} // namespace

class LayoutGroupDeathTest : public LayoutGroupTest {
  protected:
    void SetUp() override {
        if (!kFennickAssertsOn) {
            GTEST_SKIP() << "assertions are compiled out of this build";
        }
        // In this style the child process runs the test again from its start, instead of
        // continuing from a fork at EXPECT_DEATH.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        LayoutGroupTest::SetUp();
    }
};

TEST_F(LayoutGroupDeathTest, ALayoutIsNotRebuiltWhileItIsBeingBuilt) {
    Child("A", 80, 100);
    group->gameObject()->AddComponent<VerticalLayoutGroup>();
    // A pass with the ordinary group alone must succeed first, so that the death can only come
    // from the controller added next.
    Step();
    group->gameObject()->AddComponent<ReentrantController>();
    EXPECT_DEATH(
        Canvas::ForceUpdateCanvases(),
        "assertion failed at .*LayoutRebuilder\\.cpp:[0-9]+: a layout was rebuilt while it was being built");
}
