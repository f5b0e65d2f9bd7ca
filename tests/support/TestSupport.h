// Shared helpers for the test programs: log capture, temporary folders and image comparison.
#pragma once

#include "platform/core/CaptureLogSink.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Texture2D;

// Registers a capture sink for the lifetime of the object and silences the console.
class ScopedLogCapture {
  public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CaptureLogSink& sink() { return *sink_; }
    bool Contains(std::string_view fragment) const { return sink_->Contains(fragment); }
    bool Contains(LogType type, std::string_view fragment) const { return sink_->Contains(type, fragment); }

  private:
    std::shared_ptr<CaptureLogSink> sink_;
};

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

// The remote settings' master switch of ads and reward locks, as if the settings had been
// read: the AndroidConfig of the run (made, and switched off so it fetches nothing, when
// there is none). Without one, the switch reads off.
void SetAdsSwitch(bool on);

// Path of a file under tests/fixtures.
std::string FixturePath(const std::string& relative);

// Where a look test keeps its screenshot for people to look at: the build folder's
// screenshots/ (created when missing).
std::string ScreenshotPath(const std::string& name);

// The OpenMoji cache that tools/openmoji/fetch.sh fills: $FENNICK_OPENMOJI_CACHE or
// ~/.cache/fennick-openmoji. Its wrapped/ folder holds the emoji in the picture layout.
std::filesystem::path OpenMojiCache();
// Up to `count` wrapped emoji, every n-th in name order so that the sample spans the whole
// set; empty without the cache.
std::vector<std::filesystem::path> OpenMojiSample(size_t count);
// What ffprobe (Debian's ffmpeg package) reads from a video file, as a standard player
// would: the video stream's codec, size and frame rate, the frames it decodes, the
// container's duration and how many audio streams there are. `read` is false when ffprobe
// could not open the file (or is not installed).
struct VideoProbe {
    bool read = false;
    std::string codec;
    int width = 0;
    int height = 0;
    std::string frameRate;
    int frames = 0;
    double duration = 0.0;
    int videoStreams = 0;
    int audioStreams = 0;
};
VideoProbe ProbeVideo(const std::string& path);

// Pixels of two images of the same size whose colour channels (and alpha, when asked)
// differ by more than `tolerance` of 255.
int DifferentPixels(const Texture2D& a, const Texture2D& b, int tolerance, bool withAlpha = false);

// Compares an image with the reference PNG at `referencePath` (tests/fixtures/...): the
// same size, and at most `maxDifferent` pixels differing by more than `tolerance`. With
// FENNICK_UPDATE_REFERENCES set it writes the image as the new reference and skips.
void ExpectMatchesReference(const Texture2D& image, const std::string& referencePath, int tolerance,
                            int maxDifferent, bool withAlpha = false);
