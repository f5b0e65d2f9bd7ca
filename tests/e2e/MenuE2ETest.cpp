// The menu played through the real program, headless, with scripts: a picture chosen in
// the catalogue and finished joins My works under a new record; in the next run My works
// continues exactly that record.
#include "platform/files/FileUtil.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace {
using Json = nlohmann::json;

const char* kFirstCatalogueCell =
    "MenuCanvas/MenuUI/HomePage/CenterPage/Content/GridRow/Grid/Content/MainCell/item";
const char* kFirstMyWorksCell = "MenuCanvas/MenuUI/MyPage/MyPanel/Viewport/Content/MyCell/item";

class MenuE2ETest : public ::testing::Test {
  protected:
    // Runs the program's main scene with a script; the script's WORK is the test folder.
    int Run(const std::string& script) {
        std::string text = script;
        for (size_t at = text.find("WORK"); at != std::string::npos; at = text.find("WORK")) {
            text.replace(at, 4, dir.str());
        }
        std::string scriptFile = dir.str() + "/script.txt";
        EXPECT_TRUE(FileUtil::WriteAllTextAtomic(scriptFile, text));
        std::string command = std::string(FENNICK_PROGRAM) + " --headless --data-dir " + dir.str() +
                              "/data --size 1080x1920 --script " + scriptFile + " > " + dir.str() +
                              "/out.txt 2>&1";
        return std::system(command.c_str());
    }
    Json Read(const std::string& name) {
        auto text = FileUtil::ReadAllText(dir.str() + "/" + name);
        EXPECT_TRUE(text.has_value()) << name;
        return text ? Json::parse(*text, nullptr, false) : Json();
    }

    TempDir dir;
};
} // namespace

TEST_F(MenuE2ETest, AFinishedPictureIsContinuedFromMyWorksInTheNextRun) {
    std::string finish = std::string("frames 30\n") + "tap-object " + kFirstCatalogueCell +
                         "\n"
                         "frames 20\n"
                         "expect-log 插屏广告不播放\n"
                         "tap-object ColoringCanvas/GamingUI/TopBar/FinishButton\n"
                         "frames 20\n"
                         "tap-object EndAndCountineCanvas/TopButtons/CloseButton\n"
                         "frames 20\n"
                         "tap-object MenuCanvas/MenuUI/BottomBar/MyWorksTab\n"
                         "frames 20\n"
                         "screenshot WORK/myworks.png\n"
                         "dump-prefs WORK/prefs.json\n";
    ASSERT_EQ(Run(finish), 0) << *FileUtil::ReadAllText(dir.str() + "/out.txt");
    Json prefs = Read("prefs.json");
    Json records = Json::parse(prefs["playerData"]["value"].get<std::string>());
    ASSERT_EQ(records.size(), 1u);
    std::string record = records[0];
    EXPECT_TRUE(std::regex_match(record, std::regex("[a-z_]+-[0-9]{18}"))) << record;
    EXPECT_EQ(prefs["FirstEnterPic"]["value"], "False");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / (record + "_save.png")))
        << "its progress image shows in My works";

    std::string resume = std::string("frames 30\n") + "tap-object MenuCanvas/MenuUI/BottomBar/MyWorksTab\n" +
                         "frames 10\n" + "tap-object " + kFirstMyWorksCell +
                         "\n"
                         "frames 20\n"
                         "tap-object EndAndCountineCanvas/CountineButton\n"
                         "frames 20\n"
                         "dump-state WORK/state.json\n"
                         "dump-prefs WORK/prefs2.json\n";
    ASSERT_EQ(Run(resume), 0) << *FileUtil::ReadAllText(dir.str() + "/out.txt");
    Json state = Read("state.json");
    EXPECT_EQ(state["levelName"], record);
    EXPECT_EQ(state["playing"], true);
    EXPECT_EQ(Read("prefs2.json")["CurrentPlayingId"]["value"], "") << "a record continued from My works";
}
