// Turns SDL events into the engine's input queue and application events. On the
// desktop the left mouse button is finger 0 (click taps, drag pans), the wheel scrolls at
// the cursor (the gestures turn it into a pinch) and a right-button drag is a two-finger
// pan; real touch events become fingers of their own.
#pragma once

#include <functional>

union SDL_Event;

class SdlEventPump {
  public:
    struct Result {
        bool quit = false;
        bool paused = false;
        bool resumed = false;
        bool exposed = false; // the window must be drawn again
    };

    // windowSize gives the window's size in pixels (touch coordinates are normalised).
    explicit SdlEventPump(std::function<void(int& w, int& h)> windowSize)
        : windowSize_(std::move(windowSize)) {}

    // Polls every pending SDL event.
    Result Poll(double now);
    void Handle(const SDL_Event& e, double now, Result& result);

    // Fingers used for the right-button two-finger pan, half this many pixels apart.
    static constexpr int kEmulatedFingerA = 100;
    static constexpr int kEmulatedFingerB = 101;
    static constexpr float kEmulatedSpread = 80.0f;

  private:
    float FlipY(float y) const;
    void EmitPair(float x, float y, int phase, double now);

    std::function<void(int& w, int& h)> windowSize_;
    bool leftDown_ = false;
    bool rightDown_ = false;
};
