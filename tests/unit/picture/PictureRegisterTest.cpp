// Zoomed in four times, the shading, the light and the line art of a shipped picture sit
// where resvg (the reference renderer) puts them: each layer's marks on the painted pieces
// are found in the same pixels, not a few pixels off.
#include "platform/files/FileUtil.h"
#include "platform/render/Texture2D.h"
#include "support/TestSupport.h"
#include "unit/picture/PaintedPictureFixture.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The 500 x 500 document at four times its size.
constexpr int kSize = 2000;
// A pixel carries a layer's mark where adding the layer changed a channel by more than this.
constexpr int kMarkThreshold = 10;
constexpr int kMaxShift = 8;
// Colours agree when no channel differs by more than this (of 255), as in the OpenMoji
// comparison: antialiasing may differ, a wrong blend may not.
constexpr int kColourTolerance = 24;

// The document with only the groups named in `keep`. Its groups are flat (none inside
// another), so each runs from `<g id="name">` to the next `</g>`. Plain searching rather than
// std::regex, whose recursive matcher overflows the stack on a group this long.
std::string KeepGroups(const std::string& svg, const std::set<std::string>& keep) {
    const std::string open = "<g id=\"";
    const std::string close = "</g>";
    std::string out;
    size_t last = 0;
    for (size_t start = svg.find(open); start != std::string::npos; start = svg.find(open, last)) {
        size_t nameBegin = start + open.size();
        size_t nameEnd = svg.find('"', nameBegin);
        size_t end = svg.find(close, nameBegin);
        if (nameEnd == std::string::npos || end == std::string::npos) {
            break;
        }
        end += close.size();
        out.append(svg, last, start - last);
        if (keep.count(svg.substr(nameBegin, nameEnd - nameBegin))) {
            out.append(svg, start, end - start);
        }
        last = end;
    }
    return out + svg.substr(last);
}

// The pixels where a layer left a mark, one bit each, a row of words per pixel row: the shift
// search below compares 64 pixels at a time, so trying every shift stays cheap even under the
// sanitizers.
class MarkMap {
  public:
    static constexpr int kWords = (kSize + 63) / 64;

    MarkMap() : bits_(static_cast<size_t>(kSize) * kWords) {}

    void Set(int x, int y) { bits_[static_cast<size_t>(y) * kWords + x / 64] |= uint64_t{1} << (x % 64); }
    bool At(int x, int y) const { return (bits_[static_cast<size_t>(y) * kWords + x / 64] >> (x % 64)) & 1; }

    // The 64 marks of row y from column `from` on (negative or past the edge reads unmarked).
    uint64_t Word(int y, int from) const {
        int word = from >= 0 ? from / 64 : (from - 63) / 64;
        int bit = from - word * 64;
        uint64_t low = WordAt(y, word) >> bit;
        uint64_t high = bit == 0 ? 0 : WordAt(y, word + 1) << (64 - bit);
        return low | high;
    }

  private:
    uint64_t WordAt(int y, int word) const {
        return word < 0 || word >= kWords ? 0 : bits_[static_cast<size_t>(y) * kWords + word];
    }

    std::vector<uint64_t> bits_;
};

// Where `with` differs from `without`: the marks the added layer made.
MarkMap Marks(const Texture2D& with, const Texture2D& without) {
    MarkMap marks;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Color32 a = with.GetPixel32(x, y);
            Color32 b = without.GetPixel32(x, y);
            if (std::abs(a.r - b.r) > kMarkThreshold || std::abs(a.g - b.g) > kMarkThreshold ||
                std::abs(a.b - b.b) > kMarkThreshold) {
                marks.Set(x, y);
            }
        }
    }
    return marks;
}

// For each word of a row, its columns that lie inside the compared window (the image without a
// border of kMaxShift, so that every shift stays inside the image).
std::vector<uint64_t> WindowMasks() {
    std::vector<uint64_t> masks(MarkMap::kWords);
    for (int x = kMaxShift; x < kSize - kMaxShift; ++x) {
        masks[x / 64] |= uint64_t{1} << (x % 64);
    }
    return masks;
}

