// Scene data of the start-up: the consent scene (the first scene), the splash scene, and
// the main scene's loading screen, all on the game's soft backdrop with its title. Each
// scene also carries the persistent components it needs (the first copy of each is kept).
#pragma once

class GameObject;

class StartupScreensBuilder {
  public:
    static constexpr int kLoadingSortingOrder = 60;

    static void BuildConsentScene();
    static void BuildSplashScene();
    // The persistent interface texts (Config), for every scene.
    static void EnsureConfig();
    // The loading screen over the menu, on its own canvas; null when the run did not come
    // through the splash scene (a tool opened the main scene directly: no start-up to wait for).
    static GameObject* BuildLoadingScreen();
};
