/*
 * Plays the ad SDK on the desktop: it registers one class whose static "instance" method hands out
 * a single object, and that object's methods lead to the private functions here. Requests are
 * answered with text messages, at once or after a delay, with outcomes chosen by the settings. The
 * overlay displays the ads and reports clicks and endings through callbacks, which become messages
 * too. Initialization must succeed before interstitials and rewarded videos are available, while
 * splash and native ads each need a load before they can be shown.
 */
#include "platform/android/desktop/DesktopAdNetwork.h"

#include "platform/android/AndroidClassDefinition.h"
#include "platform/android/AndroidInstance.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/android/desktop/DesktopSdk.h"
#include "platform/core/Debug.h"

namespace {
using K = AndroidKind;
// Passed to Answer with the settings' ads object for each message sent from here.
constexpr const char* kCallback = "Callback";

// The null answer for methods without a result, since a table body must return a value;
// AndroidResult<void> ignores it.
AndroidValue Nothing() {
    return {};
}
} // namespace

// The native size may stay, because ShowNative reads it only after a LoadNative has set the flag
// and the size together.
void DesktopAdNetwork::Reset() {
    initialized_ = false;
    splashLoaded_ = false;
    nativeLoaded_ = false;
    downloadDialog_ = false;
}

// The method bodies capture this, so the network must outlive the registered class and any handle
// to its object.
void DesktopAdNetwork::RegisterClasses() {
    auto ads = std::make_shared<AndroidInstance>(kClassName);
    AddStartMethods(*ads);
    AddSplashMethods(*ads);
    AddBannerMethods(*ads);
    AddFullScreenMethods(*ads);
    AddNativeMethods(*ads);
    AddConsentMethods(*ads);
    auto definition = std::make_shared<AndroidClassDefinition>(kClassName);
    // Capturing the shared pointer keeps the object alive with the definition, and each call hands
    // out that same object.
    definition->AddStaticMethod("instance", {}, [ads](const AndroidArgs&) { return AndroidValue(ads); });
    AndroidRuntime::Register(definition);
}

void DesktopAdNetwork::Send(const std::string& message) const {
    sdk_.Answer(sdk_.settings().adsObject, kCallback, message);
}

void DesktopAdNetwork::SendLater(double seconds, const std::string& message) const {
    // The text is copied now, but the receiving object is read from the settings when the message
    // goes out.
    sdk_.After(seconds, [this, message] { Send(message); });
}

// Start --------------------------------------------------------------------------------

void DesktopAdNetwork::AddStartMethods(AndroidInstance& ads) {
    ads.methods().Add("initAds", {K::Object}, [this](const AndroidArgs&) {
        InitAds();
        return Nothing();
    });
    ads.methods().Add("getRealCountry", {},
                      [this](const AndroidArgs&) { return AndroidValue(sdk_.settings().country); });
}

void DesktopAdNetwork::InitAds() {
    sdk_.After(sdk_.settings().initSeconds, [this] {
        // The outcome is read when the delay ends, not when initAds is called. The flag is set
        // before the message so that a reaction to INIT_SUCCEED already finds the SDK initialized.
        initialized_ = sdk_.settings().initSucceeds;
        Send(initialized_ ? "INIT_SUCCEED" : "INIT_FAIL");
        if (initialized_) {
            sdk_.SendDeviceInformation();
            Preload();
        }
    });
}

// Interstitials and rewarded videos are fetched once the SDK has started.
void DesktopAdNetwork::Preload() {
    // Only messages are produced here. HasInterstitial and HasReward consult the settings instead,
    // so they can be true before the LOADED message. The result is chosen now, and only its
    // delivery waits.
    Send("INTERSTITIAL_REQUESTING");
    SendLater(kAnswerSeconds,
              sdk_.settings().interstitialReady ? "INTERSTITIAL_LOADED" : "INTERSTITIAL_FAILED");
    Send("REWARD_REQUESTING");
    // CloseEarly still counts as loaded, because it affects only how the video ends.
    SendLater(kAnswerSeconds,
              sdk_.settings().reward == DesktopSdkSettings::Reward::None ? "REWARD_FAILED" : "REWARD_LOADED");
}

// Splash -------------------------------------------------------------------------------

void DesktopAdNetwork::AddSplashMethods(AndroidInstance& ads) {
    // The Bool has no effect here, but it must be in the signature or the game's call would match
    // no overload.
    ads.methods().Add("loadSplash", {K::Object, K::Bool}, [this](const AndroidArgs&) {
        LoadSplash();
        return Nothing();
    });
    ads.methods().Add("showSplash", {K::Object}, [this](const AndroidArgs&) {
        ShowSplash();
        return Nothing();
    });
}

