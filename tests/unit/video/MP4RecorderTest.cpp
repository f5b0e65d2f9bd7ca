/*
 * Records short videos, some from made-up frames and one from a camera, and reads the files back
 * with ffprobe and ffmpeg, so that the result is judged by a decoder outside the recorder. Frames
 * are committed with a time in nanoseconds, and the recorder sorts them into slots of its frame
 * rate. Finish ends a recording and waits for the path of the written file; probing comes after
 * that, or after the recorder is destroyed. Both command line tools must be installed for the
 * tests to pass.
 */
#include "platform/video/MP4Recorder.h"
#include "platform/files/Paths.h"
#include "platform/video/CameraInput.h"
#include "platform/video/RealtimeClock.h"
#include "support/TestSupport.h"
#include "unit/render/RenderFixture.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Both sides are even; an odd width is refused, as a test below shows.
constexpr int kVideoWidth = 480;
constexpr int kVideoHeight = 854;
// Frame times count in nanoseconds, in 64 bits because a 32-bit integer overflows after about two
// seconds.
constexpr int64_t kSecond = 1'000'000'000;

// One flat colour per frame, with `shade` as its red part, so that successive frames differ.
std::vector<Color32> Frame(uint8_t shade) {
    return std::vector<Color32>(static_cast<size_t>(kVideoWidth) * kVideoHeight,
                                Color32{shade, 90, 200, 255});
}

std::string Finish(MP4Recorder& recorder) {
    std::shared_future<std::string> done = recorder.FinishWriting();
    // An EXPECT, because ASSERT cannot be used in a function that returns a value. After a timeout
    // get() therefore goes on waiting, and it rethrows the error if writing failed.
    EXPECT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    return done.get();
}

// The first frame of a video, decoded by ffmpeg as RGB rows from the top down.
std::vector<uint8_t> FirstFrameRgb(const std::string& path, int width, int height) {
    std::string command =
        "ffmpeg -v error -i '" + path + "' -frames:v 1 -f rawvideo -pix_fmt rgb24 - 2>/dev/null";
    std::vector<uint8_t> rgb;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        uint8_t buffer[65536];
        // A pipe hands over its data in pieces of varying size, so it is read until fread returns
        // nothing.
        for (size_t n; (n = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) {
            rgb.insert(rgb.end(), buffer, buffer + n);
        }
        pclose(pipe);
    }
    // ffmpeg's messages are dropped, so a failed decode shows here, as too few bytes: 480 x 854
    // needs 1229760.
    EXPECT_EQ(rgb.size(), static_cast<size_t>(width) * height * 3);
    return rgb;
}

} // namespace

// Committed at 60 frames a second, a video of 30 keeps one frame per slot: two seconds are
// 60 frames that a standard player reads as H.264 at 480 x 854 and 30 fps, without sound.
TEST(MP4RecorderTest, FramesFallIntoThirtyASecondAndTheFilePlaysWithoutSound) {
    TempDir dir;
    std::string path = dir.str() + "/clip.mp4";
    // The two zeros ask for no sound; the next test passes 44100 and 2 in their place.
    MP4Recorder recorder(kVideoWidth, kVideoHeight, 30.0f, 0, 0, 5909760, 3, path);
    ASSERT_TRUE(recorder.ok());
    for (int i = 0; i < 120; ++i) {
        int64_t at = i * kSecond / 60;
        // Even frames open a new slot of 1/30 s and odd ones fall into a slot already filled. The
        // division rounds down, so frame 2 comes at 33333333 ns, a fraction before its slot
        // begins, and must still count for it.
        EXPECT_EQ(recorder.WantsFrame(at), i % 2 == 0) << i;
        // Committed whether wanted or not: the recorder itself has to drop the 60 surplus frames.
        recorder.CommitFrame(Frame(static_cast<uint8_t>(i * 2)), at);
    }
    EXPECT_EQ(recorder.committedFrames(), 60);
    EXPECT_EQ(Finish(recorder), path);
    EXPECT_FALSE(recorder.WantsFrame(3 * kSecond)) << "nothing more after the end";

    VideoProbe probe = ProbeVideo(path);
    ASSERT_TRUE(probe.read) << "ffprobe (Debian's ffmpeg) reads the file";
    EXPECT_EQ(probe.codec, "h264");
    EXPECT_EQ(probe.width, kVideoWidth);
    EXPECT_EQ(probe.height, kVideoHeight);
    EXPECT_EQ(probe.frameRate, "30/1");
    EXPECT_EQ(probe.frames, 60);
    // One frame of tolerance, 1/30 s.
    EXPECT_NEAR(probe.duration, 2.0, 1.0 / 30.0);
    EXPECT_EQ(probe.videoStreams, 1);
    EXPECT_EQ(probe.audioStreams, 0);
}

