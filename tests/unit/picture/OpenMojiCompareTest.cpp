#include "platform/files/FileUtil.h"
#include "platform/render/Texture2D.h"
#include "support/TestSupport.h"
#include "unit/picture/PaintedPictureFixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
constexpr int kSize = 512;
constexpr size_t kSample = 120;
// A pixel matches when no channel differs by more than this (of 255): edges antialiased a
// little differently stay equal, a wrong colour or a missing shape does not.
constexpr int kChannelTolerance = 24;
// Over the sample at least 98 % of all pixels match, and every picture at least 90 %. A
// picture can lose more than a few per cent only where it paints pure white over another
// colour: white is "no colour" in the picture format, so such a shape makes no piece and
// the colour under it shows (the white details of a menorah, a penguin's belly). A missing
// or miscoloured piece of any size costs more than that margin allows.
constexpr double kRequiredMean = 0.98;
constexpr double kRequiredEach = 0.90;

double MatchingShare(const Texture2D& ours, const Texture2D& reference) {
    int matching = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Color32 a = ours.GetPixel32(x, y);
            Color32 b = reference.GetPixel32(x, y);
            bool near = std::abs(a.r - b.r) <= kChannelTolerance &&
                        std::abs(a.g - b.g) <= kChannelTolerance && std::abs(a.b - b.b) <= kChannelTolerance;
            matching += near ? 1 : 0;
        }
    }
    return static_cast<double>(matching) / (kSize * kSize);
}

class OpenMojiCompare : public PaintedPictureFixture<kSize> {};
} // namespace

// Pictures nobody here drew (OpenMoji, wrapped into the picture layout by
// tools/openmoji/fetch.sh) look the same painted in the game as drawn by resvg.
TEST_F(OpenMojiCompare, PaintedPicturesMatchTheReferenceRenderer) {
    fs::path wrapped = OpenMojiCache() / "wrapped";
    if (!fs::exists(wrapped) || !fs::exists(OpenMojiCache() / "node_modules/@resvg/resvg-js")) {
        GTEST_SKIP() << "no OpenMoji cache: run tools/openmoji/fetch.sh";
    }
    TempDir dir;
    fs::create_directories(dir.path() / "svg");
    auto sample = OpenMojiSample(kSample);
    ASSERT_GE(sample.size(), 100u);
    for (const fs::path& f : sample) {
        fs::copy_file(f, dir.path() / "svg" / f.filename());
    }
    std::string command = "node " FENNICK_SOURCE_DIR "/tools/openmoji/render.js '" +
                          (dir.path() / "svg").string() + "' '" + (dir.path() / "ref").string() + "' '" +
                          OpenMojiCache().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    ScopedLogCapture logs;
    std::vector<std::pair<double, std::string>> results;
    for (const fs::path& f : sample) {
        auto ours = RenderPainted(f, 4);
        ASSERT_TRUE(ours) << f;
        auto bytes = FileUtil::ReadAllText(dir.path() / "ref" / (f.stem().string() + ".png"));
        ASSERT_TRUE(bytes) << f;
        Texture2D reference(1, 1);
        ASSERT_TRUE(reference.LoadImage(*bytes));
        ASSERT_EQ(reference.width(), kSize);
        results.emplace_back(MatchingShare(*ours, reference), f.filename().string());
    }
    EXPECT_FALSE(logs.Contains(LogType::Error, "")) << "an import wrote an error line";
    std::sort(results.begin(), results.end());
    double sum = 0;
    for (const auto& r : results) {
        sum += r.first;
    }
    std::printf("OpenMoji: %zu pictures, mean %.2f%% of pixels match, worst:\n", results.size(),
                100.0 * sum / static_cast<double>(results.size()));
    for (size_t i = 0; i < std::min<size_t>(5, results.size()); ++i) {
        std::printf("  %.2f%% %s\n", 100.0 * results[i].first, results[i].second.c_str());
    }
    EXPECT_GE(sum / static_cast<double>(results.size()), kRequiredMean);
    for (const auto& [share, name] : results) {
        EXPECT_GE(share, kRequiredEach) << name;
    }
}
