/*
 * Builds a small assets tree on disk, points Paths at it and looks files up by name through
 * Resources. Every test gets a fresh tree: SetUp writes the files and then sets the folder, and
 * TearDown returns Paths to its default so that the setting does not outlive the tree.
 */
#include "platform/files/Resources.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
// An assets folder of its own, with a file just outside Resources that no name may reach.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Write("Resources/svginfos/rose.svg", "<svg/>");
        Write("Resources/location.txt", "texts");
        Write("Resources/both.txt", "txt wins");
        Write("Resources/both.json", "{}");
        Write("Resources/Svg/rose.png", "\x89PNG");
        Write("Resources/svgConfig.bin", "exact");
        Write("secret.txt", "outside");
        Paths::SetAssetsPath(assets.str() + "/");
    }
    void TearDown() override { Paths::SetAssetsPath(""); }

    // The parent folders come first because the atomic write does not create them. A failed ASSERT
    // here returns from this helper only, so SetUp carries on.
    void Write(const std::string& relative, const std::string& content) {
        std::filesystem::path path = assets.path() / relative;
        ASSERT_TRUE(FileUtil::CreateDirectories(path.parent_path()));
        ASSERT_TRUE(FileUtil::WriteAllTextAtomic(path, content));
    }

    TempDir assets;
};
} // namespace

TEST_F(ResourcesTest, FoldersSitUnderTheAssetsFolder) {
    EXPECT_EQ(Paths::assetsPath(), assets.str());
    EXPECT_EQ(Paths::resourcesPath(), assets.str() + "/Resources");
    EXPECT_EQ(Paths::streamingAssetsPath(), assets.str() + "/StreamingAssets");
}

TEST_F(ResourcesTest, LoadsTextByNameWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("svginfos/rose"), "<svg/>");
    EXPECT_EQ(Resources::LoadText("location"), "texts");
    EXPECT_EQ(Resources::LoadText("location.txt"), "texts");
    EXPECT_EQ(Resources::LoadText("svgConfig.bin"), "exact");
    EXPECT_EQ(Resources::LoadText("both"), "txt wins");
    // The one file of this name is a .png, which is not among the text extensions.
    EXPECT_FALSE(Resources::LoadText("Svg/rose").has_value());
    EXPECT_FALSE(Resources::LoadText("svginfos/tulip").has_value());
    EXPECT_FALSE(Resources::LoadText("svginfos").has_value());
}

TEST_F(ResourcesTest, ExistsFindsTexturesAndTexts) {
    EXPECT_TRUE(Resources::Exists("Svg/rose"));
    EXPECT_TRUE(Resources::Exists("svginfos/rose"));
    EXPECT_FALSE(Resources::Exists("Svg/tulip"));
    EXPECT_EQ(Resources::ResolvePath("Svg/rose", Resources::kTextureExtensions),
              assets.path() / "Resources/Svg/rose.png");
}

// With .txt added, the first two names would reach the existing secret.txt, so a lookup that left
// the folder would return its text instead of merely finding nothing.
TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreRejectedWithAWarning) {
    for (const char* name :
         {"../secret", "svginfos/../../secret", "..", "/etc/passwd", "svginfos\\rose", ""}) {
        // A new capture for each name keeps a warning about an earlier name from satisfying the
        // check below.
        ScopedLogCapture log;
        EXPECT_FALSE(Resources::LoadText(name).has_value()) << name;
        EXPECT_FALSE(Resources::Exists(name)) << name;
        EXPECT_TRUE(log.Contains(LogType::Warning, "Resources: rejected the resource name")) << name;
    }
}
