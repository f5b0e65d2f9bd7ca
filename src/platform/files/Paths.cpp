/*
 * Keeps the data and assets folders in one static struct and builds the other paths from them. A
 * folder that is not set is worked out by its getter on first use and then kept until a setter
 * replaces or clears it. The StreamingAssets and Resources paths are put together on each call, so
 * they follow a changed assets folder.
 */
#include "platform/files/Paths.h"

#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"

#include <SDL.h>

#include <optional>

namespace {
struct Folders {
    std::optional<std::string> persistentData;
    std::optional<std::string> assets;
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

std::string WithoutTrailingSlash(std::string path) {
    // The size check preserves the root: "/" stays as it is, while "data//" becomes "data".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Takes a string that SDL allocated; empty when SDL gave none.
std::string TakeSdlString(char* text) {
    if (!text) {
        return {};
    }
    // Copied first, because the text is gone once SDL_free has run.
    std::string copy = text;
    SDL_free(text);
    return copy;
}

std::string DefaultPersistentDataPath() {
    // SDL creates this folder itself, so only the fallback below needs CreateDirectories.
    std::string path = TakeSdlString(SDL_GetPrefPath("fennick", "coloring"));
    if (path.empty()) {
        Debug::LogError(std::string("Paths: no per-user data folder (") + SDL_GetError() +
                        "); using fennick-data in the working folder");
        path = "fennick-data";
        FileUtil::CreateDirectories(path);
    }
    return WithoutTrailingSlash(path);
}

std::string DefaultAssetsPath() {
    std::string base = TakeSdlString(SDL_GetBasePath());
    if (base.empty()) {
        Debug::LogError(std::string("Paths: the program's folder is unknown (") + SDL_GetError() +
                        "); looking for assets in the working folder");
        return "assets";
    }
    return WithoutTrailingSlash(base) + "/assets";
}
} // namespace

void Paths::SetPersistentDataPath(const std::string& path) {
    Folders& folders = TheFolders();
    if (path.empty()) {
        // Only forgets the value; the next persistentDataPath call works out the default.
        folders.persistentData.reset();
        return;
    }
    folders.persistentData = WithoutTrailingSlash(path);
    if (!FileUtil::CreateDirectories(*folders.persistentData)) {
        // The path stays set even when creation fails, so the getter returns it and not the
        // default.
        Debug::LogError("Paths: cannot create the data folder " + *folders.persistentData);
    }
}

void Paths::SetAssetsPath(const std::string& path) {
    Folders& folders = TheFolders();
    if (path.empty()) {
        folders.assets.reset();
    } else {
        folders.assets = WithoutTrailingSlash(path);
    }
}

std::string Paths::persistentDataPath() {
    Folders& folders = TheFolders();
    if (!folders.persistentData) {
        folders.persistentData = DefaultPersistentDataPath();
    }
    return *folders.persistentData;
}

std::string Paths::assetsPath() {
    Folders& folders = TheFolders();
    if (!folders.assets) {
        folders.assets = DefaultAssetsPath();
    }
    return *folders.assets;
}

std::string Paths::streamingAssetsPath() {
    return assetsPath() + "/StreamingAssets";
}

std::string Paths::resourcesPath() {
    return assetsPath() + "/Resources";
}
