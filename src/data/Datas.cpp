/*
 * Parses a JSON text into a list of entries, all or nothing: the first bad entry rejects the whole
 * text with a reason in error.
 */
#include "data/Datas.h"

#include <nlohmann/json.hpp>

std::optional<Datas> Datas::FromJsonText(const std::string& text, std::string& error) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        error = "the text is not JSON";
        return std::nullopt;
    }
    auto list = parsed.find("data");
    // find() on anything but an object returns end(), so a top-level array fails here too.
    if (list == parsed.end() || !list->is_array()) {
        error = "there is no \"data\" list";
        return std::nullopt;
    }
    Datas datas;
    for (size_t index = 0; index < list->size(); ++index) {
        std::optional<JsonConfigOne> entry = JsonConfigOne::FromJson((*list)[index], error);
        if (!entry) {
            // Indexes count from zero, so the second entry is reported as "entry 1: ".
            error = "entry " + std::to_string(index) + ": " + error;
            return std::nullopt;
        }
        datas.data.push_back(*std::move(entry));
    }
    return datas;
}
