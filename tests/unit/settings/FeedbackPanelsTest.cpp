/*
 * Checks the contact form and the star rating together with the menu, store, clock and analytics
 * they depend on. A finished third picture brings up the rating; its submit leads either to the
 * store page or to the contact form, whose texts are sent as analytics events and answered by a
 * message through the Android app tools. The fixture replaces those tools with an object that
 * records calls, and takes the time from a member that tests assign. Localization is initialised
 * before the panels are built, and the clock and tools are unhooked in TearDown because their
 * callbacks point into the fixture.
 */
#include "data/GameRoot.h"
#include "data/InterfaceLanguage.h"
#include "data/LocalClock.h"
#include "data/LocalizationRoot.h"
#include "data/StoredKeys.h"
#include "menus/UIMain.h"
#include "platform/android/AndroidClassDefinition.h"
#include "platform/android/AndroidInstance.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/core/GameObject.h"
#include "platform/files/Paths.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/PictureSceneBuilder.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "settings/ContactPanelUI.h"
#include "settings/EncourageUI.h"
#include "startup/GameState.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "unit/analytics/RecordingAnalytics.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The contact and rating panels as the main menu has them, with a menu that switches the
// contact panel, a fresh settings store, a local clock the test sets, the analytics module
// recorded and the SDK's app tools recording their messages and store-page opens.
class FeedbackPanelsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseReferenceScreenWithInput();
        Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
        ASSERT_TRUE(PlayerPrefs::Open(dir.str() + "/prefs.db"));
        // The callback reads the member on each call, so a test moves the clock simply by
        // assigning to now.
        LocalClock::SetSource([this] { return now; });
        // Stands in for the Java object behind the app tools. Its methods are looked up by name
        // and argument kinds, so these must match what the panels call.
        auto tools = std::make_shared<AndroidInstance>(kAppTools);
        tools->methods().Add("Message", {AndroidKind::String}, [this](const AndroidArgs& a) {
            messages.push_back(a[0].AsString());
            return AndroidValue();
        });
        tools->methods().Add("startAppShop", {}, [this](const AndroidArgs&) {
            ++storeOpens;
            return AndroidValue();
        });
        auto definition = std::make_shared<AndroidClassDefinition>(kAppTools);
        // The lambda holds a shared pointer to the object, which keeps it alive for as long as the
        // class definition is registered.
        definition->AddStaticMethod("getInstance", {},
                                    [tools](const AndroidArgs&) { return AndroidValue(tools); });
        AndroidRuntime::Register(definition);

        // The language has to be set before InitLocalization, and both before the panels are
        // built: the texts expected in these tests are the English ones.
        InterfaceLanguage::SetSystemLanguage("English");
        GameObject::Create("Config")->AddComponent<LocalizationRoot>()->InitLocalization();
        GameObject::Create("GameState")->AddComponent<GameState>();
        UiBuilder::MakeEventSystem();
        menu = GameObject::Create("UIMain")->AddComponent<UIMain>();
        menu->contactPanel_go =
            SettingsPanelBuilder::BuildContactPanel(UiBuilder::MakeCanvas("Popups", 15)->transform());
        // Taken right after the build, while the instance is the panel just made; building a
        // second contact panel makes it necessary to fetch it again.
        contact = ContactPanelUI::Instance();
        rating = SettingsPanelBuilder::BuildEncouragePanel(12);
        root = GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        Step(2);
    }

    void TearDown() override {
        EngineFixture::TearDown();
        // The registered class and the clock source both hold callbacks that capture this fixture,
        // so they must go before the fixture does.
        AndroidRuntime::Unregister(kAppTools);
        LocalClock::SetSource({});
        PlayerPrefs::Close();
        Paths::SetAssetsPath("");
    }

    void OpenContact(PanelType type) {
        // Shows the panel first and then fills it in for the type, which selects the title, the
        // placeholder and later the source named in the event.
        menu->ContactPanelState(true);
        contact->InitPanel(type);
    }
    void Type(const std::string& text) { contact->field->setText(text); }

    void FinishWithOwnPictures(int count) {
        // The same id is repeated count times, since the number of entries is what decides about
        // the rating; assign drops the entries of an earlier call.
        root->playerSaveData.assign(count, "animal_cat-202612251200000000");
        rating->InitEncouragePanel();
    }
    // Tells visibility by the canvas alpha, because the rating is hidden through its group and not
    // by deactivating its object.
    bool RatingShown() const { return rating->encourageCanvas->alpha() == 1.0f; }
    void Rate(int sliderValue) { rating->starSlider->setValue(static_cast<float>(sliderValue)); }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& call : analytics.calls) {
            // Recorded calls without an event name are left out, so the lists compared in the
            // tests hold events alone.
            if (!call.eventName.empty()) {
                names.push_back(call.eventName);
            }
        }
        return names;
    }
    // Parses the newest recorded call. At least one call must have been recorded, since back() on
    // an empty vector is undefined.
    nlohmann::json LastEvent() const { return nlohmann::json::parse(analytics.calls.back().json); }

    static constexpr const char* kAppTools = "com.vornic.ads.ApplicationTools";
    TempDir dir;
    RecordingAnalytics analytics;
    LocalClock::TimePoint now = LocalClock::Make(2026, 12, 25, 12, 0, 0);
    std::vector<std::string> messages;
    // Runs on through a test, so an expected 1 after a second submit means that this submit opened
    // nothing.
    int storeOpens = 0;
    UIMain* menu = nullptr;
    ContactPanelUI* contact = nullptr;
    EncourageUI* rating = nullptr;
    GameRoot* root = nullptr;
};

