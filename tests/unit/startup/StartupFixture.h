// The player data fixture plus a stand-in ad bridge and SDK device tools reached by name
// (as the ad module registers them), a recording of the SDK starts, and a registered main
// scene to load in the background.
#pragma once

#include "ads/AdsContract.h"
#include "analytics/AnalyticsModuleContract.h"
#include "platform/core/Action.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/SceneManager.h"
#include "unit/data/DataFixture.h"

#include <map>
#include <string>
#include <vector>

class StartupFixture : public DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        using namespace AdsContract;
        // Asking for an event creates it on first use. The returned pointer stays valid while more
        // are added, because std::map does not move its nodes; clearing the map ends it.
        MethodRegistry::Register<GetEventFn>(kAdsManagerClass, kGetEvent,
                                             [this](const std::string& name) { return &events[name]; });
        MethodRegistry::Register<CommandFn>(kAdsManagerClass, kInit, [this] { calls.push_back("Ads.Init"); });
        MethodRegistry::Register<CommandFn>(kAdsManagerClass, kShowSplash,
                                            [this] { calls.push_back("Ads.ShowSplash"); });
        MethodRegistry::Register<FlagFn>(kAdsManagerClass, kLoadSplash, [this](bool isTop) {
            calls.push_back(std::string("Ads.LoadSplash(") + (isTop ? "true" : "false") + ")");
        });
        // The channel is read at call time, so a test may change it after SetUp.
        MethodRegistry::Register<GetChannelNameFn>(kCommonUtilsClass, kGetChannelName,
                                                   [this](const std::string&) { return channel; });
        using namespace AnalyticsModuleContract;
        MethodRegistry::Register<InitTrackAnalyticsFn>(
            kTrackAnalyticsClass, kInitTrackAnalytics,
            [this](const std::string& name, const std::string&, const std::string&) {
                calls.push_back("Track.Init(" + name + ")");
            });
        MethodRegistry::Register<InitAdjustFn>(kAdjustClass, kInitAdjustWithDeepConversion,
                                               [this](const std::string&, int64_t, int64_t, int64_t, int64_t,
                                                      int64_t, bool production, const std::string& tracker) {
                                                   // Only the tracker and the production flag are
                                                   // recorded, for example "Adjust.Init(thuawei,
                                                   // production)"; without production the text ends
                                                   // after the tracker.
                                                   calls.push_back("Adjust.Init(" + tracker +
                                                                   (production ? ", production)" : ")"));
                                               });
        SceneManager::RegisterScene("MainScene", [this](Scene&) { ++mainSceneBuilds; });
    }

    void TearDown() override {
        // The registered lambdas capture this fixture, so they must leave the registry before it
        // is destroyed.
        for (const std::string& owner :
             {AdsContract::kAdsManagerClass, AdsContract::kCommonUtilsClass,
              AnalyticsModuleContract::kTrackAnalyticsClass, AnalyticsModuleContract::kAdjustClass}) {
            MethodRegistry::Unregister(owner);
        }
        DataFixture::TearDown();
    }

    std::map<std::string, Action<>> events;
    std::vector<std::string> calls;
    std::string channel = "Huawei";
    int mainSceneBuilds = 0;
};
