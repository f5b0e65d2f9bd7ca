// Every OpenMoji colour emoji, wrapped into the picture layout by tools/openmoji, must import
// and tessellate without an error line. Skipped unless tools/openmoji/fetch.sh has filled
// the cache ($FENNICK_OPENMOJI_CACHE or ~/.cache/fennick-openmoji).
#include "SvgTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
TEST(OpenMoji, EveryWrappedEmojiImportsWithoutAnErrorLine) {
    std::filesystem::path folder = OpenMojiCache() / "wrapped";
    if (!std::filesystem::is_directory(folder)) {
        GTEST_SKIP() << "no OpenMoji cache at " << folder << " (run tools/openmoji/fetch.sh)";
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ScopedLogCapture log;
        auto info = SvgParser::ImportSVG(text.str(), 0.0f, 100.0f, 100, 100, false);
        ASSERT_TRUE(info) << entry.path();
        EXPECT_TRUE(info->nodeIDs.count("color") && info->nodeIDs.count("bg")) << entry.path();
        auto geometries = TessellateForPicture(*info);
        EXPECT_FALSE(geometries.empty()) << entry.path();
        for (const auto& line : log.sink().lines()) {
            EXPECT_NE(line.type, LogType::Error) << entry.path() << ": " << line.text;
        }
    }
    EXPECT_GT(files, 1000u);
}
} // namespace
