/*
 * Encodes RGBA frames to an H.264 mp4 on a worker thread. The constructor sets up FFmpeg through
 * Open and starts the worker only if that succeeded. CommitFrame turns a timestamp into a frame
 * slot and queues a copy of the pixels; Run takes the jobs in order, converts and encodes them.
 * FinishWriting queues a last job, upon which Run completes the file and fulfils the shared future
 * with the path or an error.
 */
#include "platform/video/MP4Recorder.h"

#include "platform/core/Debug.h"
#include "platform/files/Paths.h"

#include "platform/video/FfmpegLibraries.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace {

// Only reached once Open found the libraries.
const FfmpegLibraries& Ff() {
    return *FfmpegLibraries::Get();
}

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Ff().av_strerror(code, text, sizeof(text));
    return text;
}

// "<data folder>/video_20261225_140512_3.mp4": the time now, and a count for recordings
// started within one second.
std::string NewVideoPath() {
    // Counts through the whole run and does not restart with a new second.
    static int count = 0;
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d_%H%M%S", &local);
    return Paths::persistentDataPath() + "/video_" + stamp + "_" + std::to_string(++count) + ".mp4";
}

} // namespace

// Everything FFmpeg: touched by the constructor on the main thread, then only by the worker.
struct MP4Recorder::Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;

    // Open can give up at any step, so members may still be null; FFmpeg's free functions accept
    // that. After Run has closed the file, pb is null and the second close does nothing.
    ~Encoder() {
        Ff().sws_freeContext(scaler);
        Ff().av_packet_free(&packet);
        Ff().av_frame_free(&frame);
        Ff().avcodec_free_context(&codec);
        if (format) {
            if (!(format->oformat->flags & AVFMT_NOFILE)) {
                Ff().avio_closep(&format->pb);
            }
            Ff().avformat_free_context(format);
        }
    }

    // Sends a frame (null: the end) and writes every packet the encoder gives back.
    int Encode(AVFrame* input) {
        int result = Ff().avcodec_send_frame(codec, input);
        while (result >= 0) {
            result = Ff().avcodec_receive_packet(codec, packet);
            // EAGAIN means the encoder wants more input before it gives another packet, and EOF
            // that it is drained. Both are normal ends of the loop.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
                return 0;
            }
            if (result < 0) {
                return result;
            }
            // The encoder counts in frames, while the muxer may have chosen a finer time base when
            // the header was written. With 30 frames a second and a stream base of 1/15360, pts 2
            // becomes 1024.
            Ff().av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The call takes over the packet's data and leaves the packet blank, so the same one
            // serves the next round.
            result = Ff().av_interleaved_write_frame(format, packet);
        }
        return result;
    }
};

MP4Recorder::MP4Recorder(int width, int height, float frameRate, int sampleRate, int channelCount,
                         int bitrate, int keyframeInterval)
    : MP4Recorder(width, height, frameRate, sampleRate, channelCount, bitrate, keyframeInterval,
                  NewVideoPath()) {}

MP4Recorder::MP4Recorder(int width, int height, float frameRate, int sampleRate, int channelCount,
                         int bitrate, int keyframeInterval, std::string path)
    : width_(width), height_(height), frameRate_(frameRate), path_(std::move(path)),
      result_(done_.get_future().share()) {
    Open(sampleRate, channelCount, bitrate, keyframeInterval);
    if (!ok()) {
        Debug::LogError("MP4Recorder: " + error_);
        return;
    }
    // Started last, when the encoder is complete; from here on only the worker uses it.
    worker_ = std::thread([this] { Run(); });
}

MP4Recorder::~MP4Recorder() {
    // Without a worker there is nothing to wait for. Otherwise the join lasts until the queued
    // frames are encoded, and destroying a thread that is still joinable would terminate the
    // program.
    if (worker_.joinable()) {
        FinishWriting();
        worker_.join();
    }
}

