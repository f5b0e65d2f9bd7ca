/*
 * Taps through the settings panel as a player would and checks the effect on the store, the audio
 * sources and the opened pages; the title art for each language is tested here too. A tap is
 * queued as touch events, which a frame hook feeds to the input system, and it takes effect only
 * when the engine is stepped. The panel reads the stored switches when it is set up, so a test
 * that needs other values writes them before BuildShown. BuildSettings and the URL opener are
 * global, so TearDown puts the first back and removes the second.
 */
#include "settings/SettingPanelUI.h"
#include "analytics/BuildSettings.h"
#include "data/InterfaceLanguage.h"
#include "data/LocalizationRoot.h"
#include "data/StoredKeys.h"
#include "menus/UIMain.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/device/UrlOpener.h"
#include "platform/files/Paths.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PrefsDatabase.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/PictureSceneBuilder.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "settings/AudioController.h"
#include "settings/ContactPanelUI.h"
#include "settings/TitleSetting.h"
#include "settings/UITitlePanel.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// The settings panel as the main menu shows it, with the game's sounds on the silent
// output, a fresh settings store and an opener that records addresses instead of starting a
// browser.
class SettingPanelUITest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Input::Reset();
        Screen::SetSize(1080, 1920);
        Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
        ASSERT_TRUE(PlayerPrefs::Open(prefsPath()));
        // Current() gives access to the live settings, so a copy is taken here for TearDown to
        // assign back after a test has changed the host.
        savedSettings = BuildSettings::Current();
        // Returning true reports the page as opened, so the caller goes on as if a browser had
        // started.
        UrlOpener::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Queued touches are processed in the input phase of each frame. Without this hook the
        // touches from Tap would stay in the queue.
        Engine::Instance().AddFrameHook(FramePhase::Input,
                                        [] { Input::Update(Time::realtimeSinceStartupAsDouble()); });
    }

    void TearDown() override {
        EngineFixture::TearDown();
        // The opener captures this fixture and must not outlive it.
        UrlOpener::SetOpener({});
        BuildSettings::Current() = savedSettings;
        PlayerPrefs::Close();
        AudioDevice::Shutdown();
        Input::Reset();
        Paths::SetAssetsPath("");
    }

    std::string prefsPath() const { return dir.str() + "/prefs.db"; }

    // The audio controller and the panel, shown the way the menu shows it.
    void BuildShown() {
        audio = AudioController::Create();
        // The event system is what turns touches into clicks on the buttons and toggles.
        UiBuilder::MakeEventSystem();
        SettingsPanelBuilder::Built built = SettingsPanelBuilder::Build();
        panel = built.panel;
        // The test plays the menu's part here: the group has to be opaque, interactable and
        // blocking raycasts before taps can reach the controls.
        built.group->setAlpha(1.0f);
        built.group->setInteractable(true);
        built.group->setBlocksRaycasts(true);
        // Runs once the audio controller exists, and brings the switches in line with the store.
        panel->InitSetting();
        Step(2);
    }

    void Tap(const Component& target) {
        // The target must sit on a RectTransform, as the cast is unchecked. Its centre is taken
        // once, before the press, so the release lands on the same spot even if the layout moves
        // in between.
        Vector2 p = static_cast<RectTransform*>(target.transform())->worldRect().center();
        Input::QueueTouch({0, p, TouchPhase::Began, clock.Now()});
        // Press and release go into separate frames under the same finger id, so that the input
        // system sees a touch begin and then end.
        Step();
        Input::QueueTouch({0, p, TouchPhase::Ended, clock.Now()});
        Step();
    }

    const Sprite* Shown(const Ref<Toggle>& toggle) const {
        // Assumes that the toggle's target graphic is an Image. The raw sprite pointer is meant
        // for comparing with the panel's own two sprites, not for keeping.
        return static_cast<Image*>(toggle->targetGraphic())->sprite().get();
    }

    // What the database file holds for a key (what a restart would read).
    std::optional<std::string> OnDisk(const std::string& key) const {
        // Opens the file a second time and reads into a map of its own, going past the values
        // PlayerPrefs holds in memory. An unopened file, a missing key and a value that is not a
        // string all give nullopt.
        PrefMap loaded;
        auto database = PrefsDatabase::Open(prefsPath(), loaded);
        auto it = loaded.find(key);
        if (!database || it == loaded.end() || !std::holds_alternative<std::string>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::string>(it->second);
    }

    TempDir dir;
    BuildSettings savedSettings;
    std::vector<std::string> opened;
    AudioController* audio = nullptr;
    SettingPanelUI* panel = nullptr;
};

