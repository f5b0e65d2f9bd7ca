/*
 * Builds the table of FFmpeg functions at run time. Load opens the four libraries in turn, with
 * the macro lists from the header expanded into lookups that fill the members, and Get keeps the
 * outcome for the whole run.
 */
#include "platform/video/FfmpegLibraries.h"

#include "platform/core/Debug.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace {
// The shared library of the FFmpeg version the game was built against.
std::string SharedName(const char* library, int major) {
    // For example, "avutil" with major 7 gives "libavutil.so.7".
    return std::string("lib") + library + ".so." + std::to_string(major);
}

// Opens the library and fills in its functions; false (with an error line) when any is
// missing. Libraries stay open for the rest of the run.
template <typename Fill> bool Open(const char* library, int major, Fill fill) {
    std::string name = SharedName(library, major);
    void* handle = SDL_LoadObject(name.c_str());
    if (!handle) {
        Debug::LogError("video: cannot open " + name + " (" + SDL_GetError() + "); no recordings");
        return false;
    }
    bool complete = true;
    // The lookup goes on after a miss, so the log names each function this library lacks.
    fill([&](const char* function) {
        void* address = SDL_LoadFunction(handle, function);
        if (!address) {
            Debug::LogError("video: " + name + " has no " + function + "; no recordings");
            complete = false;
        }
        return address;
    });
    return complete;
}

std::unique_ptr<FfmpegLibraries> Load() {
    auto table = std::make_unique<FfmpegLibraries>();
    FfmpegLibraries& t = *table;
// The member's own name serves as the symbol to look up, and its declared type as the cast, so the
// lists are the one place to add a function.
#define FENNICK_FFMPEG_LOOKUP(name) t.name = reinterpret_cast<decltype(t.name)>(find(#name));
    auto avutil = [&](auto find) { FENNICK_FFMPEG_AVUTIL(FENNICK_FFMPEG_LOOKUP) };
    auto avcodec = [&](auto find) { FENNICK_FFMPEG_AVCODEC(FENNICK_FFMPEG_LOOKUP) };
    auto avformat = [&](auto find) { FENNICK_FFMPEG_AVFORMAT(FENNICK_FFMPEG_LOOKUP) };
    auto swscale = [&](auto find) { FENNICK_FFMPEG_SWSCALE(FENNICK_FFMPEG_LOOKUP) };
#undef FENNICK_FFMPEG_LOOKUP
    bool ok = Open("avutil", LIBAVUTIL_VERSION_MAJOR, avutil) &&
              Open("avcodec", LIBAVCODEC_VERSION_MAJOR, avcodec) &&
              Open("avformat", LIBAVFORMAT_VERSION_MAJOR, avformat) &&
              Open("swscale", LIBSWSCALE_VERSION_MAJOR, swscale);
    // A partly filled table is dropped here, so callers get either every function or null.
    return ok ? std::move(table) : nullptr;
}
} // namespace

const FfmpegLibraries* FfmpegLibraries::Get() {
    // The static is initialised once, even with several threads calling. A failure is kept too:
    // later calls return null without trying again.
    static const std::unique_ptr<FfmpegLibraries> libraries = Load();
    return libraries.get();
}
