/*
 * Lays out a test screen where each button calls one method of a single SdkDebugPanel. The camera,
 * the SDK objects and the settings are made first, then the canvas, the panel and a column of
 * buttons generated from one table. A status label below the column is handed to the panel last.
 */
#include "scenes/SdkDebugScene.h"

#include "ads/SdkDebugPanel.h"
#include "data/AndroidConfig.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SdkObjectsBuilder.h"
#include "scenes/UiBuilder.h"

namespace {
struct Entry {
    const char* label;
    void (SdkDebugPanel::*handler)();
    const char* art;
};

// Table order is screen order, top to bottom. A new row needs a handler that is a void
// SdkDebugPanel method without arguments.
constexpr Entry kButtons[] = {
    {"Init ads", &SdkDebugPanel::OnInit, "button_secondary"},
    {"Splash", &SdkDebugPanel::OnSplash, "button_primary"},
    {"Interstitial", &SdkDebugPanel::OnInterstitial, "button_primary"},
    {"Rewarded", &SdkDebugPanel::OnReward, "button_primary"},
    {"Banner on", &SdkDebugPanel::OnBannerShow, "button_secondary"},
    {"Banner off", &SdkDebugPanel::OnBannerHide, "button_secondary"},
    {"Save to album", &SdkDebugPanel::OnSave, "button_plain"},
    {"Share", &SdkDebugPanel::OnShare, "button_plain"},
    {"Toast", &SdkDebugPanel::OnToast, "button_plain"},
};
} // namespace

void SdkDebugScene::Build() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->setTag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>()->setBackgroundColor(UiBuilder::Hex(UiBuilder::kPaper));
    SdkObjectsBuilder::EnsureBuilt();
    // The settings switch the ads on, as in the game.
    GameObject::Create("AndroidConfig")->AddComponent<AndroidConfig>();
    UiBuilder::MakeEventSystem();

    Canvas* canvas = UiBuilder::MakeCanvas("Canvas");
    Transform* root = canvas->transform();
    auto* panel = GameObject::Create(SdkDebugPanel::kObjectName)->AddComponent<SdkDebugPanel>();

    Image* title = UiBuilder::MakeArt("Title", root, "banner_title", {0, 780}, {900, 150});
    UiBuilder::MakeText("Label", title->transform(), "SDK debug", 64, UiBuilder::Hex(UiBuilder::kInk));

    // Nine buttons step down by 150 from 560, so the last is centred at -640 and ends at -700,
    // while the status box begins at -740. A tenth would sit at -790 and overlap it.
    float y = 560.0f;
    for (const Entry& e : kButtons) {
        // Comparing as std::string tests the characters; comparing the bare pointers would test
        // addresses.
        bool plain = std::string(e.art) == "button_plain";
        Button* button =
            UiBuilder::MakeButton(std::string("Button ") + e.label, root, e.label, {0, y}, {640, 120}, e.art,
                                  plain ? UiBuilder::Hex(UiBuilder::kInk) : Color::white());
        button->onClick.Add(panel, e.handler);
        y -= 150.0f;
    }
    Image* statusBox = UiBuilder::MakeArt("Status", root, "panel", {0, -820}, {900, 160}, 56);
    panel->status = UiBuilder::MakeText("StatusText", statusBox->transform(), "tap a button", 40,
                                        UiBuilder::Hex(UiBuilder::kInk));
}
