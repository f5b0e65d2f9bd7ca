// The one component through which the game talks to the ad part of the maker's SDK:
// starts it, asks for splash, banner, interstitial, rewarded, interstitial-page and native
// ads, keeps the interstitial cool-down, turns the SDK's messages into events, mutes the
// music around interstitials and forwards save and share requests to the player activity.
//
// The SDK addresses its answers to this component's object by name (Callback,
// ImpressionCallback, GetIDCallback). The object survives scene loads.
#pragma once

#include "platform/android/AndroidJavaObject.h"
#include "platform/core/Action.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace VNSDK {

enum class MediaType { Picture = 0, Video = 1 };
enum class Permission { GRANTED_ALBUM = 0, REFUSE_ALBUM = 1, GRANTED_CAMERA = 2, REFUSE_CAMERA = 3 };

class AdsManager : public Component {
  public:
    static constexpr const char* kAdsClass = "com.vornic.ads.AdsManager";
    static constexpr const char* kPlayerActivityClass = "com.vornic.qarn.PlayerActivity";
    static constexpr const char* kApplicationToolsClass = "com.vornic.ads.ApplicationTools";

    // Messages of the SDK, compared exactly.
    static constexpr const char* INIT_SUCCEED = "INIT_SUCCEED";
    static constexpr const char* INIT_FAIL = "INIT_FAIL";
    static constexpr const char* NEED_SHOW_GDPR = "NEED_SHOW_GDPR";
    static constexpr const char* SPLASH_REQUEST = "SPLASH_REQUEST";
    static constexpr const char* SPLASH_LOADED = "SPLASH_LOADED";
    static constexpr const char* SPLASH_FAILED = "SPLASH_FAILED";
    static constexpr const char* SPLASH_IMPRESSION = "SPLASH_IMPRESSION";
    static constexpr const char* BANNER_IM = "BANNER_IMPRESSION";
    static constexpr const char* BANNER_CLICK = "BANNER_CLICK";
    static constexpr const char* BANNER_FAILED = "BANNER_FAILED";
    static constexpr const char* INTERSTITIAL_REQUESTING = "INTERSTITIAL_REQUESTING";
    static constexpr const char* INTERSTITIAL_LOADED = "INTERSTITIAL_LOADED";
    static constexpr const char* INTERSTITIAL_FAILED = "INTERSTITIAL_FAILED";
    static constexpr const char* INTERSTITIAL_OPEN = "INTERSTITIAL_OPEN";
    static constexpr const char* INTERSTITIAL_CLOSE = "INTERSTITIAL_CLOSE";
    static constexpr const char* INTERSTITIAL_CLICK = "INTERSTITIAL_CLICK";
    static constexpr const char* REWARD_REQUESTING = "REWARD_REQUESTING";
    static constexpr const char* REWARD_LOADED = "REWARD_LOADED";
    static constexpr const char* REWARD_FAILED = "REWARD_FAILED";
    static constexpr const char* REWARD_OPEN = "REWARD_OPEN";
    static constexpr const char* REWARD_CLOSE = "REWARD_CLOSE";
    static constexpr const char* REWARD_PLAY_ERROR = "REWARD_PLAY_ERROR";
    static constexpr const char* REWARD_COMPLETE = "REWARD_COMPLETE";
    static constexpr const char* REWARD_CLICK = "REWARD_CLICK";
    static constexpr const char* NATIVE_LOADED = "NATIVE_LOADED";
    static constexpr const char* NATIVE_FAILED = "NATIVE_FAILED";
    static constexpr const char* NATIVE_CLICK = "NATIVE_CLICK";
    static constexpr const char* NATIVE_OPEN = "NATIVE_OPEN";
    static constexpr const char* NATIVE_CLOSE = "NATIVE_CLOSE";
    static constexpr const char* INTERSPAGE_LOADED = "INTERSPAGE_LOADED";
    static constexpr const char* INTERSPAGE_FAILED = "INTERSPAGE_FAILED";
    static constexpr const char* INTERSPAGE_OPEN = "INTERSPAGE_OPEN";
    static constexpr const char* INTERSPAGE_CLOSE = "INTERSPAGE_CLOSE";
    static constexpr const char* INTERSPAGE_CLICK = "INTERSPAGE_CLICK";

