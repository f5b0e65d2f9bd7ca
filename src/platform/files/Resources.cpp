/*
 * Finds resource files by name below Paths::resourcesPath. LoadText and Exists both go through
 * ResolvePath, so they share its name check and its search order.
 */
#include "platform/files/Resources.h"

#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"

#include <vector>

namespace {
constexpr std::string_view kSoundExtensions[] = {".wav", ".ogg", ".mp3"};

std::vector<std::string_view> AllExtensions() {
    // The views point at string literals, so they stay valid while the program runs.
    std::vector<std::string_view> all(Resources::kTextExtensions.begin(), Resources::kTextExtensions.end());
    all.insert(all.end(), Resources::kTextureExtensions.begin(), Resources::kTextureExtensions.end());
    all.insert(all.end(), std::begin(kSoundExtensions), std::end(kSoundExtensions));
    return all;
}
} // namespace

std::optional<std::filesystem::path> Resources::ResolvePath(std::string_view name,
                                                            std::span<const std::string_view> extensions) {
    // Checked before the name is joined to the folder, so a name with a ".." part never reaches
    // the file system.
    if (!FileUtil::IsSafeRelativePath(name)) {
        Debug::LogWarning("Resources: rejected the resource name \"" + std::string(name) +
                          "\" (it must be a relative path inside the resources folder)");
        return std::nullopt;
    }
    std::string base = Paths::resourcesPath() + "/" + std::string(name);
    for (std::string_view extension : extensions) {
        // Appended as text, so a dot in the name survives: "rose.v2" is tried as "rose.v2.txt".
        std::filesystem::path candidate = base + std::string(extension);
        if (FileUtil::Exists(candidate)) {
            return candidate;
        }
    }
    // Serves names that already carry their extension, such as "location.txt", after
    // "location.txt.txt" and the like were not found.
    if (FileUtil::Exists(base)) {
        return std::filesystem::path(base);
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    std::optional<std::filesystem::path> path = ResolvePath(name, kTextExtensions);
    if (!path) {
        return std::nullopt;
    }
    return FileUtil::ReadAllText(*path);
}

bool Resources::Exists(std::string_view name) {
    static const std::vector<std::string_view> extensions = AllExtensions();
    return ResolvePath(name, extensions).has_value();
}
