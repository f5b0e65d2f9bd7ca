// The desktop program: sets up the data folder, log, stored settings, renderer and
// scenes, then runs the frame loop in a window (real clock) or headless (virtual clock,
// software renderer, driven by a script). Quitting (the window closed, SIGTERM or SIGINT,
// the end of a script) is one orderly path: the game saves what is open, then the stored
// settings are written.
#pragma once

#include "app/ProgramOptions.h"
#include "app/ScriptHost.h"

#include <memory>
#include <vector>

class CaptureLogSink;
class Clock;
class SdlEventPump;
class VirtualClock;
struct TouchEvent;
struct SDL_Window;

class Program : public ScriptHost {
  public:
    explicit Program(ProgramOptions options);
    ~Program() override;

    // Returns the process exit code.
    int Run();

    // ScriptHost
    void RunFrames(int frames) override;
    void TouchDown(int finger, Vector2 topLeftPosition) override;
    void TouchMove(int finger, Vector2 topLeftPosition) override;
    void TouchUp(int finger, Vector2 topLeftPosition) override;
    void Scroll(Vector2 topLeftPosition, float delta) override;
    void Key(const std::string& name) override;
    void Text(const std::string& utf8) override;
    bool Screenshot(const std::string& path) override;
    bool DumpPrefs(const std::string& path) override;
    bool DumpUi(const std::string& path) override;
    bool DumpState(const std::string& path) override;
    bool FindObjectCentre(const std::string& path, Vector2& centre) override;
    bool LogContains(const std::string& text) override;
    // Whether the program was asked to quit; headless this reads SDL's quit event (a signal).
    bool QuitRequested() override;

  private:
    bool Init();
    void Shutdown();
    int RunWindow();
    int RunHeadless();
    void Frame();
    void Pause(bool paused);
    Vector2 ToEngine(Vector2 topLeft) const;
    bool StartSdk();
    bool RouteTouchToSdk(const TouchEvent& e);

    ProgramOptions options_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    std::unique_ptr<SdlEventPump> pump_;
    std::shared_ptr<CaptureLogSink> scriptLog_;
    SDL_Window* window_ = nullptr;
    bool sdlStarted_ = false;
    // Fingers whose touches went to the SDK's overlay, not to the game.
    std::vector<int> sdkFingers_;
};
