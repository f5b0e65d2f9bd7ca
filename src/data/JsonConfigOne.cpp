/*
 * Turns one JSON object into a picture entry, reading field after field through two helpers that
 * share one error text. The first field that fails stops the chain, so the error names that field
 * and no half-filled entry is returned.
 */
#include "data/JsonConfigOne.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

// The result says whether reading may go on. An absent optional field leaves out at its default,
// but one that is present with the wrong type, null included, fails even when optional.
bool ReadInt(const nlohmann::json& entry, const char* field, bool required, int& out, std::string& error) {
    auto found = entry.find(field);
    if (found == entry.end()) {
        if (required) {
            error = std::string("the entry has no \"") + field + "\"";
        }
        return !required;
    }
    // The range is tested before get<int>, which would narrow a larger number without an error.
    // 2147483648 is refused, and so is 1.0, which parses as a floating-point number.
    if (!found->is_number_integer() || *found < std::numeric_limits<int>::min() ||
        *found > std::numeric_limits<int>::max()) {
        error = std::string("\"") + field + "\" is not a 32-bit integer: " + found->dump();
        return false;
    }
    out = found->get<int>();
    return true;
}

bool ReadString(const nlohmann::json& entry, const char* field, bool required, std::string& out,
                std::string& error) {
    auto found = entry.find(field);
    if (found == entry.end()) {
        if (required) {
            error = std::string("the entry has no \"") + field + "\"";
        }
        return !required;
    }
    if (!found->is_string()) {
        error = std::string("\"") + field + "\" is not text: " + found->dump();
        return false;
    }
    out = found->get<std::string>();
    return true;
}

} // namespace

std::optional<JsonConfigOne> JsonConfigOne::FromJson(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "an entry is not an object: " + value.dump();
        return std::nullopt;
    }
    JsonConfigOne entry;
    bool ok = ReadInt(value, "id", false, entry.id, error) &&
              ReadString(value, "name", false, entry.name, error) &&
              ReadInt(value, "type", true, entry.type, error) &&
              ReadString(value, "svgname", true, entry.svgname, error);
    if (!ok) {
        return std::nullopt;
    }
    return entry;
}
