// The small shared state of a run: which screen the player is on, and where the current
// picture was opened ("home" for the catalogue, "myPic" for My works), which analytics
// events report as their "position". The start-up issue adds the device answers of the
// native SDK; until then this is plain static state.
#pragma once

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

class GameState {
  public:
    static inline currentState currentGameState = currentState::list;
    static inline std::string currentPicPostion;

    // The enumerator's name ("editor", "interstitial", ...), for logs and state dumps.
    static const char* Name(currentState state);
    // Back to the values of a fresh run (tests and the start of a scene).
    static void Reset();
    // Shows msg to the player through the SDK's app tools (its message display).
    static void Message(const std::string& msg);
};
