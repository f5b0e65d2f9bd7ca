// The stand-in for the SDK's ad object (com.vornic.ads.AdsManager, static instance()):
// starts, loads and shows splash, banner, interstitial, rewarded, interstitial-page and
// native ads as the settings say, and sends the ad messages a real SDK sends, in its
// order, to the ad bridge object ("Callback").
#pragma once

#include "platform/android/AndroidValue.h"
#include "platform/android/desktop/DesktopAdOverlay.h"

#include <memory>
#include <string>

class AndroidInstance;
class DesktopSdk;

class DesktopAdNetwork {
  public:
    static constexpr const char* kClassName = "com.vornic.ads.AdsManager";
    // A moment between a request and its answer.
    static constexpr double kAnswerSeconds = 0.2;

    explicit DesktopAdNetwork(DesktopSdk& sdk) : sdk_(sdk) {}

    void RegisterClasses();
    // Forgets the started state and loaded ads, as a new process would.
    void Reset();

    bool initialized() const { return initialized_; }
    bool downloadDialogOn() const { return downloadDialog_; }

  private:
    void AddStartMethods(AndroidInstance& ads);
    void AddSplashMethods(AndroidInstance& ads);
    void AddBannerMethods(AndroidInstance& ads);
    void AddFullScreenMethods(AndroidInstance& ads);
    void AddNativeMethods(AndroidInstance& ads);
    void AddConsentMethods(AndroidInstance& ads);

    void InitAds();
    void LoadSplash();
    void ShowSplash();
    void ShowBanner(bool top);
    bool HasInterstitial() const;
    bool HasReward() const;
    void ShowInterstitial();
    void ShowReward();
    void ShowIntersPage();
    void LoadNative(double width, double height);
    void ShowNative(double x, double y);
    void HideNative();
    void Preload();

    void Send(const std::string& message) const;
    void SendLater(double seconds, const std::string& message) const;

    DesktopSdk& sdk_;
    bool initialized_ = false;
    bool splashLoaded_ = false;
    bool nativeLoaded_ = false;
    double nativeWidth_ = 0.0;
    double nativeHeight_ = 0.0;
    bool downloadDialog_ = false;
};
