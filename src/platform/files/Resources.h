// Built-in resources loaded by name, as the engine does: a name is a path below
// assets/Resources without its extension ("svginfos/rose", "Svg/rose", "location").
// Text here; textures and sounds are loaded by their own classes through ResolvePath.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class Resources {
  public:
    static constexpr std::array<std::string_view, 6> kTextExtensions = {".txt", ".json", ".svg",
                                                                        ".xml", ".csv",  ".bytes"};
    static constexpr std::array<std::string_view, 3> kTextureExtensions = {".png", ".jpg", ".jpeg"};

    // The file for name: "<resources>/<name><ext>" for the first extension that exists,
    // else the exact name. nullopt when there is none, and (with a warning) for a name that
    // would leave the resources folder ("..", absolute, backslashes).
    static std::optional<std::filesystem::path> ResolvePath(std::string_view name,
                                                            std::span<const std::string_view> extensions);
    static std::optional<std::string> LoadText(std::string_view name);
    // Whether a text, texture or sound resource of that name exists.
    static bool Exists(std::string_view name);
};
