/*
 * Keeps what the SDK shows over the game in four slots (one full-screen ad, a banner strip, a
 * native strip and a list of toasts) and lets time and taps end them. Times come from the caller,
 * so showing, updating and tapping must all use the same clock. Update finishes a splash,
 * HandleTap finishes the other kinds through the close button, and both go through End, which
 * reports to the callback given when the ad was shown.
 */
#include "platform/android/desktop/DesktopAdOverlay.h"

#include "platform/core/SceneVersion.h"
#include "platform/device/Screen.h"

#include <algorithm>
#include <cmath>

namespace {
// Sizes as parts of the screen: a 150-pixel banner and a 108-pixel close button on a
// 1080 x 1920 phone.
constexpr float kBannerHeight = 150.0f / 1920.0f;
constexpr float kCloseButtonSize = 0.1f;
constexpr float kCloseButtonMargin = 0.04f;
} // namespace

void DesktopAdOverlay::ShowFullScreen(DesktopAdKind kind, double now, double seconds,
                                      std::function<void(DesktopAdEnd)> onEnd) {
    ad_ = FullScreenAd{kind, now, seconds, std::move(onEnd)};
    SceneVersion::Bump();
}

std::optional<DesktopAdKind> DesktopAdOverlay::adKind() const {
    return ad_ ? std::optional<DesktopAdKind>(ad_->kind) : std::nullopt;
}

bool DesktopAdOverlay::countdownOver(double now) const {
    return ad_ && now - ad_->shownAt >= ad_->seconds;
}

// Rounds up, so the number stays above 0 while time is left: a 5-second ad shown at 10.0 gives
// ceil(5 - 2.3) = 3 at 12.3, and 0 from 15.0 on.
int DesktopAdOverlay::secondsLeft(double now) const {
    if (!ad_ || countdownOver(now)) {
        return 0;
    }
    return static_cast<int>(std::ceil(ad_->seconds - (now - ad_->shownAt)));
}

// Both sizes come from the screen's width, which keeps the button square. With a safe area filling
// a 1080 x 1920 screen the size is 108 and the margin 43.2, so the corner starts at (928.8,
// 1768.8).
Rect DesktopAdOverlay::CornerRect() {
    float w = static_cast<float>(Screen::width());
    float size = w * kCloseButtonSize;
    float margin = w * kCloseButtonMargin;
    Rect safe = Screen::safeArea();
    return Rect(safe.xMax() - margin - size, safe.yMax() - margin - size, size, size);
}

std::optional<Rect> DesktopAdOverlay::closeButtonRect(double now) const {
    if (!ad_ || ad_->kind == DesktopAdKind::Splash || !countdownOver(now)) {
        return std::nullopt;
    }
    return CornerRect();
}

// Needs an ad in ad_. The callback is moved out and the ad cleared before it runs, so a callback
// that shows the next ad does not have it wiped by the reset.
void DesktopAdOverlay::End(DesktopAdEnd how) {
    auto onEnd = std::move(ad_->onEnd);
    ad_.reset();
    SceneVersion::Bump();
    if (onEnd) {
        onEnd(how);
    }
}

void DesktopAdOverlay::CloseEarly() {
    if (ad_) {
        End(DesktopAdEnd::ClosedEarly);
    }
}

void DesktopAdOverlay::ShowBanner(bool top, std::function<void()> onClick) {
    float h = static_cast<float>(Screen::height()) * kBannerHeight;
    float y = top ? Screen::safeArea().yMax() - h : 0.0f;
    banner_ = Strip{Rect(0.0f, y, static_cast<float>(Screen::width()), h), std::move(onClick)};
    SceneVersion::Bump();
}

std::optional<Rect> DesktopAdOverlay::bannerRect() const {
    return banner_ ? std::optional<Rect>(banner_->area) : std::nullopt;
}

void DesktopAdOverlay::ShowNative(const Rect& area, std::function<void()> onClick) {
    native_ = Strip{area, std::move(onClick)};
    SceneVersion::Bump();
}

std::optional<Rect> DesktopAdOverlay::nativeRect() const {
    return native_ ? std::optional<Rect>(native_->area) : std::nullopt;
}

void DesktopAdOverlay::ShowToast(const std::string& text, double now) {
    toasts_.push_back({text, now});
    SceneVersion::Bump();
}

// -1 means no ad, which keeps it apart from 0, a finished countdown. A 3-second ad moves through
// -1, 3, 2, 1, 0 and back to -1, with one bump for each change rather than one per frame.
void DesktopAdOverlay::TrackCountdown(double now) {
    int left = ad_ ? secondsLeft(now) : -1;
    if (left != shownSecondsLeft_) {
        shownSecondsLeft_ = left;
        SceneVersion::Bump();
    }
}

void DesktopAdOverlay::Update(double now) {
    if (ad_ && ad_->kind == DesktopAdKind::Splash && countdownOver(now)) {
        End(DesktopAdEnd::Completed);
    }
    // Runs after the splash check, so it sees the ad gone, or the new one its callback started.
    TrackCountdown(now);
    auto expired = [now](const Toast& t) { return now - t.shownAt >= kToastSeconds; };
    if (std::any_of(toasts_.begin(), toasts_.end(), expired)) {
        toasts_.erase(std::remove_if(toasts_.begin(), toasts_.end(), expired), toasts_.end());
        SceneVersion::Bump();
    }
}

bool DesktopAdOverlay::HandleTap(Vector2 p, double now) {
    if (ad_) {
        if (auto close = closeButtonRect(now); close && close->Contains(p)) {
            End(DesktopAdEnd::Completed);
        }
        return true;
    }
    // The native panel is tested first and so wins where the two strips overlap, matching the
    // painter, which draws it over the banner.
    for (std::optional<Strip>* strip : {&native_, &banner_}) {
        if (*strip && (*strip)->area.Contains(p)) {
            if ((*strip)->onClick) {
                (*strip)->onClick();
            }
            return true;
        }
    }
    return false;
}

void DesktopAdOverlay::Clear() {
    ad_.reset();
    banner_.reset();
    native_.reset();
    toasts_.clear();
}
