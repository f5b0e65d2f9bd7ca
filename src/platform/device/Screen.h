// The device screen as the game sees it: size in pixels, density, the safe area (the part
// not covered by a notch or status bar) and the orientation. The renderer sets the size
// when it starts and when the window changes; the program sets the safe-area inset.
// Screen coordinates have their origin at the bottom-left corner, y up.
#pragma once

#include "platform/core/Rect.h"

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Dots per inch; 160 (the baseline phone density) when the system does not say.
    static float dpi() { return dpi_; }
    // The screen without the top inset, in screen coordinates.
    static Rect safeArea();
    static ScreenOrientation orientation() {
        return height_ >= width_ ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // Pixels at the top of the screen kept clear of content (clamped to the screen).
    static void SetSafeAreaTop(int pixels);
    static int safeAreaTop() { return safeAreaTop_; }

  private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 160.0f;
    static inline int safeAreaTop_ = 0;
};
