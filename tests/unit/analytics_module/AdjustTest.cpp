#include "AnalyticsModuleFixture.h"
#include "ads/AdsContract.h"
#include "analytics/AnalyticsModuleContract.h"
#include "platform/files/FileUtil.h"

#include <gtest/gtest.h>

using AdjustSdk::AdjustAttribution;
using AdjustSdk::AdjustClient;

namespace {
using Calls = std::vector<std::string>;

class AdjustTest : public AnalyticsModuleFixture {
  protected:
    void SetUp() override {
        AnalyticsModuleFixture::SetUp();
        // Has to come after the base SetUp, which clears MethodRegistry and would wipe this entry.
        // The lambda writes into the fixture, and the base TearDown clears the registry before the
        // fixture goes away.
        MethodRegistry::Register<AdsContract::FlagFn>(AdsContract::kAdsManagerClass,
                                                      AdsContract::kSetDownloadDialog,
                                                      [this](bool on) { downloadDialogs.push_back(on); });
    }

    void Start(const std::string& overwriteTracker = "") {
        // The token is not empty, since an empty one starts nothing.
        adjust->InitAdjustWithDeepConversion("abcdef123456", 7, 11, 22, 33, 44, true, overwriteTracker);
        // Drops the lines written by the start, so index 0 of SdkCalls() is the first call caused
        // by an attribution.
        ForgetSdkCalls();
    }

    // An attribution reported by the client, through the "Adjust" object, as on a device.
    void Report(const AdjustAttribution& record) {
        AdjustClient::DeliverAttribution(record);
        Step();
    }

    // The network is the one field the tests vary; std::nullopt stands for a record that carries
    // no network at all, which differs from an empty one.
    static AdjustAttribution Record(std::optional<std::string> network) {
        AdjustAttribution r;
        r.adid = "adid1";
        r.network = std::move(network);
        r.adgroup = "group";
        r.campaign = "camp";
        r.creative = "crea";
        r.clickLabel = "label";
        r.trackerName = "tname";
        r.trackerToken = "ttok";
        return r;
    }

    // One entry for each call to the dialog function, in order, so the size counts the calls and
    // the values show the flag passed.
    std::vector<bool> downloadDialogs;
};
} // namespace

TEST_F(AdjustTest, AttributionIsReportedStepByStep) {
    ScopedLogCapture log;
    Start();
    // The fixture's clock stood at 1000.0 during Start(), so 4.6 has passed when the record
    // arrives, and the expected duration is the text "5".
    localNow = 1004.6;
    Report(Record("vivo"));
    EXPECT_TRUE(log.Contains(LogType::Error, "归因回传：vivo"));
    // The whole list is compared, so an extra, missing or reordered call fails. Other tests pick
    // calls by index and lean on this order.
    EXPECT_EQ(
        SdkCalls(),
        (Calls{
            R"(logTaskEventWithPageAds"adjust","content","adjustresult",true,"{\"duration\":\"5\",\"tech\":\"1\"}")",
            R"(setUserProperty"{\"attribution_id\":\"adid1\"}",false)",
            R"(setAdjustNetwork"adid1")",
            R"(setThinkingDataUserOnce"{\"adid\":\"adid1\",\"network\":\"vivo\",\"adgroup\":\"group\",\"campaign\":\"camp\",\"creative\":\"crea\",\"clickLabel\":\"label\",\"trackerName\":\"tname\",\"trackerToken\":\"ttok\"}")",
            R"(updateTrackerNetwork"vivo","camp","group","crea")",
            R"(setThinkingDataUserProperty"{\"USER_CAMPAIGN\":\"camp\",\"USER_SOURCE\":\"tname\"}")",
        }));
    EXPECT_EQ(downloadDialogs, std::vector<bool>{true});
}

TEST_F(AdjustTest, AnOverwriteTrackerIsTheUserSource) {
    Start("ovr1234");
    Report(Record("Organic"));
    Calls calls = SdkCalls();
    // Guards the iterator arithmetic below, which needs at least two calls.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(Calls(calls.end() - 2, calls.end()),
              (Calls{R"(setThinkingDataUserOnce"{\"USER_ONCE_SOURCE\":\"ovr1234\"}")",
                     R"(setThinkingDataUserProperty"{\"USER_SOURCE\":\"ovr1234\"}")"}));
    // With an overwrite tracker the campaign is left out of every call, although the record
    // carries one.
    for (const std::string& call : calls) {
        EXPECT_EQ(call.find("USER_CAMPAIGN"), std::string::npos);
    }
    EXPECT_TRUE(downloadDialogs.empty());
}

TEST_F(AdjustTest, ANullNetworkIsEmptyTextEverywhere) {
    ScopedLogCapture log;
    Start();
    Report(Record(std::nullopt));
    EXPECT_TRUE(log.Contains(LogType::Error, "归因回传："));
    bool prefixAlone = false;
    for (const auto& line : log.sink().lines()) {
        // Equality with the bare prefix is needed here: a line such as the prefix followed by
        // "null" would still contain the prefix.
        prefixAlone = prefixAlone || line.text == "归因回传：";
    }
    EXPECT_TRUE(prefixAlone);
    Calls calls = SdkCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), R"(updateTrackerNetwork"","camp","group","crea")"),
              calls.end());
    // Index 3 is the setThinkingDataUserOnce call in the order fixed by the first test. The key
    // must be present with an empty value, not left out.
    EXPECT_NE(calls[3].find(R"(\"network\":\"\")"), std::string::npos);
}

