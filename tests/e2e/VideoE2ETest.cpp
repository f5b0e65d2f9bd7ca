// The video of a finished picture made through the real program, headless: the finished
// picture's video button, the reveal recorded, and the MP4 handed to the desktop stand-in's
// album and share folders, where a standard player reads it.
#include "e2e/ProgramFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr bool kWithAds = FENNICK_HAS_ADS;

std::vector<std::filesystem::path> VideosIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".mp4") {
                found.push_back(entry.path());
            }
        }
    }
    return found;
}

} // namespace

class VideoE2ETest : public ProgramFixture {};

TEST_F(VideoE2ETest, AFinishedPictureBecomesAVideoInTheAlbumAndTheShareFolder) {
    std::string script =
        "frames 30\n"
        "tap-object MenuCanvas/MenuUI/HomePage/CenterPage/Content/GridRow/Grid/Content/MainCell/item\n"
        "frames 20\n"
        "tap-object ColoringCanvas/GamingUI/TopBar/FinishButton\n"
        "frames 20\n"
        "tap-object EndAndCountineCanvas/VideoButton\n"
        "await-log RevealVideo: the video is ready\n"
        "frames 10\n";
    ASSERT_EQ(RunProgram(script, "--scene MainScene --size 540x960"), 0) << Output();
    std::vector<std::filesystem::path> made = VideosIn(dir.path() / "data");
    ASSERT_EQ(made.size(), 1u) << Output();
    VideoProbe probe = ProbeVideo(made[0].string());
    EXPECT_EQ(probe.codec, "h264");
    EXPECT_EQ(probe.width, 480);
    EXPECT_EQ(probe.height, 854);
    EXPECT_EQ(probe.frameRate, "30/1");
    EXPECT_EQ(probe.audioStreams, 0);
    EXPECT_NEAR(probe.duration, 5.0, 1.0 / 30.0);
    size_t expected = kWithAds ? 1u : 0u;
    EXPECT_EQ(VideosIn(dir.path() / "data" / "Pictures").size(), expected) << "saved to the album";
    EXPECT_EQ(VideosIn(dir.path() / "data" / "Shared").size(), expected) << "offered to share";
}