TEST_F(FeedbackPanelsTest, EachOpeningShowsItsTextsAndAnEmptyTextCannotBeSent) {
    OpenContact(PanelType::feedBack);
    EXPECT_EQ(contact->titleText->text(), "Tell us how we can do better");
    EXPECT_EQ(contact->placeText->text(), "Write your suggestion here (up to 200 characters)");
    EXPECT_EQ(contact->limit_text->text(), "0/200");
    EXPECT_FALSE(contact->over_Button->interactable());

    OpenContact(PanelType::contactUs);
    EXPECT_EQ(contact->titleText->text(), "Contact us");
    EXPECT_EQ(contact->placeText->text(), "Write your question or idea here (up to 200 characters)");

    // Three characters that take nine bytes in UTF-8, so a counter working on bytes would show
    // 9/200.
    Type("好玩！");
    EXPECT_EQ(contact->limit_text->text(), "3/200") << "characters, not bytes";
    EXPECT_TRUE(contact->over_Button->interactable());
    // 250 characters set from code are cut to 200, so the limit holds for assigned text as well as
    // for typing.
    Type(std::string(250, 'a'));
    EXPECT_EQ(contact->field->text().size(), 200u);
    EXPECT_EQ(contact->limit_text->text(), "200/200");
    Type("");
    EXPECT_FALSE(contact->over_Button->interactable());
}

TEST_F(FeedbackPanelsTest, OneTextAMinuteIsAcceptedAndARefusalStartsTheMinuteAgain) {
    // Times count from the start, not from the previous submit. 30 is refused, 30 s after 0; 75 is
    // refused, 45 s after 30; 136 is accepted, 61 s after 75. Then 60 lies 76 s back and is
    // accepted, and 61 is refused, 1 s later.
    struct Submit {
        int atSeconds;
        bool accepted;
    };
    // From the first launch on (the last submit starts in 2008); a refused submit still
    // counts as the last one; a clock set back a minute or more counts like a minute gone.
    const Submit submits[] = {{0, true}, {30, false}, {75, false}, {136, true}, {60, true}, {61, false}};
    LocalClock::TimePoint start = now;
    for (const Submit& s : submits) {
        now = start + std::chrono::seconds(s.atSeconds);
        // Messages and events are cleared for each submit, so the checks below see this submit's
        // results alone.
        messages.clear();
        analytics.calls.clear();
        OpenContact(PanelType::contactUs);
        Type("More animals please");
        contact->OnClickOver();
        // The field is emptied whether or not the text was accepted, so a refused text has to be
        // written again.
        EXPECT_EQ(contact->field->text(), "") << s.atSeconds;
        if (s.accepted) {
            EXPECT_EQ(messages, std::vector<std::string>{"Message sent. We will get back to you soon."});
            ASSERT_EQ(EventNames(), std::vector<std::string>{"feedback_submit"});
            EXPECT_EQ(LastEvent()["content"], "More animals please");
            EXPECT_EQ(LastEvent()["source"], "setting");
            EXPECT_FALSE(menu->contactPanel_go->activeSelf()) << "closed after sending";
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{"Too many messages. Please try again in a minute."})
                << s.atSeconds;
            EXPECT_TRUE(EventNames().empty());
            EXPECT_TRUE(menu->contactPanel_go->activeSelf()) << "stays open";
        }
    }
}