void MP4Recorder::Open(int sampleRate, int channelCount, int bitrate, int keyframeInterval) {
    // YUV 4:2:0 stores colour at half the width and height, hence the even sizes.
    if (width_ <= 0 || height_ <= 0 || width_ % 2 || height_ % 2 || frameRate_ <= 0.0f) {
        error_ = "a video needs an even, positive size and a positive frame rate";
        return;
    }
    if (sampleRate != 0 || channelCount != 0) {
        Debug::LogWarning("MP4Recorder: sound is not recorded; the video has no audio track");
    }
    if (!FfmpegLibraries::Get()) {
        error_ = "FFmpeg's libraries are missing";
        return;
    }
    // The encoder's own notes (settings, statistics) stay out of the game's log.
    Ff().av_log_set_level(AV_LOG_WARNING);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    encoder_ = std::make_unique<Encoder>();
    Encoder& e = *encoder_;
    const AVCodec* codec = Ff().avcodec_find_encoder_by_name("libx264");
    if (!codec) {
        error_ = "this FFmpeg has no libx264 encoder";
        return;
    }
    if (Ff().avformat_alloc_output_context2(&e.format, nullptr, "mp4", path_.c_str()) < 0 || !e.format) {
        error_ = "no mp4 muxer";
        return;
    }
    int fps = static_cast<int>(std::lround(frameRate_));
    e.codec = Ff().avcodec_alloc_context3(codec);
    e.codec->width = width_;
    e.codec->height = height_;
    e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so the slot number from FrameSlot is used directly as the pts.
    e.codec->time_base = AVRational{1, fps};
    e.codec->framerate = AVRational{fps, 1};
    e.codec->bit_rate = bitrate;
    // The interval is in seconds: 2 at 30 frames a second gives 60 frames.
    e.codec->gop_size = keyframeInterval * fps;
    e.codec->keyint_min = keyframeInterval * fps;
    // Two threads keep the encoder ahead of 30 frames a second without taking the device.
    e.codec->thread_count = 2;
    // Such a container keeps the codec's parameters in its header instead of in the stream. The
    // flag has to be set before the encoder is opened.
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER) {
        e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    Ff().av_opt_set(e.codec->priv_data, "preset", "veryfast", 0);
    int result = Ff().avcodec_open2(e.codec, codec, nullptr);
    if (result < 0) {
        error_ = "cannot open the H.264 encoder: " + AvError(result);
        return;
    }
    e.stream = Ff().avformat_new_stream(e.format, nullptr);
    e.stream->time_base = e.codec->time_base;
    e.stream->avg_frame_rate = e.codec->framerate;
    // Only after avcodec_open2 does the context hold the header data that is copied here.
    Ff().avcodec_parameters_from_context(e.stream->codecpar, e.codec);
    result = Ff().avio_open(&e.format->pb, path_.c_str(), AVIO_FLAG_WRITE);
    if (result < 0) {
        error_ = "cannot write " + path_ + ": " + AvError(result);
        return;
    }
    AVDictionary* options = nullptr;
    // The index at the front, so a player or a share target can start before the end.
    Ff().av_dict_set(&options, "movflags", "+faststart", 0);
    result = Ff().avformat_write_header(e.format, &options);
    // The muxer leaves the options it did not use in the dictionary, so it is freed whether or not
    // the header was written.
    Ff().av_dict_free(&options);
    if (result < 0) {
        error_ = "cannot start " + path_ + ": " + AvError(result);
        return;
    }
    e.frame = Ff().av_frame_alloc();
    e.frame->format = AV_PIX_FMT_YUV420P;
    e.frame->width = width_;
    e.frame->height = height_;
    e.packet = Ff().av_packet_alloc();
    // Source and target sizes are equal, so this only converts the pixel format.
    e.scaler = Ff().sws_getContext(width_, height_, AV_PIX_FMT_RGBA, width_, height_, AV_PIX_FMT_YUV420P,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (Ff().av_frame_get_buffer(e.frame, 0) < 0 || !e.packet || !e.scaler) {
        error_ = "out of memory for the video frames";
    }
}

int64_t MP4Recorder::FrameSlot(int64_t timestampNs, float frameRate) {
    // The small margin keeps a frame stamped on a slot's start in it despite rounding.
    return static_cast<int64_t>(std::floor(static_cast<double>(timestampNs) * frameRate / 1e9 + 1e-6));
}

bool MP4Recorder::WantsFrame(int64_t timestampNs) const {
    // Strictly greater, so a slot takes one frame at most and the pts always rise. At 30 frames a
    // second, after slot 1 a stamp of 50 ms (1.5) is refused and one of 70 ms (2.1) opens slot 2.
    return ok() && !finishing_ && FrameSlot(timestampNs, frameRate_) > lastPts_;
}

void MP4Recorder::CommitFrame(std::span<const Color32> pixelsTopDown, int64_t timestampNs) {
    if (!WantsFrame(timestampNs)) {
        return;
    }
    // The worker reads width times height pixels from the copy, so a shorter one would be read
    // past its end.
    if (pixelsTopDown.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        Debug::LogError("MP4Recorder: a frame of " + std::to_string(pixelsTopDown.size()) +
                        " pixels does not fit the video's size");
        return;
    }
    lastPts_ = FrameSlot(timestampNs, frameRate_);
    ++committed_;
    // The pixels are copied because the worker reads them after this call has returned, when the
    // caller may have reused its buffer.
    Push(Job{std::vector<Color32>(pixelsTopDown.begin(), pixelsTopDown.end()), lastPts_, false});
}

std::shared_future<std::string> MP4Recorder::FinishWriting() {
    if (!ok()) {
        // A promise can be fulfilled only once, so finishing_ guards it against a second call.
        // Without a worker the error is delivered here; otherwise Run delivers the result.
        if (!finishing_) {
            done_.set_exception(std::make_exception_ptr(std::runtime_error(error_)));
        }
    } else if (!finishing_) {
        // The end never waits for room: the stop must not hold up the frame.
        std::lock_guard lock(mutex_);
        queue_.push_back(Job{{}, 0, true});
        changed_.notify_all();
    }
    // From now on WantsFrame refuses, so no frame can land in the queue behind the final job.
    finishing_ = true;
    return result_;
}

void MP4Recorder::Push(Job job) {
    std::unique_lock lock(mutex_);
    // A full queue holds the caller until the worker takes a job, which bounds the memory spent on
    // copied frames.
    changed_.wait(lock, [this] { return queue_.size() < kMaxQueued; });
    queue_.push_back(std::move(job));
    changed_.notify_all();
}

void MP4Recorder::Run() {
    Encoder& e = *encoder_;
    int failure = 0;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !queue_.empty(); });
            job = std::move(queue_.front());
            queue_.pop_front();
            // Wakes a Push waiting for room; both directions share the one condition variable.
            changed_.notify_all();
        }
        if (job.finish) {
            break;
        }
        // After a failure the jobs are still taken and dropped, so a waiting Push gets its room
        // and the final job is reached. The encoder may still hold the last picture's buffer, so
        // the frame must be made writable before it is overwritten.
        if (failure < 0 || Ff().av_frame_make_writable(e.frame) < 0) {
            continue;
        }
        const uint8_t* source[1] = {reinterpret_cast<const uint8_t*>(job.pixels.data())};
        // Four bytes per RGBA pixel: a width of 640 makes rows of 2560 bytes.
        const int stride[1] = {width_ * 4};
        Ff().sws_scale(e.scaler, source, stride, 0, height_, e.frame->data, e.frame->linesize);
        e.frame->pts = job.pts;
        failure = e.Encode(e.frame);
    }
    if (failure >= 0) {
        // The null frame drains the pictures the encoder still holds back; without it the end of
        // the video would be lost.
        failure = e.Encode(nullptr);
    }
    int trailer = Ff().av_write_trailer(e.format);
    // Closed before the promise is fulfilled, so whoever waits on the future finds the file
    // already closed.
    int closed = Ff().avio_closep(&e.format->pb);
    if (failure < 0 || trailer < 0 || closed < 0) {
        // The earliest failure is reported, as later ones may only follow from it.
        int code = failure < 0 ? failure : (trailer < 0 ? trailer : closed);
        done_.set_exception(
            std::make_exception_ptr(std::runtime_error("cannot finish " + path_ + ": " + AvError(code))));
    } else {
        done_.set_value(path_);
    }
}
