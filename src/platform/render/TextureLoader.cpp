/*
 * Load looks in the cache by name, then resolves the path and lets LoadFile read and decode it;
 * only successes are cached, so a failed name is tried again at the next call.
 */
#include "platform/render/TextureLoader.h"

#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Resources.h"
#include "platform/render/Texture2D.h"

std::shared_ptr<Texture2D> TextureLoader::Load(std::string_view name) {
    std::string key(name);
    if (auto found = cache_.find(key); found != cache_.end()) {
        return found->second;
    }
    std::optional<std::filesystem::path> path = Resources::ResolvePath(name, Resources::kTextureExtensions);
    if (!path) {
        return nullptr;
    }
    std::shared_ptr<Texture2D> texture = LoadFile(*path);
    if (texture) {
        // Replaces the file name set by LoadFile with the resource name.
        texture->setName(key);
        cache_.emplace(std::move(key), texture);
    }
    return texture;
}

std::shared_ptr<Texture2D> TextureLoader::LoadFile(const std::filesystem::path& path) {
    std::optional<std::string> bytes = FileUtil::ReadAllText(path);
    if (!bytes) {
        Debug::LogWarning("TextureLoader: no picture file at " + path.string());
        return nullptr;
    }
    // The 1 x 1 size is a placeholder; LoadImage takes the picture's own.
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->setName(path.filename().string());
    if (!texture->LoadImage(*bytes)) {
        Debug::LogWarning("TextureLoader: " + path.string() + " is not a picture");
        return nullptr;
    }
    return texture;
}

void TextureLoader::UnloadUnused() {
    // A count of 1 means that only the cache still holds the texture.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}
