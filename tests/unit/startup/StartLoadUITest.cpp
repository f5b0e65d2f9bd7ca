// The loading screen: the whole fade, then the first cell, then the A/B group.
#include "startup/StartLoadUI.h"
#include "data/ABTestConfig.h"
#include "data/LoadRoot.h"
#include "data/StoredKeys.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "unit/data/DataFixture.h"

#include <gtest/gtest.h>

// Builds the loading screen with the two conditions it waits on as plain flags, isLoadEnd and
// ABTestDownloadOver, which the tests set by hand.
class StartLoadUITest : public DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        PlayerPrefs::SetString(StoredKeys::GuideSystemState, "done");
        loadRoot = GameObject::Create("LoadRoot")->AddComponent<LoadRoot>();
        loadRoot->InitLoadRoot();
        abTest = GameObject::Create("ABTestConfig")->AddComponent<ABTestConfig>();
        // The component is disabled so that only the test decides when the group counts as known.
        abTest->setEnabled(false);
        GameObject* screen = GameObject::Create("StartLoad");
        loading = screen->AddComponent<StartLoadUI>();
        hello = GameObject::Create("Hello")->AddComponent<Text>();
        hello->setColor(Color{0, 0, 0, 0});
        loading->helloText = hello;
        loading->slider = GameObject::Create("Progress")->AddComponent<Slider>();
    }

    bool ScreenUp() const { return StartLoadUI::Instance() != nullptr; }

    LoadRoot* loadRoot = nullptr;
    ABTestConfig* abTest = nullptr;
    StartLoadUI* loading = nullptr;
    Text* hello = nullptr;
};

TEST_F(StartLoadUITest, AReadyCatalogueStillWaitsForTheWholeFade) {
    // Both flags are set beforehand, leaving the fade as the only thing that can hold the screen.
    loadRoot->isLoadEnd = true;
    abTest->ABTestDownloadOver = true;
    Step();
    EXPECT_NEAR(loading->slider->value(), StartLoadUI::kStartProgress, 0.02f);
    // With the first step this makes 171, about 2.85 s; the 15 below pass the three-second mark.
    Step(170);
    EXPECT_TRUE(ScreenUp());
    EXPECT_LT(hello->color().a, 1.0f);
    Step(15);
    EXPECT_FALSE(ScreenUp());
    // The text sits on an object of its own, so it can still be read once the screen is gone.
    EXPECT_EQ(hello->color().a, 1.0f);
}

TEST_F(StartLoadUITest, AfterTheFadeItWaitsForTheFirstCellThenForTheGroup) {
    // The fade is over after 200 steps, about 3.3 s, so from here only the flags matter.
    Step(200);
    EXPECT_TRUE(ScreenUp());
    loadRoot->isLoadEnd = true;
    Step(30);
    EXPECT_TRUE(ScreenUp()) << "the A/B group is not known yet";
    abTest->ABTestDownloadOver = true;
    Step(2);
    EXPECT_FALSE(ScreenUp());
}