TEST_F(FeedbackPanelsTest, FeedbackAfterARatingIsSentAsRateAndCloseRestoresThePlaceholder) {
    OpenContact(PanelType::feedBack);
    Type("Too few colours");
    contact->OnClickOver();
    EXPECT_EQ(messages, std::vector<std::string>{"Thank you for your feedback!"});
    // The panel type decides the source: feedBack is sent as "rate", while contactUs is sent as
    // "setting".
    EXPECT_EQ(LastEvent()["source"], "rate");

    OpenContact(PanelType::feedBack);
    Type("draft");
    // Blanks the placeholder by hand, so that finding it again after the close proves that closing
    // put it back.
    contact->placeText->setText("");
    contact->OnClickClose();
    EXPECT_EQ(contact->field->text(), "");
    EXPECT_EQ(contact->placeText->text(), "Write your suggestion here (up to 200 characters)");
    EXPECT_FALSE(menu->contactPanel_go->activeSelf());
}

TEST_F(FeedbackPanelsTest, TheRatingIsAskedOnceWhenTheThirdOwnPictureIsFinished) {
    // Two and four lie on either side of three: the rating needs exactly three pictures, not at
    // least three. The log line shows that the check did run both times.
    for (int count : {2, 4}) {
        ScopedLogCapture log;
        FinishWithOwnPictures(count);
        EXPECT_FALSE(RatingShown()) << count;
        EXPECT_TRUE(log.Contains("encourage panel has entered!"));
    }
    EXPECT_TRUE(EventNames().empty());
    FinishWithOwnPictures(3);
    EXPECT_TRUE(RatingShown());
    EXPECT_TRUE(rating->encourageCanvas->blocksRaycasts());
    EXPECT_EQ(EventNames(), std::vector<std::string>{"rate_show"});
    // The key is written when the rating is shown, not when it is answered. That is why the second
    // call with three pictures below shows nothing.
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::EnterEncouragePanel), "Finished");
    // Until a star is chosen the button is half transparent, with an alpha of about 0.5; moving
    // the slider turns it fully white.
    EXPECT_NEAR(rating->_encourageBtn->color().a, 128.0f / 255.0f, 1e-6);

    rating->OnCannelButton();
    EXPECT_FALSE(RatingShown());
    EXPECT_FALSE(rating->encourageCanvas->blocksRaycasts());
    FinishWithOwnPictures(3);
    EXPECT_FALSE(RatingShown()) << "never again, whatever the answer";
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"rate_show", "rate_later"}));
}

TEST_F(FeedbackPanelsTest, StarsLightUpToTheSliderAndTheStarsPlayAfterTheOpening) {
    FinishWithOwnPictures(3);
    Rate(4);
    // With the slider at 4, images 0 to 3 get the bright sprite and those from 4 on the dark one.
    for (size_t i = 0; i < rating->starsImage.size(); ++i) {
        EXPECT_EQ(rating->starsImage[i]->sprite(), i < 4 ? rating->hightLight : rating->darkLight) << i;
    }
    EXPECT_EQ(rating->_encourageBtn->color(), Color::white());
    Transform* star = rating->starsImage[1]->transform();
    // Frames here last 0.02 s and the times add up: 60 frames make 1.2 s, 30 more 1.8 s and 100
    // more 3.8 s. The swelling must thus begin after the first check and be over by the last.
    Step(60, 0.02); // 1.2 s
    EXPECT_EQ(star->localScale().x, 1.0f) << "still waiting";
    Step(30, 0.02); // 1.8 s
    EXPECT_GT(star->localScale().x, 1.0f) << "swelling";
    Step(100, 0.02); // 3.8 s
    EXPECT_EQ(star->localScale().x, 1.0f) << "stopped after two seconds";
}

TEST_F(FeedbackPanelsTest, FiveStarsOpenTheStorePageAndFewerOpenTheFeedbackPanel) {
    FinishWithOwnPictures(3);
    Rate(6);
    rating->OnEncourageButton();
    // A submit also records rate_later, ahead of rate_submit, so a rate_later event does not by
    // itself mean that the player declined.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"rate_show", "rate_later", "rate_submit"}));
    // The star sent is one less than the slider value: 6 is sent as 5, and 3 below as 2.
    EXPECT_EQ(LastEvent()["star"], 5);
    EXPECT_EQ(storeOpens, 1);
    EXPECT_FALSE(RatingShown());
    EXPECT_FALSE(menu->contactPanel_go->activeSelf());

    // The rating is already hidden, but its slider and handler are used directly, so a second
    // answer can be tried without showing it again.
    Rate(3);
    rating->OnEncourageButton();
    EXPECT_EQ(LastEvent()["star"], 2);
    EXPECT_EQ(storeOpens, 1);
    EXPECT_TRUE(menu->contactPanel_go->activeSelf());
    EXPECT_EQ(contact->panelType, PanelType::feedBack);
    EXPECT_EQ(contact->titleText->text(), "Tell us how we can do better");
}

