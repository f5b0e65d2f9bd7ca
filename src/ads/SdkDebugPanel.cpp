/*
 * Drives the ad operations by hand and writes what happens to a status line and the log. Ad
 * requests go through AdsReflection, while save, share and toast are looked up directly in
 * MethodRegistry. Results come back on two paths: ad events subscribed to in Awake, and text
 * answers sent to the message handler registered there.
 */
#include "ads/SdkDebugPanel.h"

#include "ads/AdsContract.h"
#include "ads/AdsReflection.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"
#include "platform/files/Paths.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"

namespace {
// The bridge's events shown on the panel, by their field names.
constexpr const char* kAdEvents[] = {
    "onInitAdsSucceed",     "onInitAdsFailed",    "onSplashRequest",    "onSplashLoaded",
    "onSplashLoadedFailed", "onSplashImpression", "onBannerImpression", "onInterstitialOpen",
    "onInterstitialClose",  "onRewardOpen",       "onRewardComplete",   "onRewardInterrupt",
};
} // namespace

void SdkDebugPanel::Awake() {
    // OnSave and OnShare pass kObjectName and kAnswerMethod along with their request, so this
    // handler must be registered under that same method name to receive the answer.
    RegisterMessageHandler(kAnswerMethod,
                           [this](const std::string& answer) { Show("SDK answered: " + answer); });
    SubscribeToAdEvents();
}

// Undoes SubscribeToAdEvents, because the lambdas added there capture this and must not run once
// the panel is gone.
void SdkDebugPanel::OnDestroy() {
    auto getEvent =
        MethodRegistry::Find<AdsContract::GetEventFn>(AdsContract::kAdsManagerClass, AdsContract::kGetEvent);
    if (!getEvent) {
        return;
    }
    for (const char* name : kAdEvents) {
        if (Action<>* event = getEvent(name)) {
            // The lambdas were not kept, so the delegate passed here has no function and
            // identifies the subscription by its target pointer, the same one used when adding.
            event->Remove(Delegate<>(static_cast<const void*>(this), nullptr));
        }
    }
}

void SdkDebugPanel::SubscribeToAdEvents() {
    auto getEvent =
        MethodRegistry::Find<AdsContract::GetEventFn>(AdsContract::kAdsManagerClass, AdsContract::kGetEvent);
    if (!getEvent) {
        Show("no ad module in this build");
        return;
    }
    for (const char* name : kAdEvents) {
        if (Action<>* event = getEvent(name)) {
            // The label is copied into the lambda, so one handler body can show a different name
            // for each event.
            std::string label = name;
            event->Add(Delegate<>(static_cast<const void*>(this), [this, label] { Show(label); }));
        }
    }
}

void SdkDebugPanel::Show(const std::string& line) {
    Debug::Log("SdkDebug: " + line);
    // The line is logged first, so it is not lost when no status text is assigned.
    if (status) {
        status->setText(line);
    }
}

void SdkDebugPanel::OnInit() {
    Show("initialising ads");
    AdsReflection::InitAds();
}

void SdkDebugPanel::OnSplash() {
    Show("splash requested");
    AdsReflection::ShowSplash();
}

void SdkDebugPanel::OnInterstitial() {
    if (!AdsReflection::IsAvailableInterstitial()) {
        Show("no interstitial ready");
        return;
    }
    AdsReflection::ShowInter();
}

void SdkDebugPanel::OnReward() {
    if (!AdsReflection::IsAvailableReward()) {
        Show("no rewarded ad ready");
        return;
    }
    AdsReflection::ShowReward();
}

void SdkDebugPanel::OnBannerShow() {
    // No text is set here because the onBannerImpression subscription reports the banner when it
    // appears; no subscribed event covers hiding, so OnBannerHide writes its own line.
    AdsReflection::ShowBanner();
}

void SdkDebugPanel::OnBannerHide() {
    AdsReflection::HideBanner();
    Show("banner hidden");
}

// Returns the path of the written image, or an empty string when the capture failed. The file name
// is fixed, so each capture uses the same path.
std::string SdkDebugPanel::CaptureScreen() const {
    std::string path = Paths::persistentDataPath() + "/sdk-debug.png";
    return RenderSystem::Instance().Screenshot(path) ? path : std::string();
}

void SdkDebugPanel::OnSave() {
    auto save = MethodRegistry::Find<AdsContract::SaveMediaFn>(AdsContract::kAdsManagerClass,
                                                               AdsContract::kSaveMedia);
    std::string path = CaptureScreen();
    if (!save || path.empty()) {
        // A missing method is reported first, even if the capture failed as well.
        Show(save ? "the screen could not be captured" : "no ad module in this build");
        return;
    }
    // The 0 is the contract's media type for a picture.
    save(kObjectName, kAnswerMethod, path, 0);
}

void SdkDebugPanel::OnShare() {
    auto share = MethodRegistry::Find<AdsContract::GalleryFn>(AdsContract::kAdsManagerClass,
                                                              AdsContract::kShareGallery);
    std::string path = CaptureScreen();
    if (!share || path.empty()) {
        Show(share ? "the screen could not be captured" : "no ad module in this build");
        return;
    }
    share(kObjectName, kAnswerMethod, path, "sdk-debug.png");
}

void SdkDebugPanel::OnToast() {
    auto toast = MethodRegistry::Find<AdsContract::ShowToastFn>(AdsContract::kCommonUtilsClass,
                                                                AdsContract::kShowToast);
    if (!toast) {
        Show("no ad module in this build");
        return;
    }
    toast("Hello from the SDK debug panel");
}
