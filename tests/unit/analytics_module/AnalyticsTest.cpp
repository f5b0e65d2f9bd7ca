/*
 * Checks how the Analytics and TrackAnalytics wrappers turn game calls into SDK calls. Each test
 * calls the static functions, directly or through MethodRegistry, and compares the complete list
 * from SdkCalls(), so a call that should have been skipped shows up as an extra line. SdkCalls()
 * drops the Java class name, which means that calls to different SDK objects can look alike here.
 * The last tests cover the wrappers with the SDK uninstalled and the log line written before an
 * upload.
 */
#include "analytics/module/Analytics.h"
#include "AnalyticsModuleFixture.h"
#include "analytics/AnalyticsContract.h"
#include "analytics/PropertySet.h"
#include "analytics/module/TrackAnalytics.h"

#include <gtest/gtest.h>

using TrackBridge::TrackAnalytics;
using VNSDK::Analytics;

namespace {
using Calls = std::vector<std::string>;
class AnalyticsTest : public AnalyticsModuleFixture {};
} // namespace

TEST_F(AnalyticsTest, EmptyNamesAndNullSetsAreSkipped) {
    PropertySet set;
    // The set is filled, so the first call below can be skipped for its empty name alone.
    set.Set("id", 3);
    Analytics::SetThinkTrackEvent("", &set);
    Analytics::SetThinkTimeTrackEvent("");
    Analytics::SetThinkVistorID("");
    Analytics::SetThinkLoginID("");
    Analytics::UnsetThinkProperties("");
    Analytics::SetThinkSuperProperties(nullptr);
    Analytics::SetThinkUser(nullptr);
    Analytics::SetThinkUserOnce(nullptr);
    Analytics::SetThinkUserAdd(nullptr);
    Analytics::LogAdjustEvent("");
    Analytics::LogAdjustRevenueEvent("", 1.0, "CNY");
    Analytics::LogReYunEvent("");
    // Both arguments are valid here, yet nothing is recorded: a Firebase event does not reach this
    // SDK.
    Analytics::LogFirebaseEvent("e", &set);
    EXPECT_TRUE(SdkCalls().empty());

    // A null set is accepted for an event and sent as the text "null", whereas the user and super
    // property functions above skip the call when given null.
    Analytics::SetThinkTrackEvent("first_open", nullptr);
    Analytics::SetThinkTrackEvent("choose_template", &set);
    Analytics::SetThinkUser(&set);
    Analytics::SetThinkUserOnce(&set);
    Analytics::SetThinkUserAdd(&set);
    Analytics::SetThinkSuperProperties(&set);
    Analytics::LogAdjustEvent("abc123");
    // The arguments change places on the way: id, amount, currency and payment type go in, and id,
    // payment type, currency and amount come out.
    Analytics::LogReYunRevenueEvent("t-1", 6.0, "CNY", "wechat");
    EXPECT_EQ(SdkCalls(), (Calls{
                              R"(logThinkingDataEvent"first_open","null")",
                              R"(logThinkingDataEvent"choose_template","{\"id\":3}")",
                              R"(setThinkingDataUserProperty"{\"id\":3}")",
                              R"(setThinkingDataUserOnce"{\"id\":3}")",
                              R"(setThinkingDataUserAdd"{\"id\":3}")",
                              R"(setThinkingDataUserSuperProperty"{\"id\":3}")",
                              R"(logAdjustEvent"abc123")",
                              R"(logReYunRevenue"t-1","wechat","CNY",6.0)",
                          }));
}

