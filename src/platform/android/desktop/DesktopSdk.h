// A stand-in for the maker's Android SDK on the desktop: it registers every class and
// method the game reaches through the Android bridge and behaves, from the game's side,
// like the real one: ads that load and show over the game, a banner strip, toasts, saving
// and sharing into folders of the data folder, analytics calls written to a JSON-lines
// file, device information and an attribution answer. Its behaviour is set by Configure
// (`fennick --sdk KEY=VALUE`, see DesktopSdkSettings). One per process; main thread only.
//
// The program calls Install() after each Engine::Reset (it adds a frame hook), and routes
// taps to HandleTap first: while an ad is up the ad takes every tap.
#pragma once

#include "platform/android/desktop/DesktopAdNetwork.h"
#include "platform/android/desktop/DesktopAdOverlay.h"
#include "platform/android/desktop/DesktopAnalyticsLog.h"
#include "platform/android/desktop/DesktopDeviceTools.h"
#include "platform/android/desktop/DesktopOverlayPainter.h"
#include "platform/android/desktop/DesktopPlayerHost.h"
#include "platform/android/desktop/DesktopScheduler.h"
#include "platform/android/desktop/DesktopSdkSettings.h"
#include "platform/core/Rect.h"

#include <functional>
#include <optional>
#include <string>

class DesktopSdk {
  public:
    // Delay of the device-information answers.
    static constexpr double kDeviceAnswerSeconds = 0.1;

    static DesktopSdk& Instance();

    // Registers the SDK's classes and its frame work, as a fresh process: nothing loaded,
    // nothing shown. Settings stay as configured.
    void Install();
    // Removes the classes: the game then runs without an SDK.
    void Uninstall();
    bool installed() const { return frameHook_ != 0; }

    // One setting (see DesktopSdkSettings). False, after a warning, when unknown.
    bool Configure(const std::string& key, const std::string& value);
    // Back to the default settings.
    void ResetSettings();
    const DesktopSdkSettings& settings() const { return settings_; }

    // A tap at (x, y) in screen pixels, origin bottom-left: true when the SDK's overlay
    // took it (every tap while an ad is up; the close button closes the ad).
    bool HandleTap(float x, float y);
    // The close button of the ad on screen, once it can be closed.
    std::optional<Rect> CloseButtonRect() const;
    // While a full-screen ad is up the game gets no touches at all.
    bool TakesAllInput() const { return overlay_.adShowing(); }

    DesktopAdOverlay& overlay() { return overlay_; }
    const DesktopAdOverlay& overlay() const { return overlay_; }
    const DesktopAdNetwork& adNetwork() const { return adNetwork_; }

    // For the stand-in's classes: the time, delayed work and answers to game objects.
    double Now() const;
    void After(double seconds, std::function<void()> work);
    void Answer(const std::string& objectName, const std::string& method, const std::string& text) const;
    // The start-up receivers: memory, build, version code and IMEI.
    void SendDeviceInformation();

  private:
    DesktopSdk();
    void RunFrame();
    void ApplyAttributionSetting() const;

    DesktopSdkSettings settings_;
    DesktopScheduler scheduler_;
    DesktopAdOverlay overlay_;
    DesktopOverlayPainter painter_;
    DesktopAnalyticsLog analytics_;
    DesktopPlayerHost host_;
    DesktopAdNetwork adNetwork_;
    DesktopDeviceTools deviceTools_;
    int frameHook_ = 0;
};
