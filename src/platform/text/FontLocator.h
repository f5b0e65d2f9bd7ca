// Finds the font file for the game's texts: a path set by the program (a setting), else a
// CJK-capable font found through fontconfig (WenQuanYi Micro Hei first, then any font that
// covers Simplified Chinese). Leaves out font fallback chains: one font serves every text.
#pragma once

#include <optional>
#include <string>

class FontLocator {
  public:
    static constexpr const char* kPreferredFamily = "WenQuanYi Micro Hei";

    // A font file to use instead of the lookup; empty restores the lookup.
    static void SetFontPath(const std::string& path);

    // The font file, or nullopt with one error line saying what to install or set. The
    // answer is kept until the next SetFontPath.
    static std::optional<std::string> FindFontPath();

  private:
    static std::optional<std::string> Locate(const std::string& configured);
    static std::optional<std::string> QueryFontconfig();
};