void DesktopAdNetwork::LoadSplash() {
    Send("SPLASH_REQUEST");
    // Show and Fail answer after the same delay; None leaves SPLASH_REQUEST without any further
    // message.
    switch (sdk_.settings().splash) {
    case DesktopSdkSettings::Splash::Show:
        sdk_.After(sdk_.settings().splashLoadSeconds, [this] {
            // Set before the message, so a showSplash made in response passes the check in
            // ShowSplash.
            splashLoaded_ = true;
            Send("SPLASH_LOADED");
        });
        break;
    case DesktopSdkSettings::Splash::Fail:
        SendLater(sdk_.settings().splashLoadSeconds, "SPLASH_FAILED");
        break;
    case DesktopSdkSettings::Splash::None:
        break;
    }
}

void DesktopAdNetwork::ShowSplash() {
    if (!splashLoaded_) {
        Debug::LogWarning("Desktop SDK: showSplash without a loaded splash");
        return;
    }
    // One load pays for one show: a second showSplash only warns until another load completes. The
    // null callback means that no closing message is sent for a splash.
    splashLoaded_ = false;
    sdk_.overlay().ShowFullScreen(DesktopAdKind::Splash, sdk_.Now(), sdk_.settings().adSeconds, nullptr);
    Send("SPLASH_IMPRESSION");
}

// Banner -------------------------------------------------------------------------------

void DesktopAdNetwork::AddBannerMethods(AndroidInstance& ads) {
    ads.methods().Add("showBanner", {K::Object, K::Bool}, [this](const AndroidArgs& a) {
        // Index 0 is the Object argument, which is not used; Matches has already ensured that
        // index 1 is a Bool.
        ShowBanner(a[1].AsBool());
        return Nothing();
    });
    ads.methods().Add("hideBanner", {}, [this](const AndroidArgs&) {
        sdk_.overlay().HideBanner();
        return Nothing();
    });
}

void DesktopAdNetwork::ShowBanner(bool top) {
    // Failure is reported after a delay, whereas a ready banner appears and reports its impression
    // within the call.
    if (!sdk_.settings().bannerReady) {
        SendLater(kAnswerSeconds, "BANNER_FAILED");
        return;
    }
    sdk_.overlay().ShowBanner(top, [this] { Send("BANNER_CLICK"); });
    Send("BANNER_IMPRESSION");
}

// Interstitial, rewarded video and interstitial page -----------------------------------

void DesktopAdNetwork::AddFullScreenMethods(AndroidInstance& ads) {
    ads.methods().Add("hasInterstitial", {K::Object},
                      [this](const AndroidArgs&) { return AndroidValue(HasInterstitial()); });
    ads.methods().Add("showInterstitial", {K::Object, K::String}, [this](const AndroidArgs&) {
        ShowInterstitial();
        return Nothing();
    });
    ads.methods().Add("hasRewardVideo", {K::Object},
                      [this](const AndroidArgs&) { return AndroidValue(HasReward()); });
    ads.methods().Add("showRewardVideo", {K::Object, K::String}, [this](const AndroidArgs&) {
        ShowReward();
        return Nothing();
    });
    // The page shares the interstitial's readiness test, so both become available and unavailable
    // together.
    ads.methods().Add("hasIntersPage", {K::Object},
                      [this](const AndroidArgs&) { return AndroidValue(HasInterstitial()); });
    ads.methods().Add("showIntersPage", {K::Object, K::String}, [this](const AndroidArgs&) {
        ShowIntersPage();
        return Nothing();
    });
}

bool DesktopAdNetwork::HasInterstitial() const {
    // Nothing is used up by showing: once the overlay no longer shows an ad, the next interstitial
    // is available without another load.
    return initialized_ && sdk_.settings().interstitialReady && !sdk_.overlay().adShowing();
}

bool DesktopAdNetwork::HasReward() const {
    return initialized_ && sdk_.settings().reward != DesktopSdkSettings::Reward::None &&
           !sdk_.overlay().adShowing();
}

void DesktopAdNetwork::ShowInterstitial() {
    if (!HasInterstitial()) {
        Debug::LogWarning("Desktop SDK: showInterstitial without a loaded interstitial");
        return;
    }
    // The end reason is ignored, so a completed and an interrupted interstitial both send
    // INTERSTITIAL_CLOSE.
    sdk_.overlay().ShowFullScreen(DesktopAdKind::Interstitial, sdk_.Now(), sdk_.settings().adSeconds,
                                  [this](DesktopAdEnd) { Send("INTERSTITIAL_CLOSE"); });
    Send("INTERSTITIAL_OPEN");
}

void DesktopAdNetwork::ShowReward() {
    if (!HasReward()) {
        Debug::LogWarning("Desktop SDK: showRewardVideo without a loaded rewarded video");
        return;
    }
    sdk_.overlay().ShowFullScreen(
        DesktopAdKind::Reward, sdk_.Now(), sdk_.settings().adSeconds, [this](DesktopAdEnd end) {
            // The two endings exclude each other: a completed video sends REWARD_COMPLETE without
            // a REWARD_CLOSE after it.
            Send(end == DesktopAdEnd::Completed ? "REWARD_COMPLETE" : "REWARD_CLOSE");
        });
    Send("REWARD_OPEN");
    // With adSeconds at 30, the close is scheduled 15 seconds after the show.
    if (sdk_.settings().reward == DesktopSdkSettings::Reward::CloseEarly) {
        // The player gives up half-way through.
        sdk_.After(sdk_.settings().adSeconds / 2.0, [this] { sdk_.overlay().CloseEarly(); });
    }
}