    // The bridge everyone uses: the first one created (a later one leaves it unchanged).
    static inline Ref<AdsManager> instance;

    Action<std::string> onGetAdvertismentID;
    Action<std::string> onImpressionDataCallback;

    Action<> onInitAdsSucceed;
    Action<> onInitAdsFailed;
    Action<> onSplashRequest;
    Action<> onSplashLoaded;
    Action<> onSplashLoadedFailed;
    Action<> onSplashImpression;
    Action<> onBannerImpression;
    Action<> onBannerClick;
    Action<> onBannerLoadedFailed;
    Action<> onInterstitialRequest;
    Action<> onInterstitialLoaded;
    Action<> onInterstitialLoadedFailed;
    Action<> onInterstitialOpen;
    Action<> onInterstitialClose;
    Action<> onInterstitialClick;
    Action<> onRewardRequest;
    Action<> onRewardLoaded;
    Action<> onRewardLoadFialed;
    Action<> onRewardOpen;
    Action<> onRewardInterrupt;
    Action<> onRewardPlayError;
    Action<> onRewardComplete;
    Action<> onRewardClick;
    Action<> onNativeLoaded;
    Action<> onNativeLoadedFailed;
    Action<> onNativeClick;
    Action<> onNativeOpen;
    Action<> onNativeClose;
    Action<> onIntersPageLoaded;
    Action<> onIntersPageLoadedFailed;
    Action<> onIntersPageOpen;
    Action<> onIntersPageClose;
    Action<> onIntersPageClick;

    bool isInitAdsSucceed = false;
    // Interstitial cool-down: the gate, its length and the time counted while it is closed.
    float show_timer = 0.0f;
    bool isCanShowAd = false;
    int adCDTimer = 0;

    AndroidJavaObject AndroidAdsManager;
    AndroidJavaObject AndroidPlayerManager;
    AndroidJavaObject ApplicationTools;

    void Awake() override;
    void Update() override;

    void Init();
    void InitAdPre();
    bool IsAdsInitSucceed() const { return isInitAdsSucceed; }
    std::string GetIPAddress() const;
    bool CheckGdprStatus() const;

    void LoadSplash(bool isTop);
    void ShowSplash();
    void ShowBanner(bool isTop);
    void HideBanenr();
    bool IsAvailableInterstitial();
    void ShowInterstitial(const std::string& scenes);
    bool IsAvailableIntersPage();
    void ShowIntersPage(const std::string& scenes);
    bool IsAvailableRewardVideo();
    void ShowRewardVideo(const std::string& scenes);
    void ShowRewardVideoVerify(const std::string& customString);
    void LoadNative(double weight, double height);
    bool IsAvailableNative();
    void ShowNative(double x, double y);
    void HideNative();

    void AgreeGDPR(bool isAuthorization);
    void AgreeCOPPA(bool state);
    void SetAdSoundEnable(bool isEnable);
    void SetTopOnChannel(const std::string& channel);
    void SetTopOnSupChannel(const std::string& channel);
    void ShowOpenOrInstallAppDialog();
    void SetDownloadDialog(bool isShow);

    void SaveMedia(const std::string& gameObjectName, const std::string& gameFuncName,
                   const std::string& filePath, MediaType mediaType);
    void SaveToGallery(const std::string& gameObjectName, const std::string& gameFuncName,
                       const std::string& filePath, const std::string& fileName);
    void ShareGallery(const std::string& gameObjectName, const std::string& gameFuncName,
                      const std::string& filePath, const std::string& fileName);

    // iOS only: nothing to do on Android.
    std::string GetIOSIDFA() const { return {}; }
    void requestIDFAUI() {}
    int checkIDFAState() const { return -10; }

    // Callbacks of the SDK.
    void GetIDCallback(const std::string& id);
    void ImpressionCallback(const std::string& data);
    void Callback(const std::string& message);

    // The event raised for a message of the table, or null for any other message.
    Action<>* EventFor(const std::string& message);
    // The event field of that name ("onInitAdsSucceed", ...), or null.
    Action<>* EventNamed(const std::string& fieldName);

  private:
    bool ShouldShowAds() const;
    bool IsNewGroupWithFewPictures(int minimumPictures) const;
    void SetMusicMuted(bool muted) const;
};

} // namespace VNSDK