TEST_F(SettingPanelUITest, AFreshInstallShowsBothSwitchesOnAndInitSettingTightensTheColumn) {
    BuildShown();
    EXPECT_EQ(Shown(panel->musicToggle), panel->hightImage.get());
    EXPECT_EQ(Shown(panel->soundToggle), panel->hightImage.get());
    // Negative spacing makes the rows overlap: with a step of 150, each row is 150 + 276 = 426
    // tall, and 426 - 276 gives the step again.
    EXPECT_EQ(panel->btnsLayoutGroup->spacing(), -276.0f);
    // Each row's rect is the spacing taller than its step, so the pills come 150 apart.
    float music = static_cast<RectTransform*>(panel->musicToggle->transform())->worldRect().center().y;
    float sound = static_cast<RectTransform*>(panel->soundToggle->transform())->worldRect().center().y;
    // The sign matters as well: y grows upwards, so a positive difference puts the music switch
    // above the sound switch.
    EXPECT_NEAR(music - sound, SettingsPanelBuilder::kRowStep, 0.5f);
}

TEST_F(SettingPanelUITest, TheMusicSwitchIsStoredSavedAndMutesOnlyTheMusic) {
    BuildShown();
    // One tap has to reach four places: the value in memory, the database file, the source's mute
    // and the toggle's sprite.
    Tap(*panel->musicToggle);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::MusicSwitch), "False");
    EXPECT_EQ(OnDisk(StoredKeys::MusicSwitch), "False") << "the switch is saved at once";
    EXPECT_TRUE(audio->bgmSouce->mute());
    EXPECT_FALSE(audio->audioSource->mute());
    EXPECT_EQ(Shown(panel->musicToggle), panel->darkImage.get());
    EXPECT_EQ(Shown(panel->soundToggle), panel->hightImage.get());

    // The second tap writes "True" and does not remove the key, so the store now differs from that
    // of a fresh install although both count as on.
    Tap(*panel->musicToggle);
    EXPECT_EQ(OnDisk(StoredKeys::MusicSwitch), "True");
    EXPECT_FALSE(audio->bgmSouce->mute());
    EXPECT_EQ(Shown(panel->musicToggle), panel->hightImage.get());
}

TEST_F(SettingPanelUITest, TheSoundSwitchMutesTheEffectsAndTheMusicPlaysOn) {
    BuildShown();
    Tap(*panel->soundToggle);
    EXPECT_EQ(OnDisk(StoredKeys::SoundSwitch), "False");
    EXPECT_TRUE(audio->audioSource->mute());
    EXPECT_FALSE(audio->bgmSouce->mute());
    EXPECT_TRUE(audio->bgmSouce->isPlaying());
    // Each switch writes its own key alone; the music key stays absent until its own toggle is
    // used.
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::MusicSwitch));
}

TEST_F(SettingPanelUITest, StoredSwitchesShowWhenThePanelOpensAgain) {
    // Written before BuildShown because the audio controller and the panel pick the value up as
    // they are set up.
    PlayerPrefs::SetString(StoredKeys::SoundSwitch, "False");
    BuildShown();
    EXPECT_EQ(Shown(panel->musicToggle), panel->hightImage.get());
    EXPECT_EQ(Shown(panel->soundToggle), panel->darkImage.get());
    // Calls the handler directly, without a tap. It has to flip the stored "False" to "True",
    // which also shows that the panel started from the stored state.
    panel->OnClickSound();
    EXPECT_EQ(OnDisk(StoredKeys::SoundSwitch), "True");
    EXPECT_FALSE(audio->audioSource->mute());
}

