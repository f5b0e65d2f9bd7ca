/*
 * Does the process-wide and file-system work behind the test helpers. Log capture and temporary
 * folders last as long as an object: the destructor undoes what the constructor set up, while the
 * ad switch stays as it was last set. The picture check loads a reference PNG, settles the size
 * first and then lets a pixel count decide. The video check runs ffprobe as a child process and
 * turns its JSON into a plain struct.
 */
#include "support/TestSupport.h"

#include "data/AndroidConfig.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/files/FileUtil.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) {
    Debug::SetConsoleEnabled(false);
    Debug::AddSink(sink_);
}

// Turns the console on whatever its state was before, so when captures nest, the end of the inner
// one brings the console back while the outer sink still records.
ScopedLogCapture::~ScopedLogCapture() {
    Debug::RemoveSink(sink_);
    Debug::SetConsoleEnabled(true);
}

void SetAdsSwitch(bool on) {
    AndroidConfig* config = AndroidConfig::Instance();
    if (!config) {
        config = GameObject::Create("AndroidConfig")->AddComponent<AndroidConfig>();
        config->setEnabled(false);
    }
    config->shouldShowADS = on;
}

TempDir::TempDir() {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    // A 64-bit random name keeps test processes that run at the same time out of each other's
    // folders.
    path_ = std::filesystem::temp_directory_path() / ("fennick-test-" + std::to_string(gen()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a folder that cannot be removed is left behind; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string FixturePath(const std::string& relative) {
    return std::string(FENNICK_FIXTURES_DIR) + "/" + relative;
}

std::string ScreenshotPath(const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(FENNICK_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

std::filesystem::path OpenMojiCache() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("FENNICK_OPENMOJI_CACHE"); env != nullptr && *env != '\0') {
        return env;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "") / ".cache" / "fennick-openmoji";
}

std::vector<std::filesystem::path> OpenMojiSample(size_t count) {
    std::filesystem::path wrapped = OpenMojiCache() / "wrapped";
    std::vector<std::filesystem::path> all;
    if (std::filesystem::is_directory(wrapped)) {
        for (const auto& e : std::filesystem::directory_iterator(wrapped)) {
            if (e.path().extension() == ".svg") {
                all.push_back(e.path());
            }
        }
    }
    // Directory iteration has no fixed order; sorting makes the sample the same on every run.
    std::sort(all.begin(), all.end());
    std::vector<std::filesystem::path> sample;
    // Ten files and a count of 4 give step 2 and indices 0, 2, 4 and 6, where the size limit stops
    // the loop. The inner max avoids dividing by zero, the outer one keeps the step at 1 when
    // there are fewer files than asked for.
    size_t step = std::max<size_t>(1, all.size() / std::max<size_t>(1, count));
    for (size_t i = 0; i < all.size() && sample.size() < count; i += step) {
        sample.push_back(all[i]);
    }
    return sample;
}

int DifferentPixels(const Texture2D& a, const Texture2D& b, int tolerance, bool withAlpha) {
    const auto& pa = a.pixelsTopDown();
    const auto& pb = b.pixelsTopDown();
    // The bytes are subtracted as int, so 10 against 250 gives a distance of 240; a distance equal
    // to the tolerance still passes.
    auto far = [tolerance](uint8_t x, uint8_t y) { return std::abs(x - y) > tolerance; };
    int count = 0;
    // Pixels beyond the shorter image are not counted, so callers compare the sizes first.
    for (size_t i = 0; i < pa.size() && i < pb.size(); ++i) {
        bool differs = far(pa[i].r, pb[i].r) || far(pa[i].g, pb[i].g) || far(pa[i].b, pb[i].b) ||
                       (withAlpha && far(pa[i].a, pb[i].a));
        count += differs ? 1 : 0;
    }
    return count;
}

void ExpectMatchesReference(const Texture2D& image, const std::string& referencePath, int tolerance,
                            int maxDifferent, bool withAlpha) {
    if (std::getenv("FENNICK_UPDATE_REFERENCES")) {
        ASSERT_TRUE(image.SavePNG(referencePath));
        // Skipping, like a failed ASSERT, returns from this function only; the calling test runs
        // on after it.
        GTEST_SKIP() << "reference written: " << referencePath;
    }
    auto bytes = FileUtil::ReadAllText(referencePath);
    ASSERT_TRUE(bytes) << "missing reference " << referencePath << " (run with FENNICK_UPDATE_REFERENCES=1)";
    Texture2D reference(1, 1);
    ASSERT_TRUE(reference.LoadImage(*bytes)) << referencePath;
    // Pixels are paired by index, so with unequal widths the rows would shift against each other
    // and the count would mean nothing.
    ASSERT_EQ(reference.width(), image.width()) << referencePath;
    ASSERT_EQ(reference.height(), image.height()) << referencePath;
    EXPECT_LE(DifferentPixels(image, reference, tolerance, withAlpha), maxDifferent) << referencePath;
}

VideoProbe ProbeVideo(const std::string& path) {
    // Counting frames makes ffprobe decode the whole stream, which is what fills nb_read_frames.
    std::string command = "ffprobe -v error -count_frames -show_entries "
                          "stream=codec_type,codec_name,width,height,r_frame_rate,nb_read_frames:"
                          "format=duration -of json '" +
                          path + "' 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) {
            output.append(buffer, n);
        }
        pclose(pipe);
    }
    // Without exceptions, empty output (no ffprobe, for one) parses to a discarded value, which is
    // no object and leaves `read` false.
    nlohmann::json probe = nlohmann::json::parse(output, nullptr, false);
    VideoProbe result;
    if (!probe.is_object() || !probe.contains("format")) {
        return result;
    }
    result.read = true;
    // ffprobe writes the duration and the frame count as JSON strings but width and height as
    // numbers, hence the separate conversions.
    result.duration = std::stod(probe["format"].value("duration", "0"));
    for (const auto& stream : probe.value("streams", nlohmann::json::array())) {
        std::string type = stream.value("codec_type", "");
        if (type == "audio") {
            ++result.audioStreams;
        } else if (type == "video") {
            // With several video streams the fields describe the last one, while the counter shows
            // how many there were.
            ++result.videoStreams;
            result.codec = stream.value("codec_name", "");
            result.width = stream.value("width", 0);
            result.height = stream.value("height", 0);
            result.frameRate = stream.value("r_frame_rate", "");
            result.frames = std::stoi(stream.value("nb_read_frames", "0"));
        }
    }
    return result;
}
