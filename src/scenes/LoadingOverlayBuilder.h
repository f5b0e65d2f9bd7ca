// Builds the loading overlay every scene with a menu shows while a picture opens or
// closes: a dimmed screen with a panel, the turning spinner and "Loading…", on a canvas
// above everything else. It starts hidden; the menu switches it.
#pragma once

class GameObject;

class LoadingOverlayBuilder {
  public:
    static constexpr int kSortingOrder = 20;

    // The overlay's root (inactive), with the spinner's LoadUI on it.
    static GameObject* Build(bool chinese);
};
