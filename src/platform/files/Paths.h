// Where the game's folders are: the persistent data folder (writable, kept between runs)
// and the read-only assets folder with its StreamingAssets and Resources. Paths are
// returned without a trailing slash. Main thread only.
#pragma once

#include <string>

class Paths {
  public:
    // The program sets these from --data-dir and --assets; an empty path restores the default.
    // The data folder is created when it is set.
    static void SetPersistentDataPath(const std::string& path);
    static void SetAssetsPath(const std::string& path);

    // Default: the platform's per-user folder for this game (SDL_GetPrefPath("fennick", "coloring")).
    static std::string persistentDataPath();
    // Default: "assets" beside the executable.
    static std::string assetsPath();
    static std::string streamingAssetsPath();
    static std::string resourcesPath();
};
