/*
 * Runs the splash as a race between the ad SDK's events and a main scene that is loaded but held
 * back. InitOMAd starts the load and the SDKs and subscribes to the ad events; each event handler
 * either moves the splash advertisement forward or calls LoadNextScene. The scene's own
 * allowSceneActivation flag is the shared record of whether it has been released. OnDestroy drops
 * the subscriptions.
 */
#include "startup/SplashAdManager.h"

#include "ads/AdsContract.h"
#include "analytics/AnalyticsModuleContract.h"
#include "analytics/BuildSettings.h"
#include "analytics/TGAEvent.h"
#include "data/AndroidConfig.h"
#include "data/StoredKeys.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/net/InternetReachability.h"
#include "platform/storage/PlayerPrefs.h"

#include <array>
#include <utility>

namespace {

constexpr const char* kAppName = "fennick";
constexpr const char* kNoAttributionMark = "voduzidovared";
constexpr const char* kDefaultTrackerChannel = "Huawei";
constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

// Null when the ad bridge is not registered; callers must test the result.
Action<>* AdsEvent(const std::string& name) {
    auto getEvent =
        MethodRegistry::Find<AdsContract::GetEventFn>(AdsContract::kAdsManagerClass, AdsContract::kGetEvent);
    return getEvent ? getEvent(name) : nullptr;
}

void AdsCommand(const std::string& method) {
    if (auto fn = MethodRegistry::Find<AdsContract::CommandFn>(AdsContract::kAdsManagerClass, method)) {
        fn();
    }
}

using Handler = void (SplashAdManager::*)();

} // namespace

void SplashAdManager::OnDestroy() {
    Subscribe(false);
}

void SplashAdManager::InitOMAd(bool isFirstShowSplash) {
    // Returning here leaves async null, so no scene is loaded and LoadNextScene has nothing to
    // release.
    if (nextSceneName.empty()) {
        Debug::LogError("请设置下一个要显示的场景名称");
        return;
    }
    if (async) {
        // The splash sequence runs once; a second start (the tracking prompt after the
        // settings, say) would load the main scene twice.
        return;
    }
    isFirstShowSplash_ = isFirstShowSplash;
    async = SceneManager::LoadSceneAsync(nextSceneName);
    // Set right after the load begins, so the scene cannot take over before LoadNextScene allows
    // it.
    async->allowSceneActivation = false;
    InitOM();
    Subscribe(true);
    // Offline, or without an ad bridge, there is no ad answer worth waiting for, so the scene is
    // released now. hasAdBridge_ is filled in by Subscribe, so this test has to come after it.
    if (InternetReachability::Current() == NetworkReachability::NotReachable) {
        Debug::Log("no network!");
        LoadNextScene();
    } else if (!hasAdBridge_) {
        Debug::Log("SplashAdManager: no ad module in this build; loading the next scene");
        LoadNextScene();
    }
}

// Adds or removes all handlers from one table, so the two directions stay matched. The early
// return keeps a repeated call from adding a handler twice, and lets OnDestroy run without an
// earlier subscription.
void SplashAdManager::Subscribe(bool subscribe) {
    if (subscribe == subscribed_) {
        return;
    }
    static const std::array<std::pair<const char*, Handler>, 6> handlers = {{
        {"onInitAdsSucceed", &SplashAdManager::OnInitAdsSucceed},
        {"onInitAdsFailed", &SplashAdManager::OnInitAdsFailed},
        {"onSplashRequest", &SplashAdManager::OnSplashRequest},
        {"onSplashLoaded", &SplashAdManager::OnSplashLoaded},
        {"onSplashLoadedFailed", &SplashAdManager::OnSplashLoadedFailed},
        {"onSplashImpression", &SplashAdManager::OnSplashImpression},
    }};
    // Worked out anew on each pass: a single event found is enough to count the bridge as present.
    hasAdBridge_ = false;
    for (const auto& [name, handler] : handlers) {
        if (Action<>* event = AdsEvent(name)) {
            hasAdBridge_ = true;
            if (subscribe) {
                event->Add(this, handler);
            } else {
                event->Remove(this, handler);
            }
        }
    }
    subscribed_ = subscribe;
}

void SplashAdManager::InitOM() {
    Debug::LogError("InitOM SDK");
    const BuildSettings& settings = BuildSettings::Current();
    using namespace AnalyticsModuleContract;
    // Each module is looked up on its own, so an absent one skips its own start and leaves the
    // others to run.
    if (auto track = MethodRegistry::Find<InitTrackAnalyticsFn>(kTrackAnalyticsClass, kInitTrackAnalytics)) {
        track(kAppName, settings.analyticsAppId, settings.analyticsServerUrl);
    }
    // A channel name that contains the mark anywhere skips Adjust altogether.
    if (AndroidConfig::ChannelName().find(kNoAttributionMark) == std::string::npos) {
        if (auto adjust = MethodRegistry::Find<InitAdjustFn>(kAdjustClass, kInitAdjustWithDeepConversion)) {
            const AdjustAppSecret& secret = settings.adjustAppSecret;
            adjust(settings.adjustAppToken, secret.secretId, secret.info1, secret.info2, secret.info3,
                   secret.info4, true, getChannelTrack());
        }
    }
    if (auto analytics =
            MethodRegistry::Find<InitShuShuSDKFn>(AnalyticsContract::kClassName, kInitShuShuSDK)) {
        analytics(settings.analyticsAppId);
    }
    // Reports user properties, so it follows the start of the analytics modules.
    Init();
    AdsCommand(AdsContract::kInit);
}

