/*
 * Checks reading, atomic writing and name checks against real temporary folders, and how the data
 * and assets folders are chosen. The data folder test changes process-wide state, both the Paths
 * setting and an environment variable, and puts it back before it ends.
 */
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(FileUtil, AtomicWriteReplacesWholeFileAndLeavesNoTempFiles) {
    TempDir dir;
    std::filesystem::path file = dir.path() / "svgConfig_net_v2.txt";
    EXPECT_FALSE(FileUtil::ReadAllText(file).has_value());
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(file, "first, longer content"));
    // The length is given because the text holds a NUL, at which the plain constructor would stop
    // after one byte. Being shorter than the first content, it would also show any leftover of it.
    std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(file, binary));
    EXPECT_EQ(FileUtil::ReadAllText(file), binary);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

// The parent folder is missing, and the write has to report that rather than create it.
TEST(FileUtil, FailedWriteLogsAndCreatesNothing) {
    TempDir dir;
    std::filesystem::path file = dir.path() / "missing-folder" / "a.txt";
    ScopedLogCapture log;
    EXPECT_FALSE(FileUtil::WriteAllTextAtomic(file, "x"));
    EXPECT_TRUE(log.Contains(LogType::Error, "FileUtil: cannot write " + file.string()));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing-folder"));
}

TEST(FileUtil, SafeNames) {
    for (const char* good : {"rose-202104271005301234_save.png", "Svg/rose", "a..b", ".conf"}) {
        EXPECT_TRUE(FileUtil::IsSafeRelativePath(good)) << good;
    }
    // A ".." part is refused even where the path would stay inside, as in a/.., while dots within
    // a name such as a..b are accepted.
    for (const char* bad : {"", "..", "../x", "a/../../x", "a/..", "/abs", "a\\b"}) {
        EXPECT_FALSE(FileUtil::IsSafeRelativePath(bad)) << bad;
    }
    EXPECT_FALSE(FileUtil::IsSafeRelativePath(std::string_view("a\0b", 3)));
    EXPECT_TRUE(FileUtil::IsSafeFileName("rose-1_CaptureImg.png"));
    for (const char* bad : {"Svg/rose", ".", "..", ""}) {
        EXPECT_FALSE(FileUtil::IsSafeFileName(bad)) << bad;
    }
}

TEST(Paths, DataFolderIsSetOrThePlatformsPerUserFolder) {
    TempDir dir;
    Paths::SetPersistentDataPath(dir.str() + "/data/");
    EXPECT_EQ(Paths::persistentDataPath(), dir.str() + "/data");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "data"));

    // The default comes from SDL, which honours XDG_DATA_HOME on Linux.
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv call below may invalidate the pointer that getenv returned.
    std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", dir.str().c_str(), 1);
    Paths::SetPersistentDataPath("");
    EXPECT_EQ(Paths::persistentDataPath(), dir.str() + "/fennick/coloring");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "fennick/coloring"));
    if (previous) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    // Resolved again once the variable is restored, so that later tests do not inherit a path
    // inside this test's dir.
    Paths::SetPersistentDataPath("");
}

TEST(Paths, AssetsDefaultToTheFolderBesideTheProgram) {
    Paths::SetAssetsPath("");
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Paths::assetsPath(), (program.parent_path() / "assets").string());
}
