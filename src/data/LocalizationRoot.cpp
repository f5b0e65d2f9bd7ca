/*
 * Loads the interface texts from a table whose cells are separated by '|': the header line names
 * the languages and the first cell of each later line is the key. One language column is kept in a
 * map, which is emptied before each load, so after a failed load each key gives the missing text.
 */
#include "data/LocalizationRoot.h"

#include "data/InterfaceLanguage.h"
#include "platform/core/Debug.h"
#include "platform/files/Resources.h"

#include <string_view>
#include <vector>

namespace {

// Empty parts are kept, so "a||b" gives three cells and the columns stay aligned. Empty text gives
// one empty part, so lines.front() has an element to return.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::string WithLineBreaks(std::string text) {
    // The table holds a backslash and an n as two characters, because a real line break would end
    // the entry.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

size_t ColumnOf(const std::vector<std::string>& header, const std::string& langString) {
    // Column 0 holds the keys. Comparing just the beginning lets a header cell match with a
    // carriage return after it.
    for (size_t column = 1; column < header.size(); ++column) {
        if (header[column].starts_with(langString)) {
            return column;
        }
    }
    return 1;
}

} // namespace

void LocalizationRoot::InitLocalization() {
    instance_ = this;
    AddLcalFile(InterfaceLanguage::Current() == Lang::zh ? "Cn" : "En");
}

void LocalizationRoot::AddLcalFile(const std::string& langString) {
    localizedText.clear();
    std::optional<std::string> table = Resources::LoadText(kTableName);
    if (!table) {
        Debug::LogError("[resources load failed !]");
        return;
    }
    std::vector<std::string> lines = Split(*table, '\n');
    size_t column = ColumnOf(Split(lines.front(), '|'), langString);
    for (size_t number = 1; number < lines.size(); ++number) {
        const std::string& line = lines[number];
        // Passes over empty lines, including those that hold a lone carriage return.
        if (line.size() <= 1) {
            continue;
        }
        std::vector<std::string> cells = Split(line, '|');
        if (cells.size() <= column) {
            Debug::LogWarning("LocalizationRoot: line " + std::to_string(number + 1) +
                              " of \"location\" has no column " + std::to_string(column) + "; skipped");
            continue;
        }
        if (!localizedText.emplace(cells[0], WithLineBreaks(cells[column])).second) {
            Debug::LogWarning("LocalizationRoot: the key \"" + cells[0] +
                              "\" is in \"location\" twice; the first is kept");
        }
    }
}

// The reference may point into the map, so it must not be held across another AddLcalFile, which
// clears the map.
const std::string& LocalizationRoot::GetLocalizedValue(const std::string& key) const {
    auto found = localizedText.find(key);
    return found == localizedText.end() ? missingTextString : found->second;
}
