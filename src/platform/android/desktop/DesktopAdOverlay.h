// What the stand-in SDK shows over the game: a full-screen advertisement (a countdown,
// then a close button; a splash closes itself), a banner strip at the bottom or top, a
// native ad panel and short notices (toasts). This is the state and the taps; drawing is
// DesktopOverlayPainter's. Rectangles are in screen pixels, origin bottom-left.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class DesktopAdKind { Splash, Interstitial, Reward, IntersPage };

// How a full-screen ad ended: watched to the end, or closed before.
enum class DesktopAdEnd { Completed, ClosedEarly };

class DesktopAdOverlay {
  public:
    static constexpr double kToastSeconds = 2.0;

    struct Toast {
        std::string text;
        double shownAt;
    };

    // Shows an ad for `seconds`; onEnd runs once when it closes.
    void ShowFullScreen(DesktopAdKind kind, double now, double seconds,
                        std::function<void(DesktopAdEnd)> onEnd);
    bool adShowing() const { return ad_.has_value(); }
    std::optional<DesktopAdKind> adKind() const;
    // Whole seconds left on the countdown (0 once the close button is up).
    int secondsLeft(double now) const;
    // The close button, once the countdown is over; splashes have none.
    std::optional<Rect> closeButtonRect(double now) const;
    // Where the countdown and then the close button sit: the top-right corner.
    static Rect CornerRect();
    // Closes the ad now, as a player who gives up before the end.
    void CloseEarly();

    void ShowBanner(bool top, std::function<void()> onClick);
    void HideBanner() { banner_.reset(); }
    std::optional<Rect> bannerRect() const;

    void ShowNative(const Rect& area, std::function<void()> onClick);
    void HideNative() { native_.reset(); }
    std::optional<Rect> nativeRect() const;

    void ShowToast(const std::string& text, double now);
    // Toasts still on screen, oldest first.
    const std::vector<Toast>& toasts() const { return toasts_; }

    // Ends a splash whose time is up and drops old toasts.
    void Update(double now);
    // A tap at p (screen pixels): true when the overlay took it. While a full-screen ad is
    // up every tap is taken; its close button closes it.
    bool HandleTap(Vector2 p, double now);

    void Clear();

  private:
    struct FullScreenAd {
        DesktopAdKind kind;
        double shownAt;
        double seconds;
        std::function<void(DesktopAdEnd)> onEnd;
    };
    struct Strip {
        Rect area;
        std::function<void()> onClick;
    };

    bool countdownOver(double now) const;
    // Redraws when the countdown's number changes or the close button appears.
    void TrackCountdown(double now);
    void End(DesktopAdEnd how);

    std::optional<FullScreenAd> ad_;
    std::optional<Strip> banner_;
    std::optional<Strip> native_;
    std::vector<Toast> toasts_;
    int shownSecondsLeft_ = -1;
};
