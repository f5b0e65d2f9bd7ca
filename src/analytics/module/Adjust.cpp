/*
 * Starts the Adjust client and turns its attribution answer into analytics reports. Awake comes
 * first: it publishes the instance, records the start time and registers the message handler.
 * InitAdjustWithDeepConversion then configures and starts the client, and
 * AttributionChangedCallback sends the answer to both TrackAnalytics and VNSDK::Analytics.
 * initTime and mOverwriteTracker carry state from the early steps to the callback, so both have to
 * be set before an answer can arrive.
 */
#include "analytics/module/Adjust.h"

#include "ads/AdsContract.h"
#include "analytics/PropertySet.h"
#include "analytics/module/Analytics.h"
#include "analytics/module/TrackAnalytics.h"
#include "platform/adjust/AdjustClient.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/SceneManager.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

using AdjustSdk::AdjustAttribution;
using AdjustSdk::AdjustClient;
using AdjustSdk::AdjustConfig;
using AdjustSdk::AdjustEnvironment;
using AdjustSdk::AdjustLogLevel;
using TrackBridge::TrackAnalytics;

namespace {
constexpr const char* kImpressionDataClass = "com.vornic.analytics.AdjustAdImpressionData";

// Store networks whose installs get the SDK's open-or-install dialog. Compared exactly.
bool IsDownloadDialogNetwork(const std::string& network) {
    // The match is by bytes and case: "oppo" is found, "OPPO" is not.
    static const std::array<const char*, 7> networks = {"oppo", "vivo",   "taptap", "华为",
                                                        "小米", "应用宝", "魅族"};
    for (const char* n : networks) {
        if (network == n) {
            return true;
        }
    }
    return false;
}

// A missing field becomes an empty string, so the attribution record has the same keys for every
// answer.
std::string Text(const std::optional<std::string>& field) {
    return field.value_or("");
}

std::string AttributionIdJson(const std::string& adid) {
    return PropertySet().Set("attribution_id", adid).ToJson();
}

void ShowDownloadDialog() {
    // Does nothing when no function is registered under this ads manager key.
    if (auto show = MethodRegistry::Find<AdsContract::FlagFn>(AdsContract::kAdsManagerClass,
                                                              AdsContract::kSetDownloadDialog)) {
        show(true);
    }
}
} // namespace

double Adjust::LocalSecondsNow() {
    if (localClock) {
        return localClock();
    }
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // localtime_r fills tm_gmtoff with the zone's offset from UTC in seconds. At UTC+8 that is
    // 28800, so a UTC count of 1000 gives 29800.
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::duration<double>(now.time_since_epoch()).count() +
           static_cast<double>(local.tm_gmtoff);
}

void Adjust::Awake() {
    // A later component leaves the first one in place, so calls made through instance keep going
    // to the same object.
    if (!instance) {
        instance = this;
    }
    SceneManager::DontDestroyOnLoad(gameObject());
    // The cast drops the fraction: 100.9 is stored as 100. The callback subtracts this value to
    // get its duration.
    initTime = static_cast<int64_t>(LocalSecondsNow());
    RegisterMessageHandler(AdjustClient::kAttributionMethod,
                           [](const std::string& json) { AdjustClient::ReceiveAttribution(json); });
}

