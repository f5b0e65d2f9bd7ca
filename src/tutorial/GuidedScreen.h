// What the tutorial drives on the colouring screen, which is built above it: the camera's
// demonstration of a gesture, the screen's playing flag (off while a step holds the
// picture still), and the banner's height the hints move up by. The tutorial's builder
// gives the tutorial the game's side (SceneLinks).
#pragma once

class GuidedScreen {
  public:
    // The guide types that have a demonstration.
    static constexpr int kGuideZoom = 1;
    static constexpr int kGuideMove = 2;
    static constexpr int kGuideDownBoard = 3;
    // The banner's height (layout units) when no screen gives one.
    static constexpr int kDefaultBannerWidth = 250;

    virtual ~GuidedScreen() = default;

    virtual void GamingGuideAnim(int guideType) = 0;
    virtual void SetPlaying(bool playing) = 0;
    virtual int BannerWidth() const = 0;
};
