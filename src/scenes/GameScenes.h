// Registers the game's scenes by name, the way scene files would be listed in a build.
#pragma once

#include <string>

class GameScenes {
  public:
    // What the program's command line says about the scenes.
    struct Settings {
        std::string lang;
        std::string server;
        std::string picture;
        bool painted = false;
        std::string record;
    };

    // The launch passes the consent scene, the splash and the main scene.
    static constexpr const char* kConsentScene = "consent";
    static constexpr const char* kSplashScene = "splash";
    static constexpr const char* kMainScene = "MainScene";
    // One picture file on the picture root (fennick --picture FILE.svg).
    static constexpr const char* kPictureScene = "PictureView";

    static void Register(const Settings& settings);
};