TEST_F(FeedbackPanelsTest, SubmittingNoStarsOnlyFlashesTheHintOrange) {
    FinishWithOwnPictures(3);
    // The slider has not been moved. Such a submit must neither close the panel nor record an
    // event, and its only visible effect is the hint.
    rating->OnEncourageButton();
    EXPECT_TRUE(RatingShown());
    EXPECT_EQ(EventNames(), std::vector<std::string>{"rate_show"});
    // The checks fall at 0.6 s, 2.1 s and 2.7 s in total: fully visible, partly faded, and exactly
    // transparent.
    Step(30, 0.02); // 0.6 s: faded in
    Color hint = rating->_hintText->color();
    EXPECT_NEAR(hint.r, 1.0f, 1e-6);
    EXPECT_NEAR(hint.g, 156.0f / 255.0f, 1e-6);
    EXPECT_NEAR(hint.b, 0.0f, 1e-6);
    EXPECT_NEAR(hint.a, 1.0f, 1e-6);
    Step(75, 0.02); // 2.1 s: fading out
    EXPECT_LT(rating->_hintText->color().a, 1.0f);
    Step(30, 0.02); // 2.7 s: gone
    EXPECT_EQ(rating->_hintText->color().a, 0.0f);
}

// Both panels over the menu in both languages, kept for people to look at.
TEST_F(FeedbackPanelsTest, ThePanelsLookFinishedInBothLanguages) {
    // Rendering is set up and attached before the backdrop is built, and a failure ends the test
    // here since there would be nothing to capture.
    ASSERT_TRUE(RenderSystem::Instance().InitHeadless(1080, 1920));
    RenderSystem::Instance().AttachToEngine();
    PictureSceneBuilder::Build({});
    // The backdrop's own menu is the menu now; it switches the contact panel.
    UIMain::Instance()->contactPanel_go = menu->contactPanel_go;
    // The panels act on UIMain::Instance(), which is now the backdrop's menu, so the test's own
    // pointer has to follow it.
    menu = UIMain::Instance();
    for (const char* language : {"English", "ChineseSimplified"}) {
        if (std::string(language) != "English") {
            // The panels of another language, over the first ones (hidden by then).
            InterfaceLanguage::SetSystemLanguage(language);
            // Reloads the texts before the new panels are built, so that these come up in the new
            // language.
            LocalizationRoot::inst()->InitLocalization();
            menu->contactPanel_go =
                SettingsPanelBuilder::BuildContactPanel(UiBuilder::MakeCanvas("Popups", 15)->transform());
            contact = ContactPanelUI::Instance();
            rating = SettingsPanelBuilder::BuildEncouragePanel(12);
            // The English round stored that the rating had been shown. Without deleting the key,
            // FinishWithOwnPictures would not bring it up a second time.
            PlayerPrefs::DeleteKey(StoredKeys::EnterEncouragePanel);
        }
        std::string suffix = std::string(language) == "English" ? "en" : "zh";
        FinishWithOwnPictures(3);
        Rate(5);
        Step(12); // the buttons' tint settles from the hidden panel's

        EXPECT_TRUE(
            RenderSystem::Instance().Screenshot(ScreenshotPath("rating_" + suffix + "_1080x1920.png")));
        rating->OnCannelButton();
        OpenContact(PanelType::contactUs);
        Type(suffix == "en" ? "I would love more pictures of cats and dogs, and a dark mode for the evenings."
                            : "希望多一些猫和狗的图片，晚上也能有深色模式。");
        Step(3);
        EXPECT_TRUE(
            RenderSystem::Instance().Screenshot(ScreenshotPath("contact_" + suffix + "_1080x1920.png")));
        contact->OnClickClose();
    }
    // TearDown does not touch the system language, so the test puts it back itself.
    InterfaceLanguage::SetSystemLanguage("English");
}
