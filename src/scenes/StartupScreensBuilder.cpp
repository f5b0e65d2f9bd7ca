/*
 * Builds the consent, splash and loading screens as object trees in code. All three start from the
 * same backdrop, which makes the canvas and the title, and then add their own parts. Keyed texts
 * are left empty here and carry a LocalLanguage key, while the title is chosen at build time. The
 * consent and splash builders first make sure that Config exists. The splash builder also creates
 * ABTestConfig, whose presence the loading screen checks before it builds anything, so the splash
 * has to come first in a normal run.
 */
#include "scenes/StartupScreensBuilder.h"

#include "data/ABTestConfig.h"
#include "data/AndroidConfig.h"
#include "data/Config.h"
#include "data/LocalLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SceneLinks.h"
#include "scenes/Ui.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlacement.h"
#include "startup/GameState.h"
#include "startup/RequestManager.h"
#include "startup/SplashAdManager.h"
#include "startup/StartLoadUI.h"

#include <string>

namespace {

using UI = UiBuilder;

// Positions, sizes and font sizes below are in units of this portrait reference, not in screen
// pixels.
constexpr Vector2 kReference{1080.0f, 1920.0f};
constexpr float kPanelRadius = 46.0f;
const Color kInk = Color::FromBytes(0x4a, 0x44, 0x53);
const Color kMutedInk = Color::FromBytes(0x8a, 0x85, 0x90);
const Color kLink = Color::FromBytes(0x2d, 0x94, 0x88);
const Color kDim{0.16f, 0.14f, 0.2f, 0.35f};
const Color kPanelShadow = Color::FromBytes(0xe8, 0xdf, 0xe4);
const Color kPanelRim = Color::FromBytes(0xff, 0xf8, 0xf0);
const Color kTrack = Color::FromBytes(0xf1, 0xe4, 0xdc);
const Color kFill = Color::FromBytes(0xff, 0x7a, 0x6b);

// A text that shows the interface text of `key` when its scene starts.
Text* KeyedLabel(RectTransform* rect, const std::string& key, int fontSize, Color color) {
    Text* text = UI::AddLabel(rect, "", fontSize, color);
    text->gameObject()->AddComponent<LocalLanguage>()->key = key;
    return text;
}

// Wraps at the rect's width but may run past its height. With the upper-centre alignment extra
// lines grow downwards, so a longer translation is not cut off but can reach what lies below.
Text* KeyedParagraph(RectTransform* rect, const std::string& key, int fontSize, Color color) {
    Text* text = KeyedLabel(rect, key, fontSize, color);
    text->setAlignment(TextAnchor::UpperCenter);
    text->setHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    text->setVerticalOverflow(Text::VerticalWrapMode::Overflow);
    text->setLineSpacing(1.2f);
    return text;
}

// The full-screen backdrop with the game's name above the palette, on a new canvas.
RectTransform* Backdrop(const std::string& canvasName, int sortingOrder) {
    Canvas* canvas = UI::MakeCanvas(canvasName, sortingOrder, kReference);
    RectTransform* root = UI::MakeInset("Backdrop", canvas->transform(), 0, 0, 0, 0);
    UI::AddArt(root, "splash_backdrop", Color::white(), 0, true);
    Ui ui;
    UI::AddLabel(UiPlacement::Place("Title", root, {0.5f, 1}, {0, -300}, {1000, 200}),
                 ui.Say("Fennick", "芬尼克涂色"), ui.chinese ? 132 : 150, kInk);
    KeyedLabel(UiPlacement::Place("Tagline", root, {0.5f, 1}, {0, -480}, {1000, 80}), "ID_Tagline", 48,
               kMutedInk);
    return root;
}

Button* TextButton(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const std::string& key, int fontSize, Color color) {
    RectTransform* rect = UiPlacement::Place(name, parent, anchor, position, size);
    // With no art and a clear colour this image draws nothing, yet it takes the raycast over the
    // whole rect. The label itself ignores touches, so without the image the button would have
    // nothing to hit.
    Image* hit = UI::AddArt(rect, "", Color::clear(), 0, true);
    KeyedLabel(UI::MakeInset("Label", rect, 0, 0, 0, 0), key, fontSize, color);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->setTargetGraphic(hit);
    return button;
}

Button* PillButton(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size,
                   const std::string& art, const std::string& key, Color labelColor) {
    Button* button = UI::MakeButton(name, parent, "", position, size, art, labelColor);
    // The button is made with an empty label. The key goes on the Text that MakeButton created,
    // which keeps the size derived there from the button's height.
    if (Text* label = button->gameObject()->GetComponentInChildren<Text>()) {
        label->gameObject()->AddComponent<LocalLanguage>()->key = key;
    }
    return button;
}

// The panel is assembled completely, then switched off and handed to the manager, which holds the
// reference needed to show it. The manager must already exist because the four buttons bind to its
// methods.
void BuildConsentPanel(RequestManager* manager, RectTransform* root) {
    RectTransform* panel = UI::MakeInset("RequestPanel", root, 0, 0, 0, 0);
    // Added before the card so that it lies behind it. It takes the raycast, which keeps touches
    // beside the card from reaching the backdrop.
    UI::AddArt(UI::MakeInset("Dim", panel, 0, 0, 0, 0), "", kDim, 0, true);
    RectTransform* card = UiPlacement::Place("Card", panel, {0.5f, 0.5f}, {0, -180}, {900, 960});
    // Bottom -12 and top 12 move both edges by the same amount, so the shadow has the card's size
    // but sits 12 units lower and shows under the rim.
    UI::AddRoundedRect(UI::MakeInset("Shadow", card, 0, -12, 0, 12), kPanelRadius, kPanelShadow);
    UI::AddRoundedRect(UI::MakeInset("Rim", card, 0, 0, 0, 0), kPanelRadius, kPanelRim);
    KeyedLabel(UiPlacement::Place("Heading", card, {0.5f, 1}, {0, -80}, {800, 110}), "ID_ConsentTitle", 72,
               kInk);
    KeyedParagraph(UiPlacement::Place("Body", card, {0.5f, 1}, {0, -215}, {760, 240}), "ID_ConsentText", 46,
                   kMutedInk);
    // The two links share a row: their positions are 380 units apart and each is 360 wide, which
    // leaves a gap of 20.
    TextButton("PrivacyButton", card, {0.5f, 1}, {-190, -410}, {360, 100}, "ID_Privacy", 46, kLink)
        ->onClick.Add(manager, &RequestManager::OnClickPrivacy);
    TextButton("TermsButton", card, {0.5f, 1}, {190, -410}, {360, 100}, "ID_Terms", 46, kLink)
        ->onClick.Add(manager, &RequestManager::OnClickProtocol);
    PillButton("AgreeButton", card, {0, -190}, {620, 140}, "button_primary", "ID_Agree", Color::white())
        ->onClick.Add(manager, &RequestManager::OnClickAgree);
    TextButton("DisagreeButton", card, {0.5f, 0}, {0, 70}, {620, 100}, "ID_Disagree", 44, kMutedInk)
        ->onClick.Add(manager, &RequestManager::OnClickDisagree);
    panel->gameObject()->SetActive(false);
    manager->requestPanel_go = panel->gameObject();
}

// The progress bar: a rounded track and a rounded fill the slider stretches to its value.
Slider* ProgressBar(RectTransform* parent) {
    // A radius of 22 is half the height of 44, so the ends of the bar are full half circles.
    RectTransform* bar = UiPlacement::Place("Progress", parent, {0.5f, 0}, {0, 360}, {720, 44});
    UI::AddRoundedRect(UI::MakeInset("Track", bar, 0, 0, 0, 0), 22, kTrack);
    RectTransform* area = UI::MakeInset("FillArea", bar, 0, 0, 0, 0);
    RectTransform* fill = UI::MakeInset("Fill", area, 0, 0, 0, 0);
    // The rounded parts are children anchored to the fill's own corners and edges, so they follow
    // when the slider resizes it.
    UI::AddRoundedRect(fill, 22, kFill);
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    // The bar only displays progress; the player must not be able to drag it.
    slider->setInteractable(false);
    slider->setFillRect(fill);
    return slider;
}

} // namespace

