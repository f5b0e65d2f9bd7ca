// A recording stand-in for the SDK classes the ad module reaches: every call is kept as
// "method(arg, ...)" and answered from the public fields.
#pragma once

#include "platform/android/AndroidClassDefinition.h"
#include "platform/android/AndroidInstance.h"
#include "platform/android/AndroidPlayer.h"
#include "platform/android/AndroidRuntime.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The registered callbacks keep a raw pointer to this object, so it must stay at its address until
// AndroidRuntime is cleared. The fixture does so in TearDown, before its members are destroyed.
class FakeAdsSdk {
  public:
    using K = AndroidKind;

    // Read when the SDK is asked, not when it is installed, so a test can change these fields at
    // any time.
    bool hasInterstitial = true;
    bool hasRewardVideo = true;
    AndroidValue channelName = AndroidValue("Vivo");
    std::vector<std::string> calls;

    // Registers the classes under the names the ad module looks up. Call it before code that
    // resolves them; the fixture does so before it creates the bridge.
    void Install() {
        auto context = std::make_shared<AndroidInstance>("android.app.Application");
        auto activity = std::make_shared<AndroidInstance>("android.app.Activity");
        // The context is captured by value, so the shared pointer keeps it alive for as long as
        // the activity. This lookup is not recorded and never shows up in calls.
        activity->methods().Add(AndroidPlayer::kApplicationContextMethod, {},
                                [context](const AndroidArgs&) { return AndroidValue(context); });
        auto player = std::make_shared<AndroidClassDefinition>(AndroidPlayer::kClassName);
        player->AddStaticField(AndroidPlayer::kCurrentActivityField,
                               [activity] { return AndroidValue(activity); });
        AndroidRuntime::Register(player);

        // One object is created here and handed out by each instance() call, as with a singleton.
        // The kinds listed below are the parameter types of each method.
        auto ads = std::make_shared<AndroidInstance>("com.vornic.ads.AdsManager");
        Record(*ads, "initAds", {K::Object});
        Record(*ads, "loadSplash", {K::Object, K::Bool});
        Record(*ads, "showSplash", {K::Object});
        Record(*ads, "showBanner", {K::Object, K::Bool});
        Record(*ads, "hideBanner", {});
        // The lambda captures this rather than the flag's value, which is what makes later changes
        // visible.
        Record(*ads, "hasInterstitial", {K::Object}, [this] { return AndroidValue(hasInterstitial); });
        Record(*ads, "showInterstitial", {K::Object, K::String});
        Record(*ads, "hasRewardVideo", {K::Object}, [this] { return AndroidValue(hasRewardVideo); });
        Record(*ads, "showRewardVideo", {K::Object, K::String});
        Record(*ads, "showAppDialog", {K::Bool});
        auto adsClass = std::make_shared<AndroidClassDefinition>("com.vornic.ads.AdsManager");
        adsClass->AddStaticMethod("instance", {}, [ads](const AndroidArgs&) { return AndroidValue(ads); });
        AndroidRuntime::Register(adsClass);

        auto toolsObject = std::make_shared<AndroidInstance>("com.vornic.ads.ApplicationTools");
        auto tools = std::make_shared<AndroidClassDefinition>("com.vornic.ads.ApplicationTools");
        tools->AddStaticMethod("getInstance", {},
                               [toolsObject](const AndroidArgs&) { return AndroidValue(toolsObject); });
        AndroidRuntime::Register(tools);

        auto playerActivity = std::make_shared<AndroidClassDefinition>("com.vornic.qarn.PlayerActivity");
        // Unlike the ads object, a new one is built for each construction. All of them write to
        // the same calls list, so a test need not care which one was used.
        playerActivity->AddConstructor({}, [this](const AndroidArgs&) {
            auto o = std::make_shared<AndroidInstance>("com.vornic.qarn.PlayerActivity");
            Record(*o, "initBugly", {});
            Record(*o, "saveToAlbum", {K::String, K::String, K::Object, K::String, K::Int});
            Record(*o, "SaveToGallery", {K::String, K::String, K::Object, K::String, K::String});
            Record(*o, "ShareGallery", {K::String, K::String, K::Object, K::String, K::String});
            return o;
        });
        AndroidRuntime::Register(playerActivity);

        auto utils = std::make_shared<AndroidClassDefinition>("com.vornic.tools.CommonUtils");
        // Static methods belong to the class, while Record works on an instance, so they call Note
        // themselves.
        utils->AddStaticMethod("getChannelName", {K::Object, K::String}, [this](const AndroidArgs& a) {
            Note("getChannelName", a);
            return channelName;
        });
        utils->AddStaticMethod("shareNative", {K::String, K::String, K::Object, K::String, K::String},
                               [this](const AndroidArgs& a) {
                                   Note("shareNative", a);
                                   return AndroidValue();
                               });
        AndroidRuntime::Register(utils);
    }

    // Counts by method name whatever the arguments. The added "(" makes the name match in full:
    // "showBanner" finds "showBanner(android.app.Activity, false)", but "show" finds nothing.
    size_t Count(const std::string& method) const {
        return static_cast<size_t>(std::count_if(
            calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(method + "(", 0) == 0; }));
    }
    // Needs the complete text including arguments, for example "initBugly()" for a call without
    // any.
    bool Called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

  private:
    // Builds the text tests compare with: objects appear by class name and strings in quotes, so a
    // banner call reads showBanner(android.app.Activity, false). The separator is left out before
    // the first argument.
    void Note(const std::string& method, const AndroidArgs& args) {
        std::string text = method + "(";
        for (size_t i = 0; i < args.size(); ++i) {
            text += (i ? ", " : "") + args[i].Describe();
        }
        calls.push_back(text + ")");
    }

    // Adds a method that notes the call first and then answers. Without an answer function it
    // returns an empty value, which suits the methods whose result no one sets. The answer is
    // copied into the callback, so temporaries may be passed.
    void Record(AndroidInstance& o, const std::string& method, std::vector<AndroidKind> kinds,
                std::function<AndroidValue()> answer = nullptr) {
        o.methods().Add(method, std::move(kinds), [this, method, answer](const AndroidArgs& a) {
            Note(method, a);
            return answer ? answer() : AndroidValue();
        });
    }
};