TEST_F(AdjustTest, OnlyTheListedStoreNetworksOpenTheDownloadDialog) {
    Start();
    for (const char* network : {"oppo", "taptap", "华为", "小米", "应用宝", "魅族"}) {
        Report(Record(network));
    }
    EXPECT_EQ(downloadDialogs.size(), 6u);
    // Forgets the six dialogs, so that the next loop has to leave the list empty by itself.
    downloadDialogs.clear();
    // Near misses: different case, another spelling of a listed brand, an unlisted name, and "oppo
    // " with a trailing space.
    for (const char* network : {"Oppo", "VIVO", "huawei", "Organic", "oppo "}) {
        Report(Record(network));
    }
    EXPECT_TRUE(downloadDialogs.empty()) << "names are compared exactly";
}

TEST_F(AdjustTest, StartingConfiguresTheClientAndReportsTheStart) {
    ScopedLogCapture log;
    adjust->InitAdjustWithDeepConversion("", 7, 11, 22, 33, 44, true, "ovr1234");
    EXPECT_FALSE(AdjustClient::isStarted()) << "an empty token starts nothing";
    EXPECT_TRUE(SdkCalls().empty());

    // The false before the tracker selects Sandbox and Verbose; AKnownDeviceIdIsReportedAtStart
    // passes true and gets Production and Suppress.
    adjust->InitAdjustWithDeepConversion("abcdef123456", 7, 11, 22, 33, 44, false, "ovr1234");
    EXPECT_TRUE(log.Contains("初始化深度归因的Adjust"));
    EXPECT_TRUE(AdjustClient::oaidReadEnabled() && AdjustClient::imeiReadEnabled());
    const AdjustSdk::AdjustConfig* config = AdjustClient::config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->appToken, "abcdef123456");
    EXPECT_EQ(config->environment, AdjustSdk::AdjustEnvironment::Sandbox);
    EXPECT_EQ(config->logLevel, AdjustSdk::AdjustLogLevel::Verbose);
    EXPECT_EQ(config->secretId, 7);
    EXPECT_EQ(config->info4, 44);
    EXPECT_EQ(config->defaultTracker, "ovr1234");
    EXPECT_EQ(config->sceneObjectName, "Adjust");
    EXPECT_EQ(adjust->mOverwriteTracker, "ovr1234");
    // No device id is stored yet, so no setUserProperty call stands between these two.
    EXPECT_EQ(SdkCalls(),
              (Calls{R"(updateAdImpressionData)",
                     R"(logTaskEventWithPageAds"adjust","content","adjuststart",true,"{\"tech\":\"1\"}")"}));
    for (const auto& line : log.sink().lines()) {
        // None of the other arguments contains "33", so a hit can be traced to the fourth number
        // passed.
        EXPECT_EQ(line.text.find("33"), std::string::npos) << "the app secret is never logged: " << line.text;
    }
}

TEST_F(AdjustTest, AKnownDeviceIdIsReportedAtStart) {
    // The file must exist before the start, because the id is reported during it, between the two
    // usual start calls.
    FileUtil::WriteAllTextAtomic(data.path() / AdjustClient::kAdidFile, "known-adid");
    adjust->InitAdjustWithDeepConversion("abcdef123456", 7, 11, 22, 33, 44, true, "");
    EXPECT_EQ(AdjustClient::config()->environment, AdjustSdk::AdjustEnvironment::Production);
    EXPECT_EQ(AdjustClient::config()->logLevel, AdjustSdk::AdjustLogLevel::Suppress);
    EXPECT_EQ(
        SdkCalls(),
        (Calls{R"(updateAdImpressionData)", R"(setUserProperty"{\"attribution_id\":\"known-adid\"}",false)",
               R"(logTaskEventWithPageAds"adjust","content","adjuststart",true,"{\"tech\":\"1\"}")"}));
}

TEST_F(AdjustTest, TheStartupEntryRunsOnTheAdjustComponent) {
    using namespace AnalyticsModuleContract;
    // Looks the function up by class and method name, as a caller without access to the component
    // would, and so also checks that the module registered it under this signature.
    auto init = MethodRegistry::Find<InitAdjustFn>(kAdjustClass, kInitAdjustWithDeepConversion);
    ASSERT_TRUE(init);
    init("abcdef123456", 7, 11, 22, 33, 44, true, "");
    EXPECT_TRUE(AdjustClient::isStarted());
}

TEST_F(AdjustTest, AFirstAttributionGivesTheDeviceAnIdThatIsKept) {
    Start();
    EXPECT_EQ(AdjustClient::GetAdid(), "");
    AdjustAttribution record = Record("Organic");
    // Without an id in the record the client has to supply one. It must be the same in three
    // places: GetAdid(), the stored file and the reported user property.
    record.adid.reset();
    Report(record);
    std::string adid = AdjustClient::GetAdid();
    EXPECT_EQ(adid.size(), 32u);
    EXPECT_EQ(FileUtil::ReadAllText(data.path() / AdjustClient::kAdidFile), adid);
    // Index 1 is the setUserProperty call that carries attribution_id.
    EXPECT_NE(SdkCalls()[1].find(adid), std::string::npos);
}
