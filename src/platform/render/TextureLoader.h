// Textures by name from the built-in resources ("Svg/rose" finds Resources/Svg/rose.png),
// or from a file path, decoded once and shared while anything holds them. UnloadUnused()
// forgets the ones nothing else holds any more.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class Texture2D;

class TextureLoader {
  public:
    // Null when there is no such resource (silently: callers test for thumbnails that way)
    // or when it does not decode (with a warning).
    static std::shared_ptr<Texture2D> Load(std::string_view name);
    // A picture file anywhere (progress images in the data folder); not cached. Null with a
    // warning when it is missing or does not decode.
    static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& path);
    static void UnloadUnused();
    static size_t cachedCount() { return cache_.size(); }

  private:
    static inline std::unordered_map<std::string, std::shared_ptr<Texture2D>> cache_;
};
