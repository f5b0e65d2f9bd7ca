/*
 * Passes requests to the SDK's Java object and turns the texts it sends back into analytics user
 * properties. Awake registers a handler for each message name; Start fetches the Java object and
 * hooks GetOaid to the ad bridge's start event, and OnDestroy unhooks it. The outgoing calls go
 * through the object that Start fetches, so they belong after Start.
 */
#include "startup/GameState.h"

#include "ads/AdsContract.h"
#include "analytics/PropertySet.h"
#include "analytics/TGAEvent.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"

namespace {

// Uses the set-once call, for facts about the device. Build and version go through the updating
// call instead, since an app update changes them.
void SetOnce(const std::string& property, const std::string& value) {
    PropertySet set;
    set.Set(property, value);
    TGAEvent::TrackSetUserOneceProperty(set);
}

// The ad bridge's event for a started SDK; null without the ad module.
Action<>* InitAdsSucceed() {
    auto getEvent =
        MethodRegistry::Find<AdsContract::GetEventFn>(AdsContract::kAdsManagerClass, AdsContract::kGetEvent);
    return getEvent ? getEvent("onInitAdsSucceed") : nullptr;
}

} // namespace

const char* GameState::Name(currentState state) {
    switch (state) {
    case currentState::list:
        return "list";
    case currentState::artwork:
        return "artwork";
    case currentState::editor:
        return "editor";
    case currentState::unlock_template:
        return "unlock_template";
    case currentState::unlock_template_reward:
        return "unlock_template_reward";
    case currentState::interstitial:
        return "interstitial";
    case currentState::reward:
        return "reward";
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which then reads as
    // "list".
    return "list";
}

// Both fields are static and outlive the component. Start puts only the screen back to list; the
// picture's position stays until this clears it or other code sets it.
void GameState::Reset() {
    currentGameState = currentState::list;
    currentPicPostion.clear();
}

void GameState::Awake() {
    // The strings are the names a message must carry to reach its handler, so they must stay as
    // they are even if the C++ methods are renamed.
    RegisterMessageHandler("GetTotalMemory", [this](const std::string& text) { GetTotalMemory(text); });
    RegisterMessageHandler("GetBuildNum", [this](const std::string& text) { GetBuildNum(text); });
    RegisterMessageHandler("GetVersionCode", [this](const std::string& text) { GetVersionCode(text); });
    RegisterMessageHandler("OaidValue", [this](const std::string& text) { OaidValue(text); });
    RegisterMessageHandler("GetImei", [this](const std::string& text) { GetImei(text); });
}

void GameState::Start() {
    currentGameState = currentState::list;
    AndroidAppTools = AndroidJavaClass(kApplicationToolsClass).CallStatic<AndroidJavaObject>("getInstance");
    // The event is looked up once, here: if the ad bridge registers after this Start, GetOaid is
    // not hooked to it.
    if (Action<>* ready = InitAdsSucceed()) {
        ready->Add(this, &GameState::GetOaid);
    }
}

void GameState::OnDestroy() {
    // Without the removal the event would keep a handler bound to a destroyed object.
    if (Action<>* ready = InitAdsSucceed()) {
        ready->Remove(this, &GameState::GetOaid);
    }
}

// Only sends the request; the identifier comes back as an "OaidValue" message.
void GameState::GetOaid() {
    AndroidAppTools.Call("getOaid");
}

void GameState::StartAppShop() {
    AndroidAppTools.Call("startAppShop");
}

void GameState::Message(const std::string& msg) {
    AndroidAppTools.Call("Message", msg);
}

void GameState::GetTotalMemory(const std::string& memorySize) {
    Debug::Log("Device total memory size is : " + memorySize);
    SetOnce("memory_size", memorySize);
}

void GameState::GetBuildNum(const std::string& buildCode) {
    Debug::Log("Current Application buildCode is : " + buildCode);
    TGAEvent::TrackUserUpdateProperty("build", buildCode);
}

void GameState::GetVersionCode(const std::string& versionCode) {
    Debug::Log("Current Application versionCode is : " + versionCode);
    TGAEvent::TrackUserUpdateProperty("version", versionCode);
}

void GameState::OaidValue(const std::string& oaid) {
    Debug::Log("Device oaid is : " + oaid);
    SetOnce("oaid", oaid);
}

void GameState::GetImei(const std::string& imei) {
    Debug::Log("Device imei is : " + imei);
    SetOnce("imei", imei);
}
