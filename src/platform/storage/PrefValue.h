// The value of one stored setting (a key holds exactly one of these types) and the
// in-memory table of all settings that PlayerPrefs keeps and PrefsDatabase loads.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

using PrefValue = std::variant<std::string, int32_t, float>;
using PrefMap = std::unordered_map<std::string, PrefValue>;

// "string", "int" or "float": the names used in the database and in listings.
const char* PrefTypeName(const PrefValue& value);
