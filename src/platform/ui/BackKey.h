// The phone's back key: Escape on the desktop, the system back button on Android (SDL's
// "AC Back"). One BackKey component in a scene hands each press to the listeners from the
// top of the drawing order down (the sorting order of the canvas above the listener's
// object; the lowest for an object on no canvas; among equals, the one that listened
// last) until one takes it. Listeners stay registered while their owner lives. Only the
// first live BackKey hands presses on.
#pragma once

#include "platform/core/Component.h"

#include <string>

class BackKeyListener;

class BackKey : public Component {
  public:
    static constexpr const char* kDesktopKey = "escape";
    static constexpr const char* kAndroidKey = "ac back";

    // `owner` decides the listener's place in the drawing order and its lifetime; listening
    // again moves the listener above its equals.
    static void Listen(BackKeyListener& listener, Component& owner);
    static void StopListening(const BackKeyListener& listener);
    // Whether the back key went down this frame.
    static bool WentDown();
    // Hands one press to the listeners; true when one took it.
    static bool Dispatch();

    void Awake() override;
    void Update() override;
};