// How much of two mark sets overlap (intersection over union) with `ours` moved by (dx, dy).
double Overlap(const MarkMap& ours, const MarkMap& reference, int dx, int dy) {
    static const std::vector<uint64_t> masks = WindowMasks();
    long both = 0;
    long either = 0;
    for (int y = kMaxShift; y < kSize - kMaxShift; ++y) {
        for (int word = 0; word < MarkMap::kWords; ++word) {
            uint64_t a = ours.Word(y + dy, word * 64 + dx) & masks[word];
            uint64_t b = reference.Word(y, word * 64) & masks[word];
            both += std::popcount(a & b);
            either += std::popcount(a | b);
        }
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

// Of the pixels where either renderer shows the layer, the share whose colours agree.
double ColourMatch(const Texture2D& ours, const Texture2D& reference, const MarkMap& ourMarks,
                   const MarkMap& refMarks) {
    long marked = 0;
    long matching = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!ourMarks.At(x, y) && !refMarks.At(x, y)) {
                continue;
            }
            Color32 a = ours.GetPixel32(x, y);
            Color32 b = reference.GetPixel32(x, y);
            ++marked;
            matching += std::abs(a.r - b.r) <= kColourTolerance && std::abs(a.g - b.g) <= kColourTolerance &&
                                std::abs(a.b - b.b) <= kColourTolerance
                            ? 1
                            : 0;
        }
    }
    return marked == 0 ? 1.0 : static_cast<double>(matching) / static_cast<double>(marked);
}

struct Fit {
    int dx = 0;
    int dy = 0;
    double overlap = 0;
};

Fit BestShift(const MarkMap& ours, const MarkMap& reference) {
    Fit best;
    for (int dy = -kMaxShift; dy <= kMaxShift; dy += 1) {
        for (int dx = -kMaxShift; dx <= kMaxShift; dx += 1) {
            double o = Overlap(ours, reference, dx, dy);
            if (o > best.overlap) {
                best = {dx, dy, o};
            }
        }
    }
    return best;
}

class PictureRegisterTest : public PaintedPictureFixture<kSize> {
  protected:
    std::shared_ptr<Texture2D> Load(const fs::path& png) {
        auto bytes = FileUtil::ReadAllText(png);
        EXPECT_TRUE(bytes) << png;
        auto image = std::make_shared<Texture2D>(1, 1);
        EXPECT_TRUE(bytes && image->LoadImage(*bytes));
        return image;
    }
};
} // namespace

TEST_F(PictureRegisterTest, ShadingLightAndLinesSitWhereTheReferencePutsThem) {
    if (!fs::exists(OpenMojiCache() / "node_modules/@resvg/resvg-js")) {
        GTEST_SKIP() << "no resvg in the OpenMoji cache: run tools/openmoji/fetch.sh";
    }
    auto text = FileUtil::ReadAllText(std::string(FENNICK_SOURCE_DIR) +
                                      "/assets/Resources/svginfos/land_sunset_hills.svg");
    ASSERT_TRUE(text);
    TempDir dir;
    fs::create_directories(dir.path() / "svg");
    // Each layer, and the share of its pixels whose colours must agree with the reference: thin
    // lines are mostly antialiased edge, which the two renderers shade a little differently.
    const std::vector<std::pair<std::string, double>> layers = {
        {"multiply", 0.85}, {"screen", 0.85}, {"line", 0.7}};
    ASSERT_TRUE(
        FileUtil::WriteAllTextAtomic(dir.path() / "svg/base.svg", KeepGroups(*text, {"bg", "color"})));
    for (const auto& [layer, required] : layers) {
        ASSERT_TRUE(FileUtil::WriteAllTextAtomic(dir.path() / "svg" / (layer + ".svg"),
                                                 KeepGroups(*text, {"bg", "color", layer})));
    }
    std::string command = "node " FENNICK_SOURCE_DIR "/tools/openmoji/render.js '" +
                          (dir.path() / "svg").string() + "' '" + (dir.path() / "ref").string() + "' '" +
                          OpenMojiCache().string() + "' " + std::to_string(kSize) + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    auto oursBase = RenderPainted(dir.path() / "svg/base.svg", 1);
    auto refBase = Load(dir.path() / "ref/base.png");
    for (const auto& [layer, required] : layers) {
        auto ours = RenderPainted(dir.path() / "svg" / (layer + ".svg"), 1);
        auto reference = Load(dir.path() / "ref" / (layer + ".png"));
        ours->SavePNG(ScreenshotPath("register_" + layer + "_ours.png"));
        reference->SavePNG(ScreenshotPath("register_" + layer + "_resvg.png"));
        MarkMap ourMarks = Marks(*ours, *oursBase);
        MarkMap refMarks = Marks(*reference, *refBase);
        Fit fit = BestShift(ourMarks, refMarks);
        double inPlace = Overlap(ourMarks, refMarks, 0, 0);
        double colours = ColourMatch(*ours, *reference, ourMarks, refMarks);
        std::printf("%s: best shift (%d, %d) overlap %.3f, in place %.3f, colours match %.3f\n",
                    layer.c_str(), fit.dx, fit.dy, fit.overlap, inPlace, colours);
        EXPECT_LE(std::abs(fit.dx), 1) << layer;
        EXPECT_LE(std::abs(fit.dy), 1) << layer;
        EXPECT_GE(colours, required) << layer;
    }
}
