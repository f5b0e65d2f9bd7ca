// The tracking panel's staged show and its buttons, and the plainer splash.
#include "startup/TrackAuthorizeController.h"
#include "StartupFixture.h"
#include "data/StoredKeys.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "startup/IdfaPanelUI.h"
#include "startup/SplashAdManager.h"
#include "startup/SplashRoot.h"

#include <gtest/gtest.h>

namespace {
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};

// CreateWith makes the RectTransform the object's transform, which is what allows the cast. A null
// parent leaves the object at the top level.
RectTransform* MakeRect(const std::string& name, Transform* parent) {
    return static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
}
} // namespace

// Builds a small panel whose content has two sections, one coloured directly and one only through
// a nested icon. Three distinct colours show which graphic each final colour came from.
class TrackAuthorizeControllerTest : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        RectTransform* panel = MakeRect("TrackPanel", nullptr);
        RectTransform* content = MakeRect("AllContent", panel);
        content->gameObject()->AddComponent<VerticalLayoutGroup>();
        // A section with an image and a text of its own, and one with a nested element.
        RectTransform* first = MakeRect("Title", content);
        firstImage = first->gameObject()->AddComponent<Image>();
        firstImage->setColor(kRed);
        firstText = first->gameObject()->AddComponent<Text>();
        firstText->setColor(kBlue);
        second = MakeRect("Body", content);
        RectTransform* row = MakeRect("Row", second);
        nested = MakeRect("Icon", row)->gameObject()->AddComponent<Image>();
        nested->setColor(kGreen);
        panelController = panel->gameObject()->AddComponent<TrackAuthorizeController>();
        // Set before the first step, because that step already collects the sections below this
        // transform and hides them.
        panelController->allContent = content;
        layout = content->GetComponent<VerticalLayoutGroup>();
    }

    TrackAuthorizeController* panelController = nullptr;
    Image* firstImage = nullptr;
    Text* firstText = nullptr;
    RectTransform* second = nullptr;
    Image* nested = nullptr;
    VerticalLayoutGroup* layout = nullptr;
};

TEST_F(TrackAuthorizeControllerTest, SectionsFadeAndSlideInOneAfterAnotherOnceTheLayoutHasSettled) {
    // One step is enough to prepare the hidden state: zero scale, transparent graphics and the
    // layout group switched off.
    Step();
    EXPECT_EQ(panelController->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(firstImage->color().a, 0.0f);
    EXPECT_EQ(nested->color().a, 0.0f);
    EXPECT_FALSE(layout->enabled());
    // Only the direct children of the content are sections. Row and Icon belong to the second one,
    // though Icon still fades with it.
    ASSERT_EQ(panelController->allSections.size(), 2u);

    Step(33); // 0.55 s: the layout has run, the show has begun
    EXPECT_EQ(panelController->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(layout->enabled()) << "the sections move on their own";
    // The recorded resting place is taken as the reference, since the position comes from the
    // layout rather than from this test.
    Vector2 secondRest{panelController->allSections[1]->originPos.x,
                       panelController->allSections[1]->originPos.y};
    EXPECT_EQ(second->anchoredPosition(), secondRest) << "the second waits 0.3 s";
    // The show is now at about 0.9 s, past the second section's wait, so it has been moved below
    // its resting place and is on its way up.
    Step(20);
    EXPECT_LT(second->anchoredPosition().y, secondRest.y) << "then starts from below";

    // Two more seconds let both sections finish, after which colours and positions must have
    // reached their final values.
    Step(120);
    // A section with an image and a text fades both to the text's colour.
    EXPECT_EQ(firstImage->color(), kBlue);
    EXPECT_EQ(firstText->color(), kBlue);
    EXPECT_EQ(nested->color(), kGreen);
    EXPECT_EQ(second->anchoredPosition(), secondRest);
}

TEST_F(TrackAuthorizeControllerTest, BothButtonsGoOnWithTheSplashSequence) {
    auto* splash = GameObject::Create("SplashAdManager")->AddComponent<SplashAdManager>();
    splash->nextSceneName = SplashAdManager::kMainSceneName;
    Step(60);
    panelController->SendIDFARequest();
    // No step runs in between, so the panel hides within the button call itself.
    EXPECT_FALSE(panelController->gameObject()->activeSelf());
    // The state is written after a delay that runs on although the panel is inactive: 20 steps,
    // about 0.33 s, are too few, and 35, about 0.58 s, are enough.
    Step(20);
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::RequestIDFAState));
    Step(15);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::RequestIDFAState), "Done");
    EXPECT_TRUE(splash->async) << "the splash sequence started";
}

TEST_F(TrackAuthorizeControllerTest, TheIdfaPanelHidesAndThePlainSplashLoadsBehindItsBanner) {
    GameObject* idfa = GameObject::Create("IdfaPanel");
    GameObject::Create("IdfaPanelUI")->AddComponent<IdfaPanelUI>()->idfa_Panel = idfa;

    SceneManager::RegisterScene("Tips", [](Scene&) { GameObject::Create("TipsScene"); });
    auto* plain = GameObject::Create("SplashRoot")->AddComponent<SplashRoot>();
    plain->nextSceneName = "Tips";
    RectTransform* banner = MakeRect("Tips", nullptr);
    // Hidden at first, so that the later check shows SplashRoot turned it on.
    banner->gameObject()->SetActive(false);
    Text* tips = MakeRect("TipsText", nullptr)->gameObject()->AddComponent<Text>();
    // Font size and text are set before the steps because the banner's width is worked out from
    // them.
    tips->setFontSize(40);
    tips->setText("Loading your pictures");
    plain->tipsRect = banner;
    plain->tipsTxt = tips;
    Step(3);
    EXPECT_FALSE(idfa->activeSelf());
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    // The banner is as wide as the text prefers plus a fixed 132 units.
    EXPECT_FLOAT_EQ(banner->sizeDelta().x, tips->preferredWidth() + 132.0f);
    // Without this check a text measured as zero would still satisfy the width comparison above,
    // with a bare 132.
    EXPECT_GT(tips->preferredWidth(), 0.0f);
    EXPECT_EQ(SceneManager::sceneCount(), 2) << "loaded beside the splash";
    EXPECT_TRUE(plain->gameObject()) << "the splash stays";
}
