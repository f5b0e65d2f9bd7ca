#include "support/TestSupport.h"

#include "platform/core/Debug.h"

#include <random>

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) {
    Debug::SetConsoleEnabled(false);
    Debug::AddSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
    Debug::RemoveSink(sink_);
    Debug::SetConsoleEnabled(true);
}

TempDir::TempDir() {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    path_ = std::filesystem::temp_directory_path() / ("fennick-test-" + std::to_string(gen()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string FixturePath(const std::string& relative) { return std::string(FENNICK_FIXTURES_DIR) + "/" + relative; }
