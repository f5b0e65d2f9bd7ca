// Breaks a UTF-8 text into the lines a Text draws: paragraphs at line feeds, each wrapped
// greedily to a width in pixels of the given font. Lines break after spaces and before or
// after CJK characters (Chinese has no spaces); a word wider than the line breaks between
// characters. Spaces at the end of a wrapped line are dropped. Leaves out hyphenation,
// bidirectional text and the rules that keep CJK punctuation off a line's start.
#pragma once

#include <string>
#include <vector>

class Font;

class TextLayout {
  public:
    // maxWidth <= 0: no wrapping (one line per paragraph).
    static std::vector<std::string> WrapLines(const Font& font, const std::string& utf8, float maxWidth);
    static float LineWidth(const Font& font, const std::string& line);
    // The widest paragraph, unwrapped.
    static float PreferredWidth(const Font& font, const std::string& utf8);

    // The UTF-8 sequence starting at index i (invalid bytes count as one character each).
    static size_t CharacterLength(const std::string& utf8, size_t i);
    static size_t CharacterCount(const std::string& utf8);
    static bool IsCjk(char32_t codePoint);
};