TEST_F(SettingPanelUITest, PrivacyAndTermsOpenTheDocumentServersPages) {
    struct Case {
        const char* host;
        std::vector<std::string> opened;
    };
    // The first two hosts differ in the final slash alone and must give the same two addresses.
    // The others, one empty and two with a scheme other than https, must open nothing.
    const Case cases[] = {
        {"https://docs.example.test",
         {"https://docs.example.test/fennick_coloring/Privacy_policy_cn.html",
          "https://docs.example.test/fennick_coloring/Terms_of_use_cn.html"}},
        {"https://docs.example.test/", // a trailing slash is not doubled
         {"https://docs.example.test/fennick_coloring/Privacy_policy_cn.html",
          "https://docs.example.test/fennick_coloring/Terms_of_use_cn.html"}},
        {"", {}},
        {"javascript:alert(1)//", {}},
        {"file:///etc", {}},
    };
    BuildShown();
    // Looked up once by path and checked before the loop, as Tap needs a real object; the paths
    // follow the names given by the panel builder.
    GameObject* privacy = GameObject::Find("SettingPanel/Card/Buttons/Privacy/Pill");
    GameObject* terms = GameObject::Find("SettingPanel/Card/Buttons/Terms/Pill");
    ASSERT_TRUE(privacy && terms);
    for (const Case& c : cases) {
        opened.clear();
        // Changed while the panel is already on screen, so the host has to be read at the tap and
        // not when the panel is built.
        BuildSettings::Current().documentHost = c.host;
        // Declared inside the loop, so a warning found below belongs to this case and not to an
        // earlier one.
        ScopedLogCapture log;
        Tap(*privacy->transform());
        Tap(*terms->transform());
        EXPECT_EQ(opened, c.opened) << c.host;
        if (c.opened.empty()) {
            EXPECT_TRUE(log.Contains(LogType::Warning, "")) << c.host;
        }
    }
}

TEST_F(SettingPanelUITest, ContactUsOpensTheContactPanelAndCloseHidesThePanel) {
    // The menu and the localization are in place before the panels, which need the one for
    // switching and the other for their texts.
    auto* menu = GameObject::Create("UIMain")->AddComponent<UIMain>();
    GameObject::Create("Config")->AddComponent<LocalizationRoot>()->InitLocalization();
    BuildShown();
    menu->settingPanel_go = panel->gameObject();
    menu->contactPanel_go =
        SettingsPanelBuilder::BuildContactPanel(UiBuilder::MakeCanvas("Popups")->transform());
    ContactPanelUI* contact = ContactPanelUI::Instance();
    ASSERT_TRUE(contact);
    // Starts from the other type, so that finding contactUs after the tap proves that the button
    // set it.
    contact->InitPanel(PanelType::feedBack);

    Tap(*GameObject::Find("SettingPanel/Card/Buttons/ContactUs/Pill")->transform());
    EXPECT_TRUE(menu->contactPanel_go->activeSelf());
    EXPECT_EQ(contact->panelType, PanelType::contactUs);
    EXPECT_EQ(contact->titleText->text(), "Contact us");
    Tap(*GameObject::Find("SettingPanel/Card/CloseButton")->transform());
    // Closing shows in the group's alpha here, whereas the contact panel above is shown by
    // activating its object.
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 0.0f);
}

TEST_F(SettingPanelUITest, TitleSettingShowsTheChineseArtForEveryChineseSystemLanguage) {
    struct Case {
        const char* language;
        bool chinese;
    };
    const Case cases[] = {{"Chinese", true},  {"ChineseSimplified", true}, {"ChineseTraditional", true},
                          {"English", false}, {"French", false},           {"Unknown", false}};
    auto* setting = GameObject::Create("Title")->AddComponent<TitleSetting>();
    setting->en_pro = GameObject::Create("EN");
    setting->cn_pro = GameObject::Create("CN");
    for (const Case& c : cases) {
        // Called again and again on the same component, so each case must also undo the last one:
        // exactly one of the two objects is active afterwards.
        setting->ShowFor(c.language);
        EXPECT_EQ(setting->cn_pro->activeSelf(), c.chinese) << c.language;
        EXPECT_EQ(setting->en_pro->activeSelf(), !c.chinese) << c.language;
    }
}

