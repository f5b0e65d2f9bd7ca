/*
 * Connects the game to the Java ad SDK in both directions. Outgoing calls go through the Java
 * handles fetched in Awake, some of them only after the configuration, the cool-down or the
 * player's picture count allows it. Incoming messages arrive as text in Callback, which updates
 * state and music and then raises the event that the message table assigns. The same table also
 * finds events by field name. Awake must run before the other calls, since it fetches the handles
 * and registers the message handlers.
 */
#include "ads/module/AdsManager.h"

#include "ads/module/AdsEnvironment.h"
#include "ads/module/AndroidManager.h"
#include "analytics/AdjustEventLog.h"
#include "analytics/BuildSettings.h"
#include "data/ABTestConfig.h"
#include "data/AndroidConfig.h"
#include "data/GameRoot.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <array>
#include <utility>

namespace VNSDK {

namespace {
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The messages after which a full-screen ad is gone and the music may play again.
bool EndsFullScreenAd(const std::string& message) {
    // Both reward messages are listed, so the music returns whether the video was completed or
    // ended with REWARD_CLOSE.
    return message == AdsManager::INTERSTITIAL_CLOSE || message == AdsManager::REWARD_COMPLETE ||
           message == AdsManager::REWARD_CLOSE;
}
} // namespace

void AdsManager::Awake() {
    // The first object to wake stays the shared instance; a later one does not replace it.
    if (!instance) {
        instance = this;
    }
    // The object must outlive scene changes, as the Java side's messages are delivered to the
    // handlers registered below.
    SceneManager::DontDestroyOnLoad(gameObject());
    AndroidAdsManager = AndroidJavaClass(kAdsClass).CallStatic<AndroidJavaObject>("instance");
    AndroidPlayerManager = AndroidJavaObject::New(kPlayerActivityClass);
    ApplicationTools = AndroidJavaClass(kApplicationToolsClass).CallStatic<AndroidJavaObject>("getInstance");
    // The strings are the method names that incoming messages are addressed to, so renaming a C++
    // method does not change them, but editing a string cuts off its messages.
    RegisterMessageHandler("Callback", [this](const std::string& text) { Callback(text); });
    RegisterMessageHandler("ImpressionCallback",
                           [this](const std::string& text) { ImpressionCallback(text); });
    RegisterMessageHandler("GetIDCallback", [this](const std::string& text) { GetIDCallback(text); });
}

// Runs the interstitial cool-down. Time is added up only while isCanShowAd is false. With
// adCDTimer at 30, the timer at 0 and frames of 0.5 seconds, the 60th Update reaches 30, sets the
// flag and clears the timer for the next round.
void AdsManager::Update() {
    if (isCanShowAd) {
        return;
    }
    show_timer += Time::deltaTime();
    if (show_timer >= static_cast<float>(adCDTimer)) {
        isCanShowAd = true;
        show_timer = 0.0f;
    }
}

// Starts the ad SDK and, separately, the player activity's "initBugly"; each handle is tested on
// its own, so one missing does not stop the other. The log texts mean "initialising ads" and
// "mediation initialisation error". Success is not known on return: isInitAdsSucceed changes only
// when Callback receives the init message.
void AdsManager::Init() {
    Debug::Log("初始化广告");
    if (AndroidAdsManager) {
        AndroidAdsManager.Call("initAds", AndroidManager::GetCurrentlyActivity());
    } else {
        Debug::LogError("聚合初始化异常");
    }
    if (AndroidPlayerManager) {
        AndroidPlayerManager.Call("initBugly");
    }
}

// Opens the cool-down at once, so the first interstitial need not wait, and loads the waiting time
// that Update counts against.
void AdsManager::InitAdPre() {
    isCanShowAd = true;
    adCDTimer = AndroidConfig::InterCdTime();
}

std::string AdsManager::GetIPAddress() const {
    // The text is whatever the Java method getRealCountry answers, so judge its meaning by that
    // method.
    return AndroidAdsManager.Call<std::string>("getRealCountry");
}

bool AdsManager::CheckGdprStatus() const {
    return AndroidAdsManager.Call<bool>("getGDPRStatus");
}

void AdsManager::LoadSplash(bool isTop) {
    AndroidAdsManager.Call("loadSplash", AndroidManager::GetCurrentlyActivity(), isTop);
}

void AdsManager::ShowSplash() {
    // Logged ahead of the request, so the event counts attempts to show a splash, not splashes
    // seen.
    AdjustEventLog::LogAdjustEvent(BuildSettings::Current().adjustSplashEventToken);
    AndroidAdsManager.Call("showSplash", AndroidManager::GetCurrentlyActivity());
}

void AdsManager::ShowBanner(bool isTop) {
    // With a minimum of 1, a player of the step tutorial groups gets no banner at 0 pictures and
    // can get one from the first picture on.
    if (IsNewGroupWithFewPictures(1) || !ShouldShowAds()) {
        return;
    }
    AndroidAdsManager.Call("showBanner", AndroidManager::GetCurrentlyActivity(), isTop);
}

void AdsManager::HideBanenr() {
    AndroidAdsManager.Call("hideBanner");
}

// Asks the local conditions first and the Java side last, so the SDK is queried only when nothing
// in the game forbids an ad. With FirstInitialEndCount at 3, a player of the step tutorial groups
// is refused at 2 pictures and passes this test at 3.
bool AdsManager::IsAvailableInterstitial() {
    if (IsNewGroupWithFewPictures(AndroidConfig::FirstInitialEndCount())) {
        return false;
    }
    if (!ShouldShowAds()) {
        return false;
    }
    // Logged only after the earlier tests have passed, so a missing log line means that the
    // picture count or the configuration refused the ad.
    Debug::Log(std::string("[ad CD : isCanShowAd]  ") + TrueFalse(isCanShowAd));
    if (!isCanShowAd) {
        return false;
    }
    return AndroidAdsManager.Call<bool>("hasInterstitial", AndroidManager::GetCurrentlyActivity());
}

// Tests neither the cool-down nor the picture count; a caller that wants those rules kept must ask
// IsAvailableInterstitial first. The scenes text is handed to the Java side unchanged.
void AdsManager::ShowInterstitial(const std::string& scenes) {
    SetMusicMuted(true);
    if (!ShouldShowAds()) {
        return;
    }
    AdjustEventLog::LogAdjustEvent(BuildSettings::Current().adjustInterstitialEventToken);
    AndroidAdsManager.Call("showInterstitial", AndroidManager::GetCurrentlyActivity(), scenes);
}

bool AdsManager::IsAvailableIntersPage() {
    // The answer is the Java side's alone; the cool-down and ShouldShowAds play no part here.
    return AndroidAdsManager.Call<bool>("hasIntersPage", AndroidManager::GetCurrentlyActivity());
}

void AdsManager::ShowIntersPage(const std::string& scenes) {
    AndroidAdsManager.Call("showIntersPage", AndroidManager::GetCurrentlyActivity(), scenes);
}

// Rewarded videos depend on the configuration and on a loaded video, but not on the interstitial
// cool-down or the number of pictures.
bool AdsManager::IsAvailableRewardVideo() {
    if (!ShouldShowAds()) {
        return false;
    }
    return AndroidAdsManager.Call<bool>("hasRewardVideo", AndroidManager::GetCurrentlyActivity());
}

void AdsManager::ShowRewardVideo(const std::string& scenes) {
    if (!ShouldShowAds()) {
        return;
    }
    // Recorded before the video is requested, so it does not show that the video was watched;
    // REWARD_COMPLETE reports that.
    AdjustEventLog::LogAdjustEvent(BuildSettings::Current().adjustRewardEventToken);
    AndroidAdsManager.Call("showRewardVideo", AndroidManager::GetCurrentlyActivity(), scenes);
}

void AdsManager::ShowRewardVideoVerify(const std::string& /*customString*/) {}

void AdsManager::LoadNative(double weight, double height) {
    AndroidAdsManager.Call("loadNativeAd", AndroidManager::GetCurrentlyActivity(), weight, height);
}

bool AdsManager::IsAvailableNative() {
    return AndroidAdsManager.Call<bool>("hasNative");
}

void AdsManager::ShowNative(double x, double y) {
    AndroidAdsManager.Call("showNativeAd", AndroidManager::GetCurrentlyActivity(), x, y);
}

void AdsManager::HideNative() {
    AndroidAdsManager.Call("hideNative");
}

void AdsManager::AgreeGDPR(bool isAuthorization) {
    AndroidAdsManager.Call("agreeGDPR", isAuthorization);
}

void AdsManager::AgreeCOPPA(bool state) {
    AndroidAdsManager.Call("agreeCOPPA", state);
}

void AdsManager::SetAdSoundEnable(bool isEnable) {
    AndroidAdsManager.Call("setAdSoundEnable", isEnable);
}

void AdsManager::SetTopOnChannel(const std::string& channel) {
    AndroidAdsManager.Call("setChannel", channel);
}

void AdsManager::SetTopOnSupChannel(const std::string& channel) {
    AndroidAdsManager.Call("setSubChannel", channel);
}

void AdsManager::ShowOpenOrInstallAppDialog() {
    AndroidAdsManager.Call("showOpenOrInstallAppDialog");
}

void AdsManager::SetDownloadDialog(bool isShow) {
    AndroidAdsManager.Call("showAppDialog", isShow);
}

// gameObjectName and gameFuncName tell the Java side where to send its answer, as SdkDebugPanel
// does with its own handler. Without the player handle nothing is sent, so no answer follows
// either.
void AdsManager::SaveMedia(const std::string& gameObjectName, const std::string& gameFuncName,
                           const std::string& filePath, MediaType mediaType) {
    if (!AndroidPlayerManager) {
        return;
    }
    // The enum is passed as a plain 32-bit integer, which matches a Java int; its numbering is
    // therefore part of the agreement with the Java method.
    AndroidPlayerManager.Call("saveToAlbum", gameObjectName, gameFuncName, AndroidManager::GetContext(),
                              filePath, static_cast<int32_t>(mediaType));
}

void AdsManager::SaveToGallery(const std::string& gameObjectName, const std::string& gameFuncName,
                               const std::string& filePath, const std::string& fileName) {
    if (!AndroidPlayerManager) {
        return;
    }
    AndroidPlayerManager.Call("SaveToGallery", gameObjectName, gameFuncName, AndroidManager::GetContext(),
                              filePath, fileName);
}

void AdsManager::ShareGallery(const std::string& gameObjectName, const std::string& gameFuncName,
                              const std::string& filePath, const std::string& fileName) {
    if (!AndroidPlayerManager) {
        return;
    }
    AndroidPlayerManager.Call("ShareGallery", gameObjectName, gameFuncName, AndroidManager::GetContext(),
                              filePath, fileName);
}

void AdsManager::GetIDCallback(const std::string& id) {
    onGetAdvertismentID.Invoke(id);
}

// Passes the data on unparsed, so each listener has to interpret the text itself. The log text
// means "user-level data returned".
void AdsManager::ImpressionCallback(const std::string& data) {
    Debug::Log("用户级别的数据返回" + data);
    onImpressionDataCallback.Invoke(data);
}

// Handles one SDK message in a fixed order: state, music, event. Listeners of onInitAdsSucceed
// thus already find isInitAdsSucceed true, and listeners of a close event run after the unmute
// request. REWARD_CLOSE, for example, asks for the music back and then raises onRewardInterrupt.
void AdsManager::Callback(const std::string& message) {
    if (message == INIT_SUCCEED) {
        isInitAdsSucceed = true;
    } else if (message == INIT_FAIL) {
        isInitAdsSucceed = false;
    } else if (message == INTERSTITIAL_CLOSE) {
        Debug::Log("INTERSTITIAL_CLOSE======>");
    }
    if (EndsFullScreenAd(message)) {
        SetMusicMuted(false);
    }
    // A message without a table row raises nothing and is ignored.
    if (Action<>* event = EventFor(message)) {
        event->Invoke();
    }
}

namespace {
// Ties an SDK message to an event and to that event's field name. The event is a pointer to
// member, not an address, so one shared table serves whichever AdsManager object applies it.
struct EventRow {
    const char* message;
    const char* field;
    Action<> AdsManager::*event;
};

// The message table: each SDK message and the event it raises.
const std::array<EventRow, 33>& EventTable() {
    // Built once, on first use. The array size must equal the number of rows: too many do not
    // compile, while too few leave rows with null strings, which the comparisons in EventFor and
    // EventNamed must not meet.
    static const std::array<EventRow, 33> table = {{
        {AdsManager::INIT_SUCCEED, "onInitAdsSucceed", &AdsManager::onInitAdsSucceed},
        {AdsManager::INIT_FAIL, "onInitAdsFailed", &AdsManager::onInitAdsFailed},
        {AdsManager::SPLASH_REQUEST, "onSplashRequest", &AdsManager::onSplashRequest},
        {AdsManager::SPLASH_LOADED, "onSplashLoaded", &AdsManager::onSplashLoaded},
        {AdsManager::SPLASH_FAILED, "onSplashLoadedFailed", &AdsManager::onSplashLoadedFailed},
        {AdsManager::SPLASH_IMPRESSION, "onSplashImpression", &AdsManager::onSplashImpression},
        {AdsManager::BANNER_IM, "onBannerImpression", &AdsManager::onBannerImpression},
        {AdsManager::BANNER_CLICK, "onBannerClick", &AdsManager::onBannerClick},
        {AdsManager::BANNER_FAILED, "onBannerLoadedFailed", &AdsManager::onBannerLoadedFailed},
        {AdsManager::INTERSTITIAL_REQUESTING, "onInterstitialRequest", &AdsManager::onInterstitialRequest},
        {AdsManager::INTERSTITIAL_LOADED, "onInterstitialLoaded", &AdsManager::onInterstitialLoaded},
        {AdsManager::INTERSTITIAL_FAILED, "onInterstitialLoadedFailed",
         &AdsManager::onInterstitialLoadedFailed},
        {AdsManager::INTERSTITIAL_OPEN, "onInterstitialOpen", &AdsManager::onInterstitialOpen},
        {AdsManager::INTERSTITIAL_CLOSE, "onInterstitialClose", &AdsManager::onInterstitialClose},
        {AdsManager::INTERSTITIAL_CLICK, "onInterstitialClick", &AdsManager::onInterstitialClick},
        {AdsManager::REWARD_REQUESTING, "onRewardRequest", &AdsManager::onRewardRequest},
        {AdsManager::REWARD_LOADED, "onRewardLoaded", &AdsManager::onRewardLoaded},
        {AdsManager::REWARD_FAILED, "onRewardLoadFialed", &AdsManager::onRewardLoadFialed},
        {AdsManager::REWARD_OPEN, "onRewardOpen", &AdsManager::onRewardOpen},
        {AdsManager::REWARD_CLOSE, "onRewardInterrupt", &AdsManager::onRewardInterrupt},
        {AdsManager::REWARD_PLAY_ERROR, "onRewardPlayError", &AdsManager::onRewardPlayError},
        {AdsManager::REWARD_COMPLETE, "onRewardComplete", &AdsManager::onRewardComplete},
        {AdsManager::REWARD_CLICK, "onRewardClick", &AdsManager::onRewardClick},
        {AdsManager::NATIVE_LOADED, "onNativeLoaded", &AdsManager::onNativeLoaded},
        {AdsManager::NATIVE_FAILED, "onNativeLoadedFailed", &AdsManager::onNativeLoadedFailed},
        {AdsManager::NATIVE_CLICK, "onNativeClick", &AdsManager::onNativeClick},
        {AdsManager::NATIVE_OPEN, "onNativeOpen", &AdsManager::onNativeOpen},
        {AdsManager::NATIVE_CLOSE, "onNativeClose", &AdsManager::onNativeClose},
        {AdsManager::INTERSPAGE_LOADED, "onIntersPageLoaded", &AdsManager::onIntersPageLoaded},
        {AdsManager::INTERSPAGE_FAILED, "onIntersPageLoadedFailed", &AdsManager::onIntersPageLoadedFailed},
        {AdsManager::INTERSPAGE_OPEN, "onIntersPageOpen", &AdsManager::onIntersPageOpen},
        {AdsManager::INTERSPAGE_CLOSE, "onIntersPageClose", &AdsManager::onIntersPageClose},
        {AdsManager::INTERSPAGE_CLICK, "onIntersPageClick", &AdsManager::onIntersPageClick},
    }};
    return table;
}
} // namespace

// Searches by SDK message and compares the text, not the pointers. The result points into this
// object, so it is valid only as long as the AdsManager lives.
Action<>* AdsManager::EventFor(const std::string& message) {
    for (const EventRow& row : EventTable()) {
        if (message == row.message) {
            return &(this->*row.event);
        }
    }
    return nullptr;
}

// The lookup by field name, with the same lifetime rule as EventFor. Names must match the table
// letter for letter, so onRewardLoadFialed is found only under that spelling.
Action<>* AdsManager::EventNamed(const std::string& fieldName) {
    for (const EventRow& row : EventTable()) {
        if (fieldName == row.field) {
            return &(this->*row.event);
        }
    }
    return nullptr;
}

// The configuration switch consulted for banners, interstitials and rewarded videos. Splash,
// native and inters page calls do not ask it.
bool AdsManager::ShouldShowAds() const {
    return AndroidConfig::ShouldShowADS();
}

// Players of the tutorial groups "B" and "C" see no ads until they have made a few pictures
// (the records of My works).
bool AdsManager::IsNewGroupWithFewPictures(int minimumPictures) const {
    GameRoot* root = GameRoot::inst();
    // Without a GameRoot the count is 0, so for a positive minimum the tutorial group alone
    // decides.
    int ownPictures = root ? static_cast<int>(root->playerSaveData.size()) : 0;
    // The count is compared first, so the test group is not looked up once the player has enough
    // pictures. A minimum of 0 holds nobody back.
    return ownPictures < minimumPictures &&
           ABTestConfig::IsStepTutorialGroup(ABTestConfig::GetPlayerABState());
}

void AdsManager::SetMusicMuted(bool muted) const {
    // Goes through the replaceable environment, whose default keeps the music off for players who
    // disabled it. A replacement must set setMusicMuted, since calling an empty std::function
    // throws.
    AdsEnvironment::Current().setMusicMuted(muted);
}

} // namespace VNSDK