TEST(MP4RecorderTest, BadFramesAndBadSettingsAreRefusedWithAnError) {
    TempDir dir;
    {
        // Capturing starts before the recorder is made, because the constructor gives the warning.
        ScopedLogCapture log;
        MP4Recorder recorder(kVideoWidth, kVideoHeight, 30.0f, 44100, 2, 5909760, 3,
                             dir.str() + "/sound.mp4");
        EXPECT_TRUE(log.Contains(LogType::Warning, "no audio track"));
        // Ten pixels where 480 * 854 = 409920 are needed; the frame is refused and not counted.
        recorder.CommitFrame(std::vector<Color32>(10), 0);
        EXPECT_TRUE(log.Contains(LogType::Error, "does not fit"));
        EXPECT_EQ(recorder.committedFrames(), 0);
        // A frame that fits is still taken for the same time, and gives the file a picture to
        // probe.
        recorder.CommitFrame(Frame(0), 0);
        Finish(recorder);
        EXPECT_EQ(ProbeVideo(dir.str() + "/sound.mp4").audioStreams, 0);
    }
    struct Case {
        int width;
        int height;
        std::string path;
    };
    // An odd width fails on the size, and a folder that cannot be made under /proc fails on the
    // file.
    for (const Case& c :
         {Case{481, 854, dir.str() + "/odd.mp4"}, Case{480, 854, "/proc/no/such/folder/v.mp4"}}) {
        ScopedLogCapture log;
        MP4Recorder recorder(c.width, c.height, 30.0f, 0, 0, 5909760, 3, c.path);
        EXPECT_FALSE(recorder.ok()) << c.path;
        EXPECT_TRUE(log.Contains(LogType::Error, "MP4Recorder"));
        EXPECT_FALSE(recorder.WantsFrame(0));
        // The failure travels through the future: FinishWriting itself returns, and get() throws
        // where a good recorder gives the path.
        EXPECT_THROW(recorder.FinishWriting().get(), std::runtime_error) << c.path;
    }
}

TEST(MP4RecorderTest, ARecordingNeverFinishedIsClosedPlayableWhenTheRecorderGoes) {
    TempDir dir;
    std::string path = dir.str() + "/left.mp4";
    {
        // No FinishWriting here: the end of this block destroys the recorder, and the file is
        // probed only after that.
        MP4Recorder recorder(kVideoWidth, kVideoHeight, 30.0f, 0, 0, 5909760, 3, path);
        for (int i = 0; i < 15; ++i) {
            recorder.CommitFrame(Frame(static_cast<uint8_t>(i)), i * kSecond / 30);
        }
    }
    EXPECT_EQ(ProbeVideo(path).frames, 15);
}

// The camera input draws the camera into the video's size after each frame and commits it
// the right way up: a red square in the upper half of the view stays in the upper half.
class CameraInputTest : public RenderFixture {};

TEST_F(CameraInputTest, TheCameraIsRecordedEveryFrameTheRightWayUp) {
    TempDir dir;
    // Set before the recorder is made, which gets no path here and chooses one in this folder.
    Paths::SetPersistentDataPath(dir.str());
    RenderSystem::Instance().AttachToEngine();
    Camera* camera = MakeCamera("Main Camera", Color::white());
    MakeQuad("Red", {0, 2.5f, 0}, 3.0f, Color{1, 0, 0, 1}, Plain());
    MP4Recorder recorder(kVideoWidth, kVideoHeight, 30.0f, 0, 0, 5909760, 3);
    RealtimeClock clock;
    auto input = std::make_unique<CameraInput>(recorder, clock, camera);
    Step(30); // half a second at 60 frames a second: slots 0 to 15
    input->Dispose();
    // Frames drawn after Dispose must not be recorded; the count of 16 below would show them.
    Step(10);
    EXPECT_EQ(camera->targetTexture(), nullptr) << "the camera draws to the screen again";
    std::string path = Finish(recorder);
    EXPECT_EQ(std::filesystem::path(path).parent_path(), dir.path()) << "in the data folder";
    EXPECT_EQ(ProbeVideo(path).frames, 16);

    std::vector<uint8_t> rgb = FirstFrameRgb(path, kVideoWidth, kVideoHeight);
    ASSERT_FALSE(rgb.empty());
    auto pixel = [&](int x, int yFromTop) {
        // Rows run from the top with three bytes a pixel: the upper sample at (240, 157) starts at
        // byte (157 * 480 + 240) * 3 = 226800.
        size_t at = (static_cast<size_t>(yFromTop) * kVideoWidth + x) * 3;
        return Color32{rgb[at], rgb[at + 1], rgb[at + 2], 255};
    };
    // The view is 8 units high over 854 pixels; the square spans 1 to 4 units up.
    Color32 upper = pixel(kVideoWidth / 2, kVideoHeight / 2 - 270);
    // 270 pixels are about 2.5 units, so the upper sample hits the middle of the square and this
    // one the white below. An upside-down picture would swap them.
    Color32 lower = pixel(kVideoWidth / 2, kVideoHeight / 2 + 270);
    // Limits and not exact values, because the video encoding is lossy.
    EXPECT_GT(upper.r, 200) << upper;
    EXPECT_LT(upper.g, 60) << upper;
    EXPECT_GT(lower.g, 200) << "white below: " << lower;
    // The data path is static and outlasts the test, so it must not go on naming the temporary
    // folder.
    Paths::SetPersistentDataPath("");
}