// Called by both scene builders below. An existing instance is kept, so the second scene does not
// add another Config.
void StartupScreensBuilder::EnsureConfig() {
    if (!Config::Instance()) {
        GameObject::Create("Config")->AddComponent<Config>();
    }
}

void StartupScreensBuilder::BuildConsentScene() {
    EnsureConfig();
    UI::MakeEventSystem();
    // Created before the panel, whose buttons need it as the target of their clicks.
    auto* manager = GameObject::Create("RequestManager")->AddComponent<RequestManager>();
    BuildConsentPanel(manager, Backdrop("ConsentCanvas", 0));
}

void StartupScreensBuilder::BuildSplashScene() {
    EnsureConfig();
    Backdrop("SplashCanvas", 0);
    GameObject::Create("GameState")->AddComponent<GameState>();
    GameObject::Create("SplashAdManager")->AddComponent<SplashAdManager>()->nextSceneName =
        SplashAdManager::kMainSceneName;
    GameObject::Create("ABTestConfig")->AddComponent<ABTestConfig>();
    // The splash manager is looked up when the callback runs instead of being captured, so a
    // manager that is gone by then means no call rather than a stale pointer. The flag is passed
    // on unchanged.
    GameObject::Create("AndroidConfig")->AddComponent<AndroidConfig>()->onSettingsRead =
        [](bool firstIntoSplash) {
            if (SplashAdManager* splash = SplashAdManager::Instance()) {
                splash->InitOMAd(firstIntoSplash);
            }
        };
}

GameObject* StartupScreensBuilder::BuildLoadingScreen() {
    // BuildSplashScene creates ABTestConfig, so its absence is the sign that the splash was
    // skipped. Callers have to handle the null result.
    if (!ABTestConfig::Instance()) {
        return nullptr;
    }
    RectTransform* root = Backdrop("StartLoadCanvas", kLoadingSortingOrder);
    // On the canvas, so that the whole screen goes when it removes itself.
    auto* loading = root->parent()->gameObject()->AddComponent<StartLoadUI>();
    loading->menuPanels = &SceneLinks::Shared();
    Text* hello = KeyedParagraph(UiPlacement::Place("Hello", root, {0.5f, 0}, {0, 560}, {900, 160}),
                                 "ID_Hello", 54, kInk);
    // The greeting keeps the ink's red, green and blue with zero alpha, so raising alpha alone
    // fades it in without a colour shift.
    Color clear = kInk;
    clear.a = 0.0f;
    hello->setColor(clear);
    loading->helloText = hello;
    loading->slider = ProgressBar(root);
    return loading->gameObject();
}
