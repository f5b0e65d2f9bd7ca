#include "startup/GameState.h"

#include "platform/android/AndroidJavaClass.h"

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
    return "list";
}

void GameState::Reset() {
    currentGameState = currentState::list;
    currentPicPostion.clear();
}

void GameState::Message(const std::string& msg) {
    AndroidJavaClass("com.vornic.ads.ApplicationTools")
        .CallStatic<AndroidJavaObject>("getInstance")
        .Call("Message", msg);
}
