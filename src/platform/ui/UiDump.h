// A listing of the user interface as it stands, for scripts and tests: every active
// object under an enabled root canvas, in drawing order, with its scene path, its rect in
// screen pixels (origin top-left, as a screenshot reads), its components' class names,
// its text (Text or InputField), whether its control is interactable, and the alpha its
// canvas groups give it.
#pragma once

#include "platform/core/Rect.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

class Component;

struct UiDumpEntry {
    std::string path;
    Rect screenRect;
    std::vector<std::string> components;
    std::optional<std::string> text;
    std::optional<bool> interactable;
    float alpha = 1.0f;
};

class UiDump {
  public:
    static std::vector<UiDumpEntry> Collect();
    // [{"path", "rect": [x, y, w, h], "components": [...], "text"?, "interactable"?, "alpha"}]
    static nlohmann::ordered_json ToJson();
    // TypeName() for UI components, the C++ class name for others.
    static std::string ComponentName(const Component& component);
};
