/*
 * Keeps rendered SVG art as PNG files and finds it again by content. Load and Store build the same
 * name from the SVG text and pixel size, so no index is needed. Load tries the resources folder
 * first, then the write folder; Store writes only to the latter. Null from Load means the caller
 * has to draw the art itself.
 */
#include "platform/ui/ArtCache.h"

#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/render/Texture2D.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace {
constexpr const char* kFolderName = "ArtCache";

// FNV-1a, 64 bits: enough to tell one piece of art from another.
uint64_t Hash(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

std::shared_ptr<Texture2D> Read(const std::string& path, int width, int height) {
    if (!FileUtil::Exists(path)) {
        return nullptr;
    }
    std::optional<std::string> bytes = FileUtil::ReadAllText(path);
    auto texture = std::make_shared<Texture2D>(1, 1);
    // The decoded size is compared too, because a file name alone does not prove what the file
    // holds.
    if (!bytes || !texture->LoadImage(*bytes) || texture->width() != width || texture->height() != height) {
        Debug::LogWarning("ArtCache: " + path + " does not read as the art it names; drawing it again");
        return nullptr;
    }
    texture->setWrapMode(TextureWrapMode::Clamp);
    return texture;
}
} // namespace

std::string ArtCache::FileName(std::string_view svg, int width, int height) {
    // The longest name takes 16 hex digits, two ints of up to 11 characters and 7 more with the
    // terminator: 45.
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.png", static_cast<unsigned long long>(Hash(svg)), width,
                  height);
    return name;
}

std::string ArtCache::WriteFolder() {
    if (!writeFolder_.empty()) {
        return writeFolder_;
    }
    // An empty data path gives an empty folder, which Load and Store take as having no write
    // cache.
    std::string data = Paths::persistentDataPath();
    return data.empty() ? std::string() : data + "/" + kFolderName;
}

std::shared_ptr<Texture2D> ArtCache::Load(std::string_view svg, int width, int height) {
    const std::string name = FileName(svg, width, height);
    if (auto built = Read(Paths::resourcesPath() + "/" + kFolderName + "/" + name, width, height)) {
        return built;
    }
    std::string folder = WriteFolder();
    return folder.empty() ? nullptr : Read(folder + "/" + name, width, height);
}

void ArtCache::Store(std::string_view svg, const Texture2D& texture) {
    std::string folder = WriteFolder();
    if (folder.empty()) {
        return;
    }
    // With an error_code, a failure to create the folder ends in the warning below instead of an
    // exception.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !texture.SavePNG(folder + "/" + FileName(svg, texture.width(), texture.height()))) {
        Debug::LogWarning("ArtCache: could not keep drawn art in " + folder);
    }
}
