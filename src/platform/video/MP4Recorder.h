// Records frames into an H.264 MP4 file (libavcodec with libx264, libavformat's mp4
// muxer): yuv420p, a fixed frame rate, an average bitrate and a key frame every given
// number of seconds. Frames are committed on the main thread with their timestamps and
// encoded on the recorder's own worker thread, which only encodes and writes the file, so
// neither the per-frame encoding nor the tail of buffered frames and the trailer at the end
// fall on the frame loop. A frame whose timestamp falls on the same frame slot as the last
// one is skipped; when the worker is a few frames behind, a commit waits for it rather than
// dropping the frame. FinishWriting() hands back the finished file's path through a future
// (an error when the file could not be written). Leaves out audio: a non-zero sample rate
// or channel count is logged and recorded without sound.
#pragma once

#include "platform/render/Color32.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

class MP4Recorder {
  public:
    // The file goes into the persistent data folder under a name made from the time now.
    MP4Recorder(int width, int height, float frameRate, int sampleRate, int channelCount, int bitrate,
                int keyframeInterval);
    // As above, into `path`.
    MP4Recorder(int width, int height, float frameRate, int sampleRate, int channelCount, int bitrate,
                int keyframeInterval, std::string path);
    // A recording that was never finished is closed as it stands (its file kept, playable
    // up to the last frame written) and the worker joined.
    ~MP4Recorder();
    MP4Recorder(const MP4Recorder&) = delete;
    MP4Recorder& operator=(const MP4Recorder&) = delete;

    int frameWidth() const { return width_; }
    int frameHeight() const { return height_; }
    const std::string& path() const { return path_; }
    // False (after an error line) when the encoder or the file could not be opened; commits
    // are then ignored and FinishWriting reports the error.
    bool ok() const { return error_.empty(); }

    // The frame slot a moment falls in at a frame rate (not the nearest slot, so frames
    // before a time t never reach the slot of t).
    static int64_t FrameSlot(int64_t timestampNs, float frameRate);
    // Whether a frame stamped `timestampNs` would start a new frame slot.
    bool WantsFrame(int64_t timestampNs) const;
    // Queues one frame: width x height RGBA pixels, rows from the top down. Ignored when it
    // does not start a new frame slot, after FinishWriting, or when the size is wrong.
    void CommitFrame(std::span<const Color32> pixelsTopDown, int64_t timestampNs);
    // Ends the recording without waiting: the worker encodes what is queued, flushes the
    // encoder and writes the trailer. Later calls return the same future.
    std::shared_future<std::string> FinishWriting();

    // Frames queued so far.
    int committedFrames() const { return committed_; }

  private:
    struct Encoder;
    struct Job {
        std::vector<Color32> pixels;
        int64_t pts = 0;
        bool finish = false;
    };

    void Open(int sampleRate, int channelCount, int bitrate, int keyframeInterval);
    void Run();
    void Push(Job job);

    int width_;
    int height_;
    float frameRate_;
    std::string path_;
    std::string error_;
    std::unique_ptr<Encoder> encoder_;
    int64_t lastPts_ = -1;
    int committed_ = 0;
    bool finishing_ = false;
    std::promise<std::string> done_;
    std::shared_future<std::string> result_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::thread worker_;
    static constexpr size_t kMaxQueued = 6;
};