TEST_F(SettingPanelUITest, TheTitleBannerShowsTheArtOfTheGamesLanguage) {
    GameObject* canvas = UiBuilder::MakeCanvas("Menu")->gameObject();
    UITitlePanel* title = SettingsPanelBuilder::BuildTitlePanel(canvas->transform(), {0, 600});
    ASSERT_TRUE(title->banner_CN && title->banner_EN);
    // Compares pixels and not pointers, since two textures loaded from the same picture would
    // still be different objects.
    EXPECT_NE(title->banner_CN->pixelsTopDown(), title->banner_EN->pixelsTopDown())
        << "the lettering differs";
    // French has no art of its own and gets the English banner, as a language that is not Chinese.
    for (auto [language, wanted] :
         {std::pair{"ChineseTraditional", title->banner_CN}, std::pair{"English", title->banner_EN},
          std::pair{"French", title->banner_EN}}) {
        InterfaceLanguage::SetSystemLanguage(language);
        title->InitTitle();
        EXPECT_EQ(title->_bannerImage->texture(), wanted) << language;
    }
    // The fixture's TearDown leaves the system language alone, so it is reset here.
    InterfaceLanguage::SetSystemLanguage("English");
}

// The panel over the menu at the reference size, kept for people to look at; the switches
// on screen must be the ones the store says.
TEST_F(SettingPanelUITest, ThePanelLooksFinishedOverTheMenu) {
    ASSERT_TRUE(RenderSystem::Instance().InitHeadless(1080, 1920));
    RenderSystem::Instance().AttachToEngine();
    PictureSceneBuilder::Build({});
    // One switch on and one off, so that a single picture shows both looks of the toggle.
    PlayerPrefs::SetString(StoredKeys::SoundSwitch, "False");
    BuildShown();
    Step(3);
    bool saved = RenderSystem::Instance().Screenshot(ScreenshotPath("settings_1080x1920.png"));
    std::shared_ptr<Texture2D> screen = RenderSystem::Instance().ReadScreen();
    // Shut down before the assertion, which would leave the test early on failure. The pixels
    // checked below come from the texture read beforehand.
    RenderSystem::Instance().Shutdown();
    ASSERT_TRUE(saved && screen);
    // Reads the screen beside the middle of a switch, dx pixels to the right, or to the left if
    // negative. The rect's coordinates serve directly as pixels, because the panel is drawn at its
    // reference size.
    auto pixelOf = [&](const Ref<Toggle>& toggle, float dx) {
        Vector2 p = static_cast<RectTransform*>(toggle->targetGraphic()->transform())->worldRect().center();
        return screen->GetPixel(static_cast<int>(p.x + dx), static_cast<int>(p.y));
    };
    // The switch art: a teal track when on, a grey one when off, the knob at its end.
    Color musicTrack = pixelOf(panel->musicToggle, -40);
    Color soundTrack = pixelOf(panel->soundToggle, 40);
    // 0xb5 is 181, so the green expected is about 0.71; the tolerance of 0.06 allows some 15 steps
    // of 255 either way.
    EXPECT_NEAR(musicTrack.g, 0xb5 / 255.0f, 0.06f);
    EXPECT_GT(musicTrack.g - musicTrack.r, 0.3f) << "music on: teal";
    // Grey has nearly equal channels, so green and red may differ by about 20 steps of 255 at
    // most, far below the gap of over 76 asked of the teal.
    EXPECT_LT(std::abs(soundTrack.g - soundTrack.r), 0.08f) << "sound off: grey";
}
