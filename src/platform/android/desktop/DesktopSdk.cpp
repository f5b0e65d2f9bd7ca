#include "platform/android/desktop/DesktopSdk.h"

#include "platform/adjust/AdjustClient.h"
#include "platform/android/AndroidPlayer.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/core/Engine.h"
#include "platform/core/NativeMessages.h"
#include "platform/core/Time.h"

#include <array>

namespace {
constexpr const char* kNoAttribution = "none";

// The names Uninstall removes. A class newly registered by one of the parts has to be added here
// too, or it stays registered after Uninstall.
const std::array<const char*, 8>& SdkClasses() {
    static const std::array<const char*, 8> classes = {
        AndroidPlayer::kClassName,
        DesktopPlayerHost::kPlayerActivityClass,
        DesktopAdNetwork::kClassName,
        DesktopDeviceTools::kApplicationToolsClass,
        DesktopDeviceTools::kCommonUtilsClass,
        "com.vornic.analytics.Analytics",
        "com.vornic.analytics.AdjustAdImpressionData",
        "com.vornic.analytics.thinking.ThinkingManager",
    };
    return classes;
}
} // namespace

DesktopSdk& DesktopSdk::Instance() {
    static DesktopSdk sdk;
    return sdk;
}

// The painter and the analytics log are given references to overlay_ and settings_, and the other
// parts to this object, so the members must stay declared in an order that builds the referenced
// ones first.
DesktopSdk::DesktopSdk()
    : painter_(overlay_), analytics_(settings_), host_(*this), adNetwork_(*this), deviceTools_(*this, host_) {
}

void DesktopSdk::Install() {
    // Without this a second Install would leave the earlier hook in place, and RunFrame would run
    // twice a frame.
    if (installed()) {
        Uninstall();
    }
    scheduler_.Clear();
    overlay_.Clear();
    adNetwork_.Reset();
    host_.RegisterClasses();
    adNetwork_.RegisterClasses();
    deviceTools_.RegisterClasses();
    analytics_.RegisterClasses();
    ApplyAttributionSetting();
    painter_.Attach();
    frameHook_ = Engine::Instance().AddFrameHook(FramePhase::Input, [this] { RunFrame(); });
}

void DesktopSdk::Uninstall() {
    for (const char* className : SdkClasses()) {
        AndroidRuntime::Unregister(className);
    }
    Engine::Instance().RemoveFrameHook(frameHook_);
    // Zero is what installed() takes as "not installed".
    frameHook_ = 0;
    painter_.Detach();
    scheduler_.Clear();
    overlay_.Clear();
}

bool DesktopSdk::Configure(const std::string& key, const std::string& value) {
    bool applied = settings_.Apply(key, value);
    // The attribution is also handed to AdjustClient, so storing it in settings_ is not enough.
    if (applied && key == "attribution") {
        ApplyAttributionSetting();
    }
    return applied;
}

void DesktopSdk::ResetSettings() {
    settings_ = DesktopSdkSettings{};
    ApplyAttributionSetting();
}

// With "Organic" the record carries that word as both network and tracker name; with "none"
// AdjustClient is given no record at all.
void DesktopSdk::ApplyAttributionSetting() const {
    if (settings_.attribution == kNoAttribution) {
        AdjustSdk::AdjustClient::SetAttributionOnStart(std::nullopt);
        return;
    }
    AdjustSdk::AdjustAttribution record;
    record.network = settings_.attribution;
    record.trackerName = settings_.attribution;
    AdjustSdk::AdjustClient::SetAttributionOnStart(record);
}

bool DesktopSdk::HandleTap(float x, float y) {
    return overlay_.HandleTap(Vector2(x, y), Now());
}

std::optional<Rect> DesktopSdk::CloseButtonRect() const {
    return overlay_.closeButtonRect(Now());
}

double DesktopSdk::Now() const {
    return Time::realtimeSinceStartupAsDouble();
}

void DesktopSdk::After(double seconds, std::function<void()> work) {
    scheduler_.After(Now(), seconds, std::move(work));
}

void DesktopSdk::Answer(const std::string& objectName, const std::string& method,
                        const std::string& text) const {
    SendMessage(objectName, method, text);
}

void DesktopSdk::SendDeviceInformation() {
    // The settings are read when the work runs, not when it is scheduled, so a Configure call
    // within the 0.1 seconds between still changes the answers.
    After(kDeviceAnswerSeconds, [this] {
        const std::string& receiver = settings_.stateObject;
        Answer(receiver, "GetTotalMemory", settings_.memory);
        Answer(receiver, "GetBuildNum", settings_.buildNumber);
        Answer(receiver, "GetVersionCode", settings_.versionCode);
        Answer(receiver, "GetImei", settings_.imei);
    });
}

void DesktopSdk::RunFrame() {
    double now = Now();
    // Work goes first and shares one time with the overlay, so whatever it changes there is seen
    // by Update in the same frame.
    scheduler_.RunDue(now);
    overlay_.Update(now);
}
