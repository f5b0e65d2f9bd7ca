/*
 * Checks how toggles behave inside and outside a ToggleGroup, using three toggles in a row that
 * share one group. Each listener appends its index and "+" or "-" to `changes`, so the tests can
 * check the order of events across toggles as well as the final state. SetUp ends with a frame in
 * which the group settles, so every test starts with toggle 0 on, and tests that compare `changes`
 * clear it first.
 */
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "unit/ui/UiFixture.h"

#include <gtest/gtest.h>

class ToggleTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        MakeEventSystem();
        group =
            GameObject::CreateWith<RectTransform>("Group", canvas->transform())->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Image* image = MakeImage("Toggle" + std::to_string(i), group->transform(),
                                     {-300.0f + 300.0f * i, 0}, {200, 200});
            Image* check = MakeImage("Checkmark", Rt(image), {}, {100, 100});
            auto* t = image->gameObject()->AddComponent<Toggle>();
            // Starting all three off without events leaves it to the group to choose which one
            // goes on.
            t->SetIsOnWithoutNotify(false);
            t->setGraphic(check);
            t->setGroup(group);
            t->onValueChanged.Add(Delegate<bool>(
                this, [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); }));
            toggles.push_back(t);
        }
        Step();
    }
    // Screen centre of toggle i, matching the offsets in SetUp: 240, 540 and 840.
    Vector2 At(int i) const { return {540.0f - 300.0f + 300.0f * static_cast<float>(i), 960}; }

    Canvas* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, GroupKeepsOneOnAndSwitchesOnClick) {
    // With no toggle on and no switching off allowed, the group turned the first on.
    EXPECT_TRUE(toggles[0]->isOn());
    changes.clear();
    Tap(At(2));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The toggle that loses its place reports before the newly chosen one, so a listener never
    // sees two "+" events without a "-" between them.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FLOAT_EQ(toggles[2]->graphic()->tint().a, 1.0f);
    // The checkmark is hidden through its tint's alpha.
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->tint().a, 0.0f);

    // A click on the toggle that is on keeps it on, and still reports it.
    changes.clear();
    Tap(At(2));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"2+"}));
}

TEST_F(ToggleTest, AllowSwitchOffLetsTheLastToggleGoOff) {
    group->setAllowSwitchOff(true);
    Tap(At(0));
    // Toggle 0 was already on from SetUp, so this tap switches it off, which the group now
    // permits.
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[1]->setIsOn(true);
    toggles[2]->setIsOn(true);
    // Allowing none on does not allow several: turning on toggle 2 still turns off toggle 1.
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, ToggleOutsideAGroupFlipsAndWithoutNotifyStaysQuiet) {
    // Toggle 1 is off at this point, so the two taps outside the group turn it on and then off
    // again.
    toggles[1]->setGroup(nullptr);
    changes.clear();
    Tap(At(1));
    Tap(At(1));
    EXPECT_EQ(changes, (std::vector<std::string>{"1+", "1-"}));
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes.size(), 2u);
    // Leaving the group means the group no longer turns it off.
    Tap(At(2));
    EXPECT_TRUE(toggles[1]->isOn());
}