TEST_F(AnalyticsTest, TheTgaEventContractReachesTheSdk) {
    using namespace AnalyticsContract;
    // The lookup needs the class name, the method name and the function type from the contract to
    // agree with what the module registered.
    auto track = MethodRegistry::Find<SetThinkTrackEventFn>(kClassName, kSetThinkTrackEvent);
    auto once = MethodRegistry::Find<UserPropertiesFn>(kClassName, kSetThinkUserOnce);
    ASSERT_TRUE(track && once);
    PropertySet memory;
    // A value set as a string keeps its quotes in the JSON, so "4096" stays text, while the number
    // 3 in the test above is written bare.
    memory.Set("memory_size", "4096");
    track("start_home", nullptr);
    once(&memory);
    EXPECT_EQ(SdkCalls(), (Calls{R"(logThinkingDataEvent"start_home","null")",
                                 R"(setThinkingDataUserOnce"{\"memory_size\":\"4096\"}")"}));
}

TEST_F(AnalyticsTest, StartsWithTheApplicationContext) {
    // Both starts end in a method called initThinkingData and differ in their arguments: context
    // and id here, and context, name, id and address for the tracking variant. The context is
    // recorded as an object holding its Java class name.
    Analytics::InitShuShuSDK("0123456789abcdef0123456789abcdef");
    TrackAnalytics::InitTrackAnalytics("fennick", "0123456789abcdef0123456789abcdef",
                                       "https://track.example.invalid");
    EXPECT_EQ(
        SdkCalls(),
        (Calls{
            R"(initThinkingData{"object":"android.app.Application"},"0123456789abcdef0123456789abcdef")",
            R"(initThinkingData{"object":"android.app.Application"},"fennick","0123456789abcdef0123456789abcdef","https://track.example.invalid")"}));
}

TEST_F(AnalyticsTest, TrackingListsAreSentAsJsonArraysAndEmptyListsAsEmptyText) {
    // An empty list and a null pointer give the same result, an empty string and not "[]".
    TrackBridge::TrackArgs empty;
    TrackBridge::TrackArgs two = {1, "a"};
    TrackAnalytics::LogClickEventWithPage("home", "grid", "tap", &empty);
    TrackAnalytics::LogShowEventWithPage("home", "grid", "show", nullptr);
    TrackAnalytics::LogPageViewBeginEventWithPage("home", &two);
    // The two task functions map to SDK names that are easy to mix up: the New variant takes a
    // list and goes to logTaskEventWithPage, while the plain one takes ready JSON text and goes to
    // logTaskEventWithPageAds.
    TrackAnalytics::LogTaskEventWithPageNew("adjust", "content", "x", false, &two);
    TrackAnalytics::LogTaskEventWithPage("adjust", "content", "y", true, "{\"tech\":\"1\"}");
    TrackAnalytics::IncreaseInterstitialShowCount();
    TrackAnalytics::IncreaseRewardShowCount();
    // Leaves no line in the expected list, and neither does GetDeviceId below, which answers an
    // empty string. A change that makes either of them reach the SDK fails the comparison.
    TrackAnalytics::InterspageShowCount();
    EXPECT_EQ(TrackAnalytics::GetDeviceId(), "");
    EXPECT_EQ(SdkCalls(), (Calls{
                              R"(logClickEventWithPage"home","grid","tap","")",
                              R"(logShowEventWithPage"home","grid","show","")",
                              R"(logPageViewBeginEventWithPage"home","[1,\"a\"]")",
                              R"(logTaskEventWithPage"adjust","content","x",false,"[1,\"a\"]")",
                              R"(logTaskEventWithPageAds"adjust","content","y",true,"{\"tech\":\"1\"}")",
                              R"(increaseInterstitialShowCount)",
                              R"(IncreaseRewardShowCount)",
                          }));
}

TEST_F(AnalyticsTest, WithoutTheSdkObjectsEveryOperationIsSilent) {
    // From here on the class lookups find nothing, so the wrappers work with null handles. The
    // data folder is new for this test, which lets the missing file below prove that not a single
    // call was recorded.
    DesktopSdk::Instance().Uninstall();
    ScopedLogCapture log;
    PropertySet set;
    set.Set("a", 1);
    Analytics::InitShuShuSDK("id");
    Analytics::SetThinkTrackEvent("e", &set);
    Analytics::SetThinkUser(&set);
    Analytics::SaveAttribution("adid");
    Analytics::UploadAdjustUserDataToServer("Adjust", "OnUpload");
    // A query has to give its default, an empty string, when there is no SDK to answer it.
    EXPECT_EQ(Analytics::getThinkDataDistinctId(), "");
    TrackAnalytics::InitTrackAnalytics("fennick", "id", "https://x.invalid");
    TrackAnalytics::SetUserProperty("{}", true);
    TrackAnalytics::UpdateTrackerNetwork("n", "c", "g", "r");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "analytics.jsonl"));
    // The upload normally logs this line first; without the SDK the log line is dropped together
    // with the call.
    EXPECT_FALSE(log.Contains("上传Adjust用户信息到服务端:"));
    // Calls on null handles must stay quiet and not be reported as missing methods.
    EXPECT_FALSE(log.Contains(LogType::Error, "NoSuchMethodError"));
}

TEST_F(AnalyticsTest, UploadOfAdjustUserDataIsLoggedAndForwarded) {
    ScopedLogCapture log;
    Analytics::UploadAdjustUserDataToServer("Adjust", "OnUpload");
    EXPECT_TRUE(log.Contains(LogType::Log, "上传Adjust用户信息到服务端:"));
    // Both names are forwarded unchanged and in the same order, presumably enough for the SDK to
    // address its answer.
    EXPECT_EQ(SdkCalls(), Calls{R"(uploadAdjustUserDataToServer"Adjust","OnUpload")"});
}
