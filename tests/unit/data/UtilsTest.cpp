/*
 * Checks the small data helpers: screen shape, file addresses, whole-file writing, coloured log
 * lines and local time. Most tests run a table of inputs and print the failing one. Screen size
 * and the persistent data path are set through static calls, so the tests that change them put a
 * plain value back at the end. Files are written only inside a temporary folder that lives as long
 * as its test.
 */
#include "data/Utils.h"
#include "data/CFunc.h"
#include "data/ColorLog.h"
#include "data/LocalClock.h"

#include "platform/device/Screen.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(UtilsTest, TabletShapeFromSixTenthsUp) {
    struct Case {
        int width, height;
        bool pad;
    };
    // The measure is width over height, with 0.6 included: 600/1000 and 1080/1800 are exactly 0.6
    // and count, 599/1000 = 0.599 does not. It is not shorter side over longer side, since
    // 1920x1080 gives 1.78 and counts, while the same screen upright gives 0.5625 and does not.
    for (const Case& c : {Case{600, 1000, true}, Case{1080, 1800, true}, Case{599, 1000, false},
                          Case{1080, 1920, false}, Case{1536, 2048, true}, Case{1920, 1080, true}}) {
        Screen::SetSize(c.width, c.height);
        EXPECT_EQ(Utils::IsPad(), c.pad) << c.width << "x" << c.height;
    }
    Screen::SetSize(1080, 1920);
}

TEST(UtilsTest, ReplaceFileStartOnlyForAddressesThatStartWithIt) {
    struct Case {
        const char* path;
        const char* replaced;
    };
    // The prefix at the start decides whether anything changes, but then later occurrences go too:
    // the third address loses both and becomes "/data/rose.png", while the second keeps its inner
    // one. A single slash after "file:" is not the prefix.
    for (const Case& c :
         {Case{"file:///data/rose_save.png", "/data/rose_save.png"},
          Case{"/data/file://rose.png", "/data/file://rose.png"},
          Case{"file:///data/file://rose.png", "/data/rose.png"}, Case{"file:/x", "file:/x"}, Case{"", ""}}) {
        EXPECT_EQ(CFunc::ReplaceFileStart(c.path), c.replaced) << c.path;
    }
}

TEST(UtilsTest, FileDirectoryAndLocalPath) {
    EXPECT_EQ(CFunc::GetFileDirectory("file:///data/shots/rose.png"), "/data/shots");
    // Backslashes come back as forward slashes, so callers see one separator whatever the input
    // used.
    EXPECT_EQ(CFunc::GetFileDirectory("file://C:\\data\\rose.png"), "C:/data");
    EXPECT_EQ(CFunc::GetFileDirectory("rose.png"), "");
    TempDir dir;
    Paths::SetPersistentDataPath(dir.str());
    EXPECT_EQ(CFunc::GetLocalPath(), "file://" + dir.str());
    Paths::SetPersistentDataPath("");
}

TEST(UtilsTest, StreamWriterCreatesTheFolderAndReplacesTheFile) {
    TempDir dir;
    std::string file = (dir.path() / "a" / "b" / "rose_save.png").string();
    CFunc::StreamWriter("file://" + file, std::vector<uint8_t>{1, 2, 0, 3});
    // The length is given because the third byte is zero; without it the expected string would end
    // after two bytes.
    EXPECT_EQ(FileUtil::ReadAllText(file), std::string("\x01\x02\x00\x03", 4));
    CFunc::StreamWriter(file, std::vector<uint8_t>{'o', 'k'});
    EXPECT_EQ(FileUtil::ReadAllText(file), "ok");
}

TEST(UtilsTest, StreamWriterLogsWhatFailed) {
    ScopedLogCapture log;
    TempDir dir;
    // A plain file stands where the writer needs a folder, so creating the folder must fail.
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(dir.path() / "blocker", "a file"));
    std::string path = (dir.path() / "blocker" / "rose.png").string();
    CFunc::StreamWriter(path, std::vector<uint8_t>{1});
    EXPECT_TRUE(log.Contains(LogType::Error, "文件写入失败:" + path + " Error:"));
    EXPECT_EQ(FileUtil::ReadAllText(dir.path() / "blocker"), "a file");
}

TEST(UtilsTest, ColorLogWrapsTheLineInItsColourTag) {
    ScopedLogCapture log;
    ColorLog::DebugYellow("a");
    ColorLog::DebugBlue("b");
    ColorLog::DebugGreen("c");
    // Stops the test here if a line is missing, because the indexing below would read past the
    // end.
    ASSERT_EQ(log.sink().lines().size(), 3u);
    EXPECT_EQ(log.sink().lines()[0].text, "<color=yellow>a</color>");
    EXPECT_EQ(log.sink().lines()[1].text, "<color=#0000FF>b</color>");
    EXPECT_EQ(log.sink().lines()[2].text, "<color=#008000>c</color>");
    EXPECT_EQ(log.sink().lines()[2].type, LogType::Log);
}

TEST(UtilsTest, LocalTimeFormatsAndReadsBackExactly) {
    // The last argument is microseconds. Four f's keep the first four digits without rounding, so
    // 123456 gives 1234 and not 1235.
    LocalClock::TimePoint moment = LocalClock::Make(2021, 4, 27, 10, 5, 30, 123456);
    EXPECT_EQ(LocalClock::Format(moment, "yyyyMMddHHmmssffff"), "202104271005301234");
    EXPECT_EQ(LocalClock::Format(moment, "yyyy-MM-dd-HH:mm:ss"), "2021-04-27-10:05:30");
    EXPECT_EQ(LocalClock::Format(LocalClock::Make(2021, 1, 2, 3, 4, 5), "yyyy-MM-dd HH:mm:ss"),
              "2021-01-02 03:04:05");
    EXPECT_EQ(LocalClock::ParseExact("2021-04-27-10:05:30", "yyyy-MM-dd-HH:mm:ss"),
              LocalClock::Make(2021, 4, 27, 10, 5, 30));
    // Each text breaks one rule: an unpadded month, a trailing space, a wrong separator, a day
    // April does not have, minute 60, a letter among digits, and no text at all.
    for (const char* bad : {"2021-4-27-10:05:30", "2021-04-27-10:05:30 ", "2021-04-27 10:05:30",
                            "2021-04-31-10:05:30", "2021-04-27-10:60:30", "2021-04-27-1a:05:30", ""}) {
        EXPECT_FALSE(LocalClock::ParseExact(bad, "yyyy-MM-dd-HH:mm:ss")) << bad;
    }
}

} // namespace
