// The small shared state of a run: which screen the player is on, and where the current
// picture was opened ("home" for the catalogue, "myPic" for My works), which analytics
// events report as their "position". The state is static, so it reads the same with or
// without the component.
//
// The component, on the object "GameState" of the splash and main scenes, holds the SDK's application
// tools: it asks for the device's OAID once the ad SDK is ready, opens the store page and
// shows texts for other screens, and receives the device information the SDK sends to
// the object by name, reporting each as a user property.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/android/AndroidJavaObject.h"

#include <string>

enum class currentState {
    list = 0,
    artwork = 1,
    editor = 2,
    unlock_template = 3,
    unlock_template_reward = 4,
    interstitial = 5,
    reward = 6,
};

class GameState : public VelSingleMono<GameState> {
  public:
    static constexpr const char* kApplicationToolsClass = "com.vornic.ads.ApplicationTools";

    static inline currentState currentGameState = currentState::list;
    static inline std::string currentPicPostion;

    AndroidJavaObject AndroidAppTools;

    // The enumerator's name ("editor", "interstitial", ...), for logs and state dumps.
    static const char* Name(currentState state);
    // Back to the values of a fresh run (tests and the start of a scene).
    static void Reset();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GetOaid();
    // Opens the application's store page (the rating prompt).
    void StartAppShop();
    // Shows a text to the player through the SDK (the contact panel).
    void Message(const std::string& msg);

    // Receivers of the SDK's device information.
    void GetTotalMemory(const std::string& memorySize);
    void GetBuildNum(const std::string& buildCode);
    void GetVersionCode(const std::string& versionCode);
    void OaidValue(const std::string& oaid);
    void GetImei(const std::string& imei);
};
