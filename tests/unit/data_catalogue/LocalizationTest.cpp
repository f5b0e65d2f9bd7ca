/*
 * Checks the text table and the choice of interface language. A test writes location.txt into the
 * temporary resources folder, creates a LocalizationRoot and loads it, either through
 * InitLocalization, which follows the interface language, or through AddLcalFile with a column
 * name. Lookups then answer from the loaded column, and a LocalLanguage component copies its key's
 * text into the Text control beside it. The table file has to exist before the load.
 */
#include "data/InterfaceLanguage.h"
#include "data/LocalizationRoot.h"

#include "data/LocalLanguage.h"
#include "platform/ui/Text.h"
#include "unit/data_catalogue/CatalogueFixture.h"

#include <gtest/gtest.h>

namespace {

class LocalizationTest : public CatalogueFixture {
  protected:
    void WriteTable(const std::string& text) {
        ASSERT_TRUE(FileUtil::CreateDirectories(resources()));
        ASSERT_TRUE(FileUtil::WriteAllTextAtomic(resources() / "location.txt", text));
    }

    // Only adds the component; the table is empty until a test loads it.
    LocalizationRoot* CreateTable() { return GameObject::Create("Config")->AddComponent<LocalizationRoot>(); }
};

TEST_F(LocalizationTest, TheInterfaceLanguagePicksTheColumn) {
    // The doubled backslash puts the two characters \n into the file; the loader has to turn them
    // into a real line break, as the expected texts show.
    WriteTable("Key|Cn|En\nID_Home|首页|Home\nID_Two|两行\\n文字|Two\\nlines\n");
    // French has no column of its own and gets the English one.
    for (auto [language, home, two] :
         {std::tuple{"ChineseSimplified", "首页", "两行\n文字"}, std::tuple{"English", "Home", "Two\nlines"},
          std::tuple{"French", "Home", "Two\nlines"}}) {
        SCOPED_TRACE(language);
        InterfaceLanguage::SetSystemLanguage(language);
        // Each round adds another table while the earlier ones still exist, and the newest
        // initialised one must become the instance.
        LocalizationRoot* table = CreateTable();
        table->InitLocalization();
        EXPECT_EQ(LocalizationRoot::inst(), table);
        EXPECT_EQ(table->GetLocalizedValue("ID_Home"), home);
        EXPECT_EQ(table->GetLocalizedValue("ID_Two"), two);
        EXPECT_EQ(table->GetLocalizedValue("ID_None"), "");
    }
}

TEST_F(LocalizationTest, OddLinesAndHeadersAreReadAsTheTableSays) {
    // No header cell starts with "En": column 1. A lone "x" line and empty lines are skipped;
    // carriage returns stay in the last cell of each line.
    WriteTable("Key|Chinese|Japanese\r\nA|一|いち\r\nx\n\nB|二|に\r\nShort\nA|again|again\n");
    LocalizationRoot* table = CreateTable();
    table->AddLcalFile("En");
    EXPECT_EQ(table->GetLocalizedValue("A"), "一");
    EXPECT_EQ(table->GetLocalizedValue("B"), "二");
    // Two keys remain, A and B. "Short" has no second cell and is left out with a warning, and the
    // repeated A keeps its first value.
    EXPECT_EQ(table->localizedText.size(), 2u);
    // A second load replaces the values of the first, so A changes from the Chinese to the
    // Japanese cell.
    table->AddLcalFile("Japanese");
    EXPECT_EQ(table->GetLocalizedValue("A"), "いち\r");
    EXPECT_TRUE(log.Contains(LogType::Warning, "line 6 of \"location\" has no column"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "the key \"A\" is in \"location\" twice"));
    EXPECT_FALSE(table->localizedText.contains("x"));
}

TEST_F(LocalizationTest, AMissingTableAnswersEmptyTextEverywhere) {
    LocalizationRoot* table = CreateTable();
    // No table was written for this test, so the load fails; lookups must still answer with empty
    // text.
    table->InitLocalization();
    EXPECT_TRUE(log.Contains(LogType::Error, "[resources load failed !]"));
    EXPECT_EQ(table->GetLocalizedValue("ID_Home"), "");
}

TEST_F(LocalizationTest, ATextControlShowsItsKeysTextWhenItsSceneStarts) {
    WriteTable("Key|Cn|En\nID_Home|首页|Home\n");
    InterfaceLanguage::SetSystemLanguage("ChineseTraditional");
    CreateTable()->InitLocalization();
    GameObject* label = GameObject::Create("label");
    auto* text = label->AddComponent<Text>();
    text->setText("placeholder");
    // The key is set after the component is added, so the text can only be filled in later, on the
    // first frame. Traditional Chinese also reads the Cn column.
    label->AddComponent<LocalLanguage>()->key = "ID_Home";
    EXPECT_EQ(text->text(), "placeholder");
    Step();
    EXPECT_EQ(text->text(), "首页");
}

TEST_F(LocalizationTest, TheLanguageOptionWinsOverTheSystemLanguage) {
    LocalLanguage::UseLanguage("zh");
    EXPECT_EQ(InterfaceLanguage::Current(), Lang::zh);
    LocalLanguage::UseLanguage("en");
    EXPECT_EQ(InterfaceLanguage::Current(), Lang::en);
    setenv("LANG", "zh_CN.UTF-8", 1);
    // These variables take precedence over LANG where they are set, so they are removed to let
    // LANG alone decide.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    // An empty option means no choice was made and the system language counts again, which
    // replaces the "en" set above.
    LocalLanguage::UseLanguage("");
    EXPECT_EQ(InterfaceLanguage::Current(), Lang::zh);
    LocalLanguage::UseLanguage("klingon");
    EXPECT_TRUE(log.Contains(LogType::Warning, "unknown language \"klingon\""));
    EXPECT_EQ(InterfaceLanguage::Current(), Lang::zh);
}

TEST_F(LocalizationTest, TheShippedTableHasBothLanguagesOnEveryLine) {
    std::optional<std::string> shipped =
        FileUtil::ReadAllText(std::string(FENNICK_SOURCE_DIR) + "/assets/Resources/location.txt");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->find('\r'), std::string::npos);
    // The shipped table is copied into the test's resources so that it goes through the same
    // loader as the other tables.
    WriteTable(*shipped);
    LocalizationRoot* table = CreateTable();
    table->AddLcalFile("Cn");
    size_t chinese = table->localizedText.size();
    EXPECT_GT(chinese, 10u);
    EXPECT_EQ(table->GetLocalizedValue("ID_Home"), "首页");
    table->AddLcalFile("En");
    // Lines without the wanted column are skipped, so equal counts for both columns mean no line
    // lacks its English cell. The warning check below also rules out repeated keys.
    EXPECT_EQ(table->localizedText.size(), chinese);
    EXPECT_EQ(table->GetLocalizedValue("ID_Home"), "Home");
    EXPECT_FALSE(log.Contains(LogType::Warning, "location"));
}

} // namespace
