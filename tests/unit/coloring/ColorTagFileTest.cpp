/*
 * Feeds short colour-tag texts to the parser and checks the entries that come out, then applies
 * one such text to a bare GamingUI and checks the palette names and colours it builds. In the
 * text, entries are parted by "~", the parts of an entry by "/" and page colours by ",". The
 * GamingUI test needs an engine to create objects, while the parser tests run without one.
 */
#include "coloring/ColorTagFile.h"
#include "coloring/GamingUI.h"
#include "data/InterfaceLanguage.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
// The result is dereferenced unchecked, so pass only strings that parse, with their leading "#".
Color Hex(const char* html) {
    return *Color::TryParseHtmlString(html);
}
} // namespace

TEST(ColorTagFile, ReadsEntriesAcrossLineBreaksAndSkipsEmptyItems) {
    // With the line breaks gone, the text between the first two "~" is empty and makes no entry,
    // and the doubled comma adds no page colour.
    auto entries =
        ColorTagFile::Parse("Spring/春日/ffe5d9/f4acb7,,ffcad4~\r\n~\tOcean/海洋/ca\nf0f8/03045e~");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].englishName, "Spring");
    EXPECT_EQ(entries[0].chineseName, "春日");
    EXPECT_EQ(entries[0].tagColor, Hex("#ffe5d9"));
    EXPECT_EQ(entries[0].pageColors, (std::vector<Color>{Hex("#f4acb7"), Hex("#ffcad4")}));
    EXPECT_EQ(entries[1].tagColor, Hex("#caf0f8")) << "a line break inside a colour is removed first";
}

TEST(ColorTagFile, BadColoursAreTransparentBlackAndOnlyPageColoursWarn) {
    ScopedLogCapture logs;
    auto entries = ColorTagFile::Parse("Odd/奇/zzzzzz/ff0000,nothex,00ff00");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].tagColor, Color::clear());
    EXPECT_EQ(entries[0].pageColors, (std::vector<Color>{Hex("#ff0000"), Color::clear(), Hex("#00ff00")}));
    // Two colours are bad here, but the count is one: "zzzzzz" stands in the tag's place and
    // "nothex" among the page colours.
    EXPECT_EQ(logs.sink().Count("颜色解析错误"), 1u);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "颜色解析错误"));
}

TEST(ColorTagFile, TheSecondToLastPartIsTheTagColourWhateverComesBetween) {
    auto entries = ColorTagFile::Parse("Berry/莓果/extra/ffb3c1/590d22~Single");
    ASSERT_EQ(entries.size(), 1u) << "an entry without both names is skipped";
    EXPECT_EQ(entries[0].tagColor, Hex("#ffb3c1"));
    EXPECT_EQ(entries[0].pageColors, (std::vector<Color>{Hex("#590d22")}));
}

class GamingUITagsTest : public EngineFixture {};

TEST_F(GamingUITagsTest, PageZeroIsBuiltInAndNamesFollowTheSystemLanguage) {
    for (const char* language : {"ChineseTraditional", "English"}) {
        InterfaceLanguage::SetSystemLanguage(language);
        auto* ui = GameObject::Create("GamingUI")->AddComponent<GamingUI>();
        ui->ApplyColorTags("Spring/春日/ffe5d9/f4acb7");
        bool chinese = std::string(language) != "English";
        // One entry in the text gives two names, because the built-in page comes first and shifts
        // the entry to index 1.
        ASSERT_EQ(ui->colorTagNames.size(), 2u);
        EXPECT_EQ(ui->colorTagNames[0], chinese ? "默认" : "Default");
        EXPECT_EQ(ui->colorTagNames[1], chinese ? "春日" : "Spring");
        EXPECT_EQ(ui->colorNameColors[0], (Color{255.0f / 255, 245.0f / 255, 221.0f / 255, 1}));
        EXPECT_EQ(ui->colorTagColors[0].size(), 8u) << "a placeholder until a picture opens";
    }
    InterfaceLanguage::SetSystemLanguage("English");
}