void SplashAdManager::Init() {
    dateTime = LocalClock::Now();
    std::string now = LocalClock::Format(dateTime, kTimeFormat);
    // The stored flag limits first_open_time to the first run, while last_login is updated on
    // every one. Saving at once keeps the flag if the app ends abruptly, which would otherwise let
    // the next run overwrite the first time.
    if (PlayerPrefs::GetInt(StoredKeys::HasTrackFirstOpen, 0) == 0) {
        TGAEvent::TrackUserUpdateProperty("first_open_time", now);
        PlayerPrefs::SetInt(StoredKeys::HasTrackFirstOpen, 1);
        PlayerPrefs::Save();
    }
    TGAEvent::TrackUserUpdateProperty("last_login", now);
}

std::string SplashAdManager::getChannelTrack() const {
    const BuildSettings& settings = BuildSettings::Current();
    if (std::optional<std::string> tracker = settings.TrackerFor(AndroidConfig::ChannelName())) {
        return *tracker;
    }
    // With no entry for either channel the result is an empty string, which InitOM passes on
    // unchanged.
    return settings.TrackerFor(kDefaultTrackerChannel).value_or("");
}

// InitOMAd sets the flag to false and LoadNextScene sets it to true, so it tells whether the
// release has happened.
bool SplashAdManager::MainSceneReleased() const {
    return async && async->allowSceneActivation;
}

// Several events can lead here in one run, for example a loaded splash and then its impression; a
// repeat only sets the same flag again. Once the main scene is active the call does nothing.
void SplashAdManager::LoadNextScene() {
    Scene* active = SceneManager::GetActiveScene();
    if (async && (!active || active->name() != kMainSceneName)) {
        async->allowSceneActivation = true;
    }
}

void SplashAdManager::OnInitAdsSucceed() {
    Debug::Log("Android 广告初始化完成，加载开屏广告");
    bool show = false;
    const char* showMessage = "Load Splash ~";
    const char* skipMessage = "load next scene!";
    // The missing key marks a new player. That run stores it, sends first_open and follows the
    // flag given to InitOMAd; later runs find the key and follow AndroidConfig::ShouldShowADS
    // instead.
    if (PlayerPrefs::HasKey(StoredKeys::CurrentPlayer)) {
        show = AndroidConfig::ShouldShowADS();
    } else {
        Debug::Log("Android: new player~ ");
        PlayerPrefs::SetString(StoredKeys::CurrentPlayer, "new");
        TGAEvent::TrackCommonEvent("first_open");
        show = isFirstShowSplash_;
        showMessage = "fister enter : Load Splash ~";
        skipMessage = "fister enter : load next scene!";
    }
    if (show && MainSceneReleased()) {
        // Offline the main scene is already on its way: no splash over it.
        show = false;
    }
    if (show) {
        Debug::Log(showMessage);
        if (auto loadSplash = MethodRegistry::Find<AdsContract::FlagFn>(AdsContract::kAdsManagerClass,
                                                                        AdsContract::kLoadSplash)) {
            loadSplash(false);
        }
    } else {
        Debug::Log(skipMessage);
        LoadNextScene();
    }
}

void SplashAdManager::OnInitAdsFailed() {
    Debug::Log("广告初始化失败，加载下一个场景");
    LoadNextScene();
}

void SplashAdManager::OnSplashRequest() {
    Debug::Log("开屏广告正在请求中");
}

void SplashAdManager::OnSplashLoaded() {
    Debug::Log("开屏加载成功");
    // The splash is asked to show before the scene is released, so that it is up when the main
    // scene activates.
    AdsCommand(AdsContract::kShowSplash);
    LoadNextScene();
}

void SplashAdManager::OnSplashLoadedFailed() {
    Debug::Log("开屏加载失败");
    LoadNextScene();
}

void SplashAdManager::OnSplashImpression() {
    Debug::Log("一段时间后加载下一个场景～");
    // A second way to the release, three seconds after the impression; it changes nothing if
    // OnSplashLoaded has already released the scene.
    StartCoroutine(LoadNextSceneAfter(kImpressionSeconds));
}

// The seconds are taken by value, so the suspended routine keeps its own copy.
Routine SplashAdManager::LoadNextSceneAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    LoadNextScene();
}
