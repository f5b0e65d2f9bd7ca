// The main scene's loading screen after the splash: a progress bar and a greeting that
// fades in over three seconds. It stays up for the whole fade, then until the home grid
// has bound its first cell and the player's A/B group is known; then it offers the first
// tutorial step to a player who has not done the tutorials, and removes itself.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class MenuPanels;
class Slider;
class Text;

class StartLoadUI : public VelSingleMono<StartLoadUI> {
  public:
    static constexpr float kStartProgress = 0.12f;
    static constexpr float kFadeSeconds = 3.0f;
    // The menu's panel switches; set by the scene's builder (none: nothing to switch).
    MenuPanels* menuPanels = nullptr;

    Ref<Slider> slider;
    Ref<Text> helloText;

    void Start() override;

    void TextEffec();
    void NextLoad();
    Routine EnterMain();
    Routine EnterNextScene();
};
