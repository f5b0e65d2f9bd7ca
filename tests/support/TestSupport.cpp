#include "support/TestSupport.h"

#include "data/AndroidConfig.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"

#include <cstdlib>

#include <random>

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) {
    Debug::SetConsoleEnabled(false);
    Debug::AddSink(sink_);
}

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
    path_ = std::filesystem::temp_directory_path() / ("fennick-test-" + std::to_string(gen()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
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

int DifferentPixels(const Texture2D& a, const Texture2D& b, int tolerance, bool withAlpha) {
    const auto& pa = a.pixelsTopDown();
    const auto& pb = b.pixelsTopDown();
    auto far = [tolerance](uint8_t x, uint8_t y) { return std::abs(x - y) > tolerance; };
    int count = 0;
    for (size_t i = 0; i < pa.size() && i < pb.size(); ++i) {
        bool differs = far(pa[i].r, pb[i].r) || far(pa[i].g, pb[i].g) || far(pa[i].b, pb[i].b) ||
                       (withAlpha && far(pa[i].a, pb[i].a));
        count += differs ? 1 : 0;
    }
    return count;
}
