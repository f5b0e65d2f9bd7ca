// The attribution record the Adjust client reports: who brought the install. Every field
// may be missing (null). It travels from the native client to the game as JSON text.
#pragma once

#include <optional>
#include <string>

namespace AdjustSdk {

struct AdjustAttribution {
    std::optional<std::string> adid;
    std::optional<std::string> network;
    std::optional<std::string> adgroup;
    std::optional<std::string> campaign;
    std::optional<std::string> creative;
    std::optional<std::string> clickLabel;
    std::optional<std::string> trackerName;
    std::optional<std::string> trackerToken;

    // A JSON object of the fields that are set.
    std::string ToJson() const;
    // Fields that are missing, null or not strings stay null; text that is not a JSON
    // object gives an empty record (logged).
    static AdjustAttribution FromJson(const std::string& text);
};

} // namespace AdjustSdk
