// The game's interface language, Chinese or English, chosen from the system language's
// name. A leaf every folder may read; the menu's UIMain::lang() forwards here.
#pragma once

#include <optional>
#include <string>

enum class Lang { en = 0, zh = 1 };

class InterfaceLanguage {
  public:
    // Chinese when the system language is Chinese, simplified or traditional Chinese, else
    // English (worked out once per name, then cached).
    static Lang Current();
    // The system language's name ("English", "Chinese", "ChineseSimplified",
    // "ChineseTraditional", ...); the program sets it. Clears the cached language.
    static void SetSystemLanguage(const std::string& name);
    // The name set last ("English" until the program sets one); the screens that choose a
    // text by the system language read it here, so --lang reaches all of them.
    static const std::string& SystemLanguageName();

  private:
    static std::optional<Lang>& cached();
    static std::string& systemLanguage();
};
