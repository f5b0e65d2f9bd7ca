// FFmpeg's libraries, opened at the first recording instead of at every launch: with the
// codec libraries they pull in they are about seventy of the program's shared libraries,
// and the dynamic loader spent some 40 ms of each start on them. The functions the
// recorder calls are looked up by name into this table.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

// Every FFmpeg function the recorder uses, by library.
#define FENNICK_FFMPEG_AVUTIL(F)                                                                             \
    F(av_strerror)                                                                                           \
    F(av_log_set_level)                                                                                      \
    F(av_opt_set)                                                                                            \
    F(av_dict_set)                                                                                           \
    F(av_dict_free)                                                                                          \
    F(av_frame_alloc)                                                                                        \
    F(av_frame_free)                                                                                         \
    F(av_frame_get_buffer)                                                                                   \
    F(av_frame_make_writable)
#define FENNICK_FFMPEG_AVCODEC(F)                                                                            \
    F(avcodec_find_encoder_by_name)                                                                          \
    F(avcodec_alloc_context3)                                                                                \
    F(avcodec_free_context)                                                                                  \
    F(avcodec_open2)                                                                                         \
    F(avcodec_parameters_from_context)                                                                       \
    F(avcodec_send_frame)                                                                                    \
    F(avcodec_receive_packet)                                                                                \
    F(av_packet_alloc)                                                                                       \
    F(av_packet_free)                                                                                        \
    F(av_packet_rescale_ts)
#define FENNICK_FFMPEG_AVFORMAT(F)                                                                           \
    F(avformat_alloc_output_context2)                                                                        \
    F(avformat_new_stream)                                                                                   \
    F(avformat_write_header)                                                                                 \
    F(avformat_free_context)                                                                                 \
    F(av_interleaved_write_frame)                                                                            \
    F(av_write_trailer)                                                                                      \
    F(avio_open)                                                                                             \
    F(avio_closep)
#define FENNICK_FFMPEG_SWSCALE(F)                                                                            \
    F(sws_getContext)                                                                                        \
    F(sws_scale)                                                                                             \
    F(sws_freeContext)

struct FfmpegLibraries {
    // The table, loaded on the first call; null (with one error line) when a library or a
    // function is missing. Safe to call from any thread.
    static const FfmpegLibraries* Get();

#define FENNICK_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;
    FENNICK_FFMPEG_AVUTIL(FENNICK_FFMPEG_MEMBER)
    FENNICK_FFMPEG_AVCODEC(FENNICK_FFMPEG_MEMBER)
    FENNICK_FFMPEG_AVFORMAT(FENNICK_FFMPEG_MEMBER)
    FENNICK_FFMPEG_SWSCALE(FENNICK_FFMPEG_MEMBER)
#undef FENNICK_FFMPEG_MEMBER
};
