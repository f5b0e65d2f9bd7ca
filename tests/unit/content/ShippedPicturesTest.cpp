#include "platform/files/FileUtil.h"
#include "platform/svg/SvgParser.h"
#include "unit/picture/PictureFixture.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
std::vector<fs::path> ShippedPictures() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(FENNICK_SOURCE_DIR) / "assets/Resources/svginfos")) {
        if (e.path().extension() == ".svg") {
            files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool SafeTemplateName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

using ShippedPicturesTest = PictureFixture;
} // namespace

// Every picture a player can open imports cleanly into the six layers, with a palette and
// a number of pieces that make a good picture, and has its built thumbnail. The detailed
// pictures (over 800 pieces) keep every colour on the first palette page.
TEST_F(ShippedPicturesTest, EveryPictureImportsCleanlyWithinItsBounds) {
    constexpr size_t kFirstPageButtons = 14;
    auto files = ShippedPictures();
    ASSERT_GE(files.size(), 32u);
    int detailed = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::string name = file.stem().string();
        EXPECT_TRUE(SafeTemplateName(name));
        auto text = FileUtil::ReadAllText(file);
        ASSERT_TRUE(text);

        auto info = SvgParser::ImportSVG(*text, 0.0f, 100.0f, 100, 100, false);
        ASSERT_TRUE(info);
        for (const char* group : {"color", "multiply", "screen", "line", "swatches", "bg"}) {
            EXPECT_TRUE(info->nodeIDs.count(group)) << "missing group " << group;
        }

        ScopedLogCapture logs;
        auto palette = Import(*text);
        for (const auto& line : logs.sink().lines()) {
            EXPECT_EQ(line.type, LogType::Log) << line.text;
        }
        // The palette ends with the background's (0, 0, 0, 0), which is not a paint colour.
        size_t colours = palette.size() - (palette.empty() || palette.back() != Color{0, 0, 0, 0} ? 0 : 1);
        EXPECT_GE(colours, 6u);
        EXPECT_LE(colours, 30u);
        EXPECT_GE(pieces.size(), 40u);
        EXPECT_LE(pieces.size(), 2500u);
        if (pieces.size() > 800u) {
            ++detailed;
            EXPECT_LE(palette.size(), kFirstPageButtons);
        }
        EXPECT_TRUE(fs::exists(fs::path(FENNICK_BINARY_DIR) / "assets/Resources/Svg" / (name + ".png")))
            << "no built thumbnail";
    }
    EXPECT_GE(detailed, 8);
}
