/*
 * Checks how a locale is turned into a language name such as ChineseSimplified. The table passes
 * language and country straight to FromLocale, while the last test sets the environment and reads
 * the result through Name. A language that is not known gives Unknown.
 */
#include "platform/device/SystemLanguage.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Chinese is the case to watch, because script or country decides between two names: TW, HK or
// Hant gives the traditional one, a missing country the simplified one. Letter case does not
// matter, and a script may follow either - or _.
struct LocaleCase {
    const char* language;
    const char* country;
    const char* expected;
};

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTest, LocaleNamesTheLanguage) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(SystemLanguage::FromLocale(c.language, c.country), c.expected)
        << c.language << "_" << c.country;
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguageTest,
                         ::testing::Values(LocaleCase{"zh", "CN", "ChineseSimplified"},
                                           LocaleCase{"zh", "", "ChineseSimplified"},
                                           LocaleCase{"zh", "SG", "ChineseSimplified"},
                                           LocaleCase{"zh", "TW", "ChineseTraditional"},
                                           LocaleCase{"ZH", "hk", "ChineseTraditional"},
                                           LocaleCase{"zh-Hant", "", "ChineseTraditional"},
                                           LocaleCase{"zh_Hans", "", "ChineseSimplified"},
                                           LocaleCase{"en", "US", "English"},
                                           LocaleCase{"fr", "CA", "French"}, LocaleCase{"tlh", "", "Unknown"},
                                           LocaleCase{"", "", "Unknown"}),
                         [](const auto& info) {
                             // Builds the test name, such as zh_TW. Test names must be unique and
                             // not empty, so the case without a locale gets a name of its own.
                             std::string locale = info.param.language;
                             if (*info.param.country != '\0') {
                                 locale += std::string("_") + info.param.country;
                             }
                             return locale.empty() ? std::string("NoLocale") : CaseName::Clean(locale);
                         });

// On Linux the preferred locales come from the environment.
TEST(SystemLanguageNameTest, TheSystemLocaleIsRead) {
    // These take precedence over LANG, so a value set on the machine running the test would hide
    // the one set below.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        unsetenv(variable);
    }
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::Name(), "ChineseTraditional");
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::Name(), "English");
}

} // namespace