void Adjust::InitAdjustWithDeepConversion(const std::string& appToken, int64_t secretID, int64_t s1,
                                          int64_t s2, int64_t s3, int64_t s4, bool productionModel,
                                          const std::string& overwriteTracker) {
    // Without a token nothing is started or reported, not even the "adjuststart" event.
    if (appToken.empty()) {
        return;
    }
    Debug::Log("初始化深度归因的Adjust");
    AdjustClient::ReadOaid();
    AdjustClient::ReadImei();
    // The one flag sets both the environment and the log level: production is silent, sandbox is
    // verbose.
    AdjustConfig config(appToken,
                        productionModel ? AdjustEnvironment::Production : AdjustEnvironment::Sandbox);
    config.setLogLevel(productionModel ? AdjustLogLevel::Suppress : AdjustLogLevel::Verbose);
    config.setAppSecret(secretID, s1, s2, s3, s4);
    if (!overwriteTracker.empty()) {
        // Kept as well as handed to the client, because ReportUserSource later uses it to choose
        // which source to report. It is set before Start so that the first answer already finds
        // it.
        mOverwriteTracker = overwriteTracker;
        config.setDefaultTracker(overwriteTracker);
    }
    // The handler may run long after this method has returned, so it captures a Ref and tests it
    // before each use instead of relying on a bare this.
    Ref<Adjust> self(this);
    config.setAttributionChangedDelegate(
        [self](const AdjustAttribution& attribution) {
            if (self) {
                self->AttributionChangedCallback(attribution);
            }
        },
        kSceneObjectName);
    AdjustClient::Start(config);
    AndroidJavaClass(kImpressionDataClass).CallStatic("updateAdImpressionData");
    // The id may still be empty right after the start. It is then left out here, and the callback
    // sends it with the attribution.
    if (std::string adid = AdjustClient::GetAdid(); !adid.empty()) {
        TrackAnalytics::SetUserProperty(AttributionIdJson(adid), false);
    }
    TrackAnalytics::LogTaskEventWithPage("adjust", "content", "adjuststart", true,
                                         PropertySet().Set("tech", "1").ToJson());
}

void Adjust::AttributionChangedCallback(const AdjustAttribution& attribution) {
    const std::string adid = Text(attribution.adid);
    const std::string network = Text(attribution.network);
    const std::string campaign = Text(attribution.campaign);
    const std::string adgroup = Text(attribution.adgroup);
    const std::string creative = Text(attribution.creative);
    const std::string trackerName = Text(attribution.trackerName);
    Debug::LogError("归因回传：" + network);

    // The current time is rounded while initTime was cut down: a start at 100.9 and an answer at
    // 105.6 give 106 - 100 = 6 seconds. The number is then sent as text, "6".
    int64_t duration = static_cast<int64_t>(std::llround(LocalSecondsNow())) - initTime;
    TrackAnalytics::LogTaskEventWithPage(
        "adjust", "content", "adjustresult", true,
        PropertySet().Set("duration", std::to_string(duration)).Set("tech", "1").ToJson());

    PropertySet record;
    record.Set("adid", adid)
        .Set("network", network)
        .Set("adgroup", adgroup)
        .Set("campaign", campaign)
        .Set("creative", creative)
        .Set("clickLabel", Text(attribution.clickLabel))
        .Set("trackerName", trackerName)
        .Set("trackerToken", Text(attribution.trackerToken));
    TrackAnalytics::SetUserProperty(AttributionIdJson(adid), false);
    VNSDK::Analytics::SaveAttribution(adid);
    // Passing a local's address works because SetThinkUserOnce turns the set into JSON text before
    // it returns.
    VNSDK::Analytics::SetThinkUserOnce(&record);
    TrackAnalytics::UpdateTrackerNetwork(network, campaign, adgroup, creative);
    ReportUserSource(campaign, trackerName);
    if (IsDownloadDialogNetwork(network)) {
        ShowDownloadDialog();
    }
}

void Adjust::ReportUserSource(const std::string& campaign, const std::string& trackerName) {
    PropertySet source;
    // Without an overriding tracker, the campaign and tracker name come from the answer. With one,
    // say "abc1234", the answer's values are not used: {"USER_ONCE_SOURCE":"abc1234"} goes out as
    // a set-once property, then {"USER_SOURCE":"abc1234"} as an overwriting one, and no
    // USER_CAMPAIGN is sent.
    if (mOverwriteTracker.empty()) {
        source.Set("USER_CAMPAIGN", campaign).Set("USER_SOURCE", trackerName);
    } else {
        PropertySet once;
        once.Set("USER_ONCE_SOURCE", mOverwriteTracker);
        VNSDK::Analytics::SetThinkUserOnce(&once);
        source.Set("USER_SOURCE", mOverwriteTracker);
    }
    VNSDK::Analytics::SetThinkUser(&source);
}