void DesktopAdNetwork::ShowIntersPage() {
    if (!HasInterstitial()) {
        Debug::LogWarning("Desktop SDK: showIntersPage without a loaded interstitial page");
        return;
    }
    // Differs from ShowInterstitial only in the overlay kind and the message names.
    sdk_.overlay().ShowFullScreen(DesktopAdKind::IntersPage, sdk_.Now(), sdk_.settings().adSeconds,
                                  [this](DesktopAdEnd) { Send("INTERSPAGE_CLOSE"); });
    Send("INTERSPAGE_OPEN");
}

// Native -------------------------------------------------------------------------------

void DesktopAdNetwork::AddNativeMethods(AndroidInstance& ads) {
    ads.methods().Add("loadNativeAd", {K::Object, K::Double, K::Double}, [this](const AndroidArgs& a) {
        LoadNative(a[1].AsDouble(), a[2].AsDouble());
        return Nothing();
    });
    ads.methods().Add("hasNative", {}, [this](const AndroidArgs&) { return AndroidValue(nativeLoaded_); });
    ads.methods().Add("showNativeAd", {K::Object, K::Double, K::Double}, [this](const AndroidArgs& a) {
        ShowNative(a[1].AsDouble(), a[2].AsDouble());
        return Nothing();
    });
    ads.methods().Add("hideNative", {}, [this](const AndroidArgs&) {
        HideNative();
        return Nothing();
    });
}

void DesktopAdNetwork::LoadNative(double width, double height) {
    // Both sides must be positive: 320 by 0 gives NATIVE_FAILED even with nativeReady set. The
    // flag changes at once, so hasNative can answer true before NATIVE_LOADED arrives, and a
    // failed load cancels an earlier success.
    nativeLoaded_ = sdk_.settings().nativeReady && width > 0.0 && height > 0.0;
    nativeWidth_ = width;
    nativeHeight_ = height;
    SendLater(kAnswerSeconds, nativeLoaded_ ? "NATIVE_LOADED" : "NATIVE_FAILED");
}

void DesktopAdNetwork::ShowNative(double x, double y) {
    if (!nativeLoaded_) {
        Debug::LogWarning("Desktop SDK: showNativeAd without a loaded native ad");
        return;
    }
    // The position comes from this call and the size from the last load. The loaded flag stays
    // set, so the same ad can be shown again after hiding.
    Rect area(static_cast<float>(x), static_cast<float>(y), static_cast<float>(nativeWidth_),
              static_cast<float>(nativeHeight_));
    sdk_.overlay().ShowNative(area, [this] { Send("NATIVE_CLICK"); });
    Send("NATIVE_OPEN");
}

void DesktopAdNetwork::HideNative() {
    // NATIVE_CLOSE goes out only if an ad was on screen, so repeated hideNative calls stay silent.
    if (sdk_.overlay().nativeRect()) {
        sdk_.overlay().HideNative();
        Send("NATIVE_CLOSE");
    }
}

// Consent, sound, channels and dialogs --------------------------------------------------

void DesktopAdNetwork::AddConsentMethods(AndroidInstance& ads) {
    ads.methods().Add("getGDPRStatus", {},
                      [this](const AndroidArgs&) { return AndroidValue(sdk_.settings().gdprStatus); });
    for (const char* flag : {"agreeGDPR", "agreeCOPPA", "setAdSoundEnable"}) {
        // The pointer is captured by value and refers to a string literal, so it stays valid after
        // the loop. These methods only log their argument, for example "agreeGDPR(true)".
        ads.methods().Add(flag, {K::Bool}, [flag](const AndroidArgs& a) {
            Debug::Log(std::string("Desktop SDK: ") + flag + "(" + a[0].Describe() + ")");
            return Nothing();
        });
    }
    for (const char* channel : {"setChannel", "setSubChannel"}) {
        // The channel must be a String or null; Describe logs the first in quotes and the second
        // as null.
        ads.methods().Add(channel, {K::String}, [channel](const AndroidArgs& a) {
            Debug::Log(std::string("Desktop SDK: ") + channel + "(" + a[0].Describe() + ")");
            return Nothing();
        });
    }
    ads.methods().Add("showOpenOrInstallAppDialog", {}, [this](const AndroidArgs&) {
        sdk_.overlay().ShowToast("Open or install the app", sdk_.Now());
        return Nothing();
    });
    ads.methods().Add("showAppDialog", {K::Bool}, [this](const AndroidArgs& a) {
        // Stored before logging, because the line reports the new state.
        downloadDialog_ = a[0].AsBool();
        Debug::Log(std::string("Desktop SDK: download dialog ") + (downloadDialog_ ? "on" : "off"));
        return Nothing();
    });
}
