// Replays the fuzzer's seed corpus (and any crash inputs added to it) through parse and
// tessellation: every file either gives valid meshes or is refused with an error line.
#include "SvgTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SvgCorpusReplay, EveryFileImportsOrFailsCleanly) {
    std::filesystem::path dir = FixturePath("svg/corpus");
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        ScopedLogCapture log;
        auto info = SvgParser::ImportSVG(ReadFile(entry.path()), 0.0f, 100.0f, 100, 100, false);
        if (!info) {
            EXPECT_TRUE(log.Contains(LogType::Error, "SVG import failed")) << entry.path();
            continue;
        }
        for (const Geometry& g : TessellateForPicture(*info)) {
            EXPECT_TRUE(ValidMesh(g)) << entry.path();
        }
    }
    EXPECT_GT(files, 0u) << "no corpus in " << dir;
}
} // namespace
