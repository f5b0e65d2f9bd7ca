/*
 * Writes and reads the attribution record through one table that pairs each JSON key with a member
 * pointer. ToJson and FromJson both loop over it, so a new field travels only once it has a row
 * there.
 */
#include "platform/adjust/AdjustAttribution.h"

#include "platform/core/Debug.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace AdjustSdk {

namespace {
using Field = std::optional<std::string> AdjustAttribution::*;

const std::array<std::pair<const char*, Field>, 8>& Fields() {
    static const std::array<std::pair<const char*, Field>, 8> fields = {{
        {"adid", &AdjustAttribution::adid},
        {"network", &AdjustAttribution::network},
        {"adgroup", &AdjustAttribution::adgroup},
        {"campaign", &AdjustAttribution::campaign},
        {"creative", &AdjustAttribution::creative},
        {"clickLabel", &AdjustAttribution::clickLabel},
        {"trackerName", &AdjustAttribution::trackerName},
        {"trackerToken", &AdjustAttribution::trackerToken},
    }};
    return fields;
}
} // namespace

std::string AdjustAttribution::ToJson() const {
    // The ordered object keeps insertion order, so the keys follow the table; a record with
    // nothing set gives {}.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, field] : Fields()) {
        if (const auto& value = this->*field) {
            json[key] = *value;
        }
    }
    return json.dump();
}

AdjustAttribution AdjustAttribution::FromJson(const std::string& text) {
    AdjustAttribution record;
    // With exceptions turned off, bad syntax yields a discarded value, which is not an object, so
    // the test below catches it along with arrays and plain values.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Debug::LogError("Adjust: attribution is not a JSON object: " + text);
        return record;
    }
    for (const auto& [key, field] : Fields()) {
        auto it = json.find(key);
        if (it != json.end() && it->is_string()) {
            record.*field = it->get<std::string>();
        }
    }
    return record;
}

} // namespace AdjustSdk
