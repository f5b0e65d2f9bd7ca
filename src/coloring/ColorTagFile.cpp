/*
 * Turns the palette text into entries by splitting it at three levels: entries, their fields, then
 * the page colours. A bad entry is dropped and a bad colour replaced, so the rest still loads.
 */
#include "coloring/ColorTagFile.h"

#include "platform/core/Debug.h"

#include <algorithm>

std::vector<std::string> ColorTagFile::SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            parts.emplace_back(text.substr(start, end - start));
        }
        // Steps past the separator. When the text ends in one, start equals the size and a last
        // pass adds nothing. "a,,b" gives "a" and "b".
        start = end + 1;
    }
    return parts;
}

Color ColorTagFile::ParseColor(const std::string& hex, bool warn) {
    if (auto parsed = Color::TryParseHtmlString("#" + hex)) {
        return *parsed;
    }
    if (warn) {
        Debug::LogWarning("颜色解析错误");
    }
    return Color::clear();
}

std::vector<ColorTagFile::Entry> ColorTagFile::Parse(std::string_view text) {
    std::string cleaned(text);
    std::erase_if(cleaned, [](char c) { return c == '\n' || c == '\t' || c == '\r'; });

    std::vector<Entry> entries;
    for (const std::string& item : SplitNonEmpty(cleaned, '~')) {
        std::vector<std::string> parts = SplitNonEmpty(item, '/');
        if (parts.size() < 2) {
            Debug::LogWarning("palette tag file: skipped the entry \"" + item +
                              "\" (it needs an English and a Chinese name, a tag colour and page colours)");
            continue;
        }
        Entry entry;
        entry.englishName = parts[0];
        entry.chineseName = parts[1];
        // The colours are counted from the end, so more fields may stand after the names. In
        // "Red/红/FF0000/FF0000,AA0000" the tag colour is field 2 and the page colours are field 3,
        // counted from 0.
        entry.tagColor = ParseColor(parts[parts.size() - 2], false);
        for (const std::string& hex : SplitNonEmpty(parts.back(), ',')) {
            entry.pageColors.push_back(ParseColor(hex, true));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}
