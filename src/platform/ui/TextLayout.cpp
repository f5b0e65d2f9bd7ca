/*
 * Breaks UTF-8 text into lines that fit a width, measuring with the font it is given. WrapLines
 * splits the text at line feeds, and WrapParagraph fills lines greedily with the pieces from
 * Segments, falling back to single characters for a piece wider than a line. All stepping through
 * text goes through CharacterLength, which is at least 1, so the loops end on malformed input too.
 * Nothing is kept between calls.
 */
#include "platform/ui/TextLayout.h"

#include "platform/text/Font.h"
#include "platform/text/TextRenderer.h"

#include <algorithm>

namespace {
// Gives one more entry than there are line feeds, so "a\n" yields "a" and an empty paragraph, and
// empty text yields one empty paragraph. A carriage return before the line feed is dropped.
std::vector<std::string> Paragraphs(const std::string& utf8) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = utf8.find('\n', start);
        std::string paragraph =
            utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.pop_back();
        }
        out.push_back(std::move(paragraph));
        if (end == std::string::npos) {
            return out;
        }
        start = end + 1;
    }
}

// The length must come from CharacterLength, which has checked that the following bytes exist and
// are continuation bytes. E4 B8 AD gives 0x4000 + 0xE00 + 0x2D = U+4E2D. A malformed byte comes
// back as its own value, too small to count as CJK.
char32_t DecodeAt(const std::string& s, size_t i, size_t length) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    switch (length) {
    case 2:
        return ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    case 3:
        return ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    case 4:
        return ((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) |
               (byte(3) & 0x3Fu);
    default:
        return byte(0);
    }
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

// Pieces that stay together on a line: a word with the spaces after it, or one CJK
// character with the spaces after it.
std::vector<std::string> Segments(const std::string& paragraph) {
    std::vector<std::string> out;
    std::string current;
    // True when the next character other than a space must start a new piece. "ab cd中 文e" splits
    // into "ab ", "cd", "中 ", "文" and "e". Joined together, the pieces give the paragraph back
    // unchanged.
    bool inSpaces = false;
    for (size_t i = 0; i < paragraph.size();) {
        size_t len = TextLayout::CharacterLength(paragraph, i);
        char32_t cp = DecodeAt(paragraph, i, len);
        std::string ch = paragraph.substr(i, len);
        i += len;
        if (cp == U' ') {
            current += ch;
            inSpaces = true;
            continue;
        }
        if (TextLayout::IsCjk(cp)) {
            if (!current.empty()) {
                out.push_back(std::move(current));
            }
            current = ch;
            inSpaces = true; // what follows starts a new piece
            continue;
        }
        if (inSpaces && !current.empty()) {
            out.push_back(std::move(current));
            current.clear();
        }
        inSpaces = false;
        current += ch;
    }
    if (!current.empty()) {
        out.push_back(std::move(current));
    }
    return out;
}

// Spaces at the end are not counted, since they are trimmed when the line is stored; a word is not
// pushed down merely because of the space after it.
bool Fits(const Font& font, const std::string& line, float maxWidth) {
    return TextLayout::LineWidth(font, TrimRight(line)) <= maxWidth;
}

// Appends a piece too wide for any line, character by character.
void BreakLongSegment(const Font& font, const std::string& segment, float maxWidth,
                      std::vector<std::string>& lines, std::string& line) {
    for (size_t i = 0; i < segment.size();) {
        size_t len = TextLayout::CharacterLength(segment, i);
        std::string candidate = line + segment.substr(i, len);
        // An empty line takes its character even if that alone is too wide, so no empty lines are
        // produced and the loop moves on. The remainder stays in line, where the next piece may
        // still join it.
        if (!line.empty() && !Fits(font, candidate, maxWidth)) {
            lines.push_back(TrimRight(line));
            line = segment.substr(i, len);
        } else {
            line = std::move(candidate);
        }
        i += len;
    }
}

void WrapParagraph(const Font& font, const std::string& paragraph, float maxWidth,
                   std::vector<std::string>& lines) {
    std::string line;
    for (const std::string& segment : Segments(paragraph)) {
        // With room for 5 equally wide characters, "aa bbb cc" goes as follows: "aa bbb" is 6
        // wide, so "aa" is stored; "bbb cc" is 6 again, so "bbb" is stored and "cc" remains for
        // the end.
        std::string candidate = line + segment;
        if (Fits(font, candidate, maxWidth)) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) {
            lines.push_back(TrimRight(line));
            line.clear();
        }
        if (Fits(font, segment, maxWidth)) {
            line = segment;
        } else {
            BreakLongSegment(font, segment, maxWidth, lines, line);
        }
    }
    // Stored even when empty, so a blank paragraph keeps its line.
    lines.push_back(TrimRight(line));
}
} // namespace

// Bytes in the character at i, which must be inside the text. A stray continuation byte, an
// invalid lead byte or a sequence cut short counts as 1, so the caller steps over it and can pick
// up at the next good character.
size_t TextLayout::CharacterLength(const std::string& utf8, size_t i) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead < 0xF0 ? 3 : 1;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    if (i + length > utf8.size()) {
        return 1;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0u) != 0x80u) {
            return 1;
        }
    }
    return length;
}

// Counts code points, not visible glyphs: a letter followed by a combining accent is 2.
size_t TextLayout::CharacterCount(const std::string& utf8) {
    size_t count = 0;
    for (size_t i = 0; i < utf8.size(); i += CharacterLength(utf8, i)) {
        ++count;
    }
    return count;
}

// Covers more than ideographs: kana, Hangul syllables, fullwidth forms and punctuation such as
// U+3002 are included, so a line may break before or after any of them.
bool TextLayout::IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

float TextLayout::LineWidth(const Font& font, const std::string& line) {
    return static_cast<float>(TextRenderer::Measure(font, line).width);
}

// Unlike Fits, this counts trailing spaces.
float TextLayout::PreferredWidth(const Font& font, const std::string& utf8) {
    float widest = 0.0f;
    for (const std::string& paragraph : Paragraphs(utf8)) {
        widest = std::max(widest, LineWidth(font, paragraph));
    }
    return widest;
}

std::vector<std::string> TextLayout::WrapLines(const Font& font, const std::string& utf8, float maxWidth) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : Paragraphs(utf8)) {
        // Unwrapped lines keep their trailing spaces, while wrapped ones are trimmed.
        if (maxWidth <= 0.0f) {
            lines.push_back(paragraph);
        } else {
            WrapParagraph(font, paragraph, maxWidth, lines);
        }
    }
    return lines;
}
