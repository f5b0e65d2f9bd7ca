// One picture entry as the catalogue document gives it: {"id", "name", "type", "svgname"}.
// "svgname" and "type" must be there; "id" and "name" are read but not used by the game.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

class JsonConfigOne {
  public:
    int id = 0;
    std::string name;
    int type = 0;
    std::string svgname;

    // The entry, or nullopt with the reason in `error` when a field is missing or of the
    // wrong type (or the value is not an object at all).
    static std::optional<JsonConfigOne> FromJson(const nlohmann::json& value, std::string& error);
};
