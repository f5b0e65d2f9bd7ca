/*
 * Feeds the SVG importer malformed, oversized and tangled documents and checks how each is
 * handled. There are three outcomes: the import fails with one error line, it succeeds with
 * warnings and keeps what it could read, or it succeeds and tessellation then refuses the whole
 * scene. Small generators build the inputs that are too large to write out, and fixture files
 * supply further tangled ones. A log capture has to be in scope before the call it judges, because
 * the outcome is read from both the result and the log.
 */
#include "SvgTestSupport.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {
struct BadCase {
    const char* name;
    std::string svg;
    const char* error; // fragment of the one error line
};

// GoogleTest finds this through the namespace of BadCase when it prints a parameter; otherwise it
// would dump the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) {
        s += "<g>";
    }
    s += "<rect width=\"1\" height=\"1\"/>";
    for (int i = 0; i < depth; ++i) {
        s += "</g>";
    }
    return Doc(s);
}

std::string ManyPoints(size_t n) {
    std::string points;
    points.reserve(n * 4);
    for (size_t i = 0; i < n; ++i) {
        points += "1 2 ";
    }
    return Doc("<polyline points=\"" + points + "\"/>");
}

// Ten uses of ten uses of ... a group of ten rects: far over a million copies.
std::string UseBomb() {
    std::string s = "<defs><g id=\"l0\">";
    for (int i = 0; i < 10; ++i) {
        s += "<rect width=\"1\" height=\"1\"/>";
    }
    s += "</g>";
    // Each level refers ten times to the one below, so l1 stands for 100 rects and l7 for 10^8,
    // out of fewer than a hundred elements of text. The groups sit in defs, so it is the last use
    // that sets off the expansion.
    for (int level = 1; level < 8; ++level) {
        s += "<g id=\"l" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i) {
            s += "<use href=\"#l" + std::to_string(level - 1) + "\"/>";
        }
        s += "</g>";
    }
    return Doc(s + "</defs><use href=\"#l7\"/>");
}

class SvgRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(SvgRejects, WithOneErrorLine) {
    ScopedLogCapture log;
    const BadCase& c = GetParam();
    EXPECT_FALSE(Import(c.svg));
    size_t errors = 0;
    for (const auto& line : log.sink().lines()) {
        errors += line.type == LogType::Error ? 1 : 0;
    }
    EXPECT_EQ(errors, 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, c.error));
}

// Numbers have to fit a float, whose largest value is about 3.4e38: 1e40 and 1e300 are too big as
// written, while each scale(1e9) is fine and the product of five, 1e45, is not. TooManyPoints goes
// one over its limit.
INSTANTIATE_TEST_SUITE_P(
    BadInput, SvgRejects,
    ::testing::Values(
        BadCase{"NotXml", "this is not { xml", "not well-formed XML"},
        BadCase{"Empty", "", "not well-formed XML"},
        BadCase{"Unclosed", "<svg><g></svg>", "not well-formed XML"},
        BadCase{"NotSvg", "<html><body/></html>", "not <svg>"},
        BadCase{"HugeNumberInPath", Doc(R"svg(<path d="M0 0L1e300 5"/>)svg"), "out of range"},
        BadCase{"NaNInLength", Doc(R"svg(<rect width="NaN" height="1"/>)svg"), "out of range"},
        BadCase{"InfinityInTransform", Doc(R"svg(<g transform="translate(Infinity 0)"/>)svg"),
                "out of range"},
        BadCase{"HugeViewBox", R"svg(<svg viewBox="0 0 1e40 1"/>)svg", "out of range"},
        BadCase{"TransformOverflow",
                Doc(R"svg(<g transform="scale(1e9)"><g transform="scale(1e9)"><g transform="scale(1e9)">
            <g transform="scale(1e9)"><g transform="scale(1e9)"><rect width="1" height="1"/></g></g></g></g></g>)svg"),
                "out of range"},
        BadCase{"NestedTooDeep", Nested(300), "nested deeper than 256"},
        BadCase{"TooManyPoints", ManyPoints(1'000'001), "more than 1000000 path points"},
        BadCase{"UseExpansionBomb", UseBomb(), "more than 1000000"}),
    CaseName());

TEST(SvgBadInput, NestingAtTheLimitIsAccepted) {
    // 250 groups leave room for the root and the rect below the limit of 256.
    EXPECT_TRUE(Import(Nested(250)));
}

TEST(SvgBadInput, BrokenPathDataDrawsUpToTheErrorWithAWarning) {
    ScopedLogCapture log;
    auto info = Import(Doc(R"svg(<path d="M10 10 L20 20 L30 x 40 L50 50"/><path d="M0 0 L1 1 L"/>)svg"));
    ASSERT_TRUE(info);
    auto shapes = Shapes(*info);
    ASSERT_EQ(shapes.size(), 2u);
    // Reading stops at the x: the unfinished L30 is dropped and L50 50 is never reached, which
    // leaves the line from 10,10 to 20,20.
    EXPECT_EQ(ShapeBounds(shapes[0]), Rect(10, 10, 10, 10));
    EXPECT_EQ(ShapeBounds(shapes[1]), Rect(0, 0, 1, 1));
    EXPECT_TRUE(log.Contains(LogType::Warning, "broken at offset"));
    EXPECT_FALSE(log.Contains(LogType::Error, "SVG"));
}

TEST(SvgBadInput, RecoverableMistakesWarnAndGoOn) {
    ScopedLogCapture log;
    auto info = Import(Doc(R"svg(<g id="a"><use href="#a"/><rect width="1" height="1"/></g>
        <use href="#missing"/><rect width="1" height="1" fill="notacolour" transform="spin(3)"/>
        <style>g > rect { fill: red } rect:hover { fill: red }</style>
        <rect width="-1" height="2"/><polygon points="0 0 5 0 5 5 9"/>)svg"));
    ASSERT_TRUE(info);
    auto shapes = Shapes(*info);
    ASSERT_EQ(shapes.size(), 4u); // the rect in #a twice (once through the use), black rect, polygon
    // Black, the default, shows that the unknown colour was ignored and also that rect:hover was
    // dropped and not read as a rule for every rect, which would give red.
    EXPECT_TRUE(shapes[2].shape->fill->color.ApproximatelyEquals(Color::black()));
    // The lone 9 has no partner and is dropped, so three corners remain. The rect of width -1
    // gives no shape.
    EXPECT_EQ(ShapeBounds(shapes[3]), Rect(0, 0, 5, 5));
    for (const char* fragment :
         {"refers to itself", "missing element", "notacolour", "spin(3)", "selectors", "points"}) {
        EXPECT_TRUE(log.Contains(LogType::Warning, fragment)) << fragment;
    }
    EXPECT_FALSE(log.Contains(LogType::Error, "SVG"));
}
} // namespace

namespace {
// A file that cannot be opened gives empty text, which the importer refuses, so the caller's
// ASSERT catches it.
std::string FixtureText(const std::string& name) {
    std::ifstream in(FixturePath("svg/corpus/" + name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A closed fill through count random points of a 1000 px square: its edges cross each
// other about count * count / 12 times.
std::string RandomFill(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(0, 1000);
    std::string d = "M";
    for (size_t i = 0; i < count; ++i) {
        d += std::to_string(coordinate(random)) + " " + std::to_string(coordinate(random)) + " ";
    }
    return "<path fill=\"#3a7\" d=\"" + d + "Z\"/>";
}

void ExpectRefusedAsTangled(const SvgSceneInfo& info) {
    // Starts after the import, so the error must come from tessellation. The result has to be
    // empty: a refused scene gives no partial meshes.
    ScopedLogCapture log;
    EXPECT_TRUE(TessellateForPicture(info).empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "SVG tessellation failed: its shapes are too tangled"));
}

// Each of these took seconds to minutes and hundreds of megabytes in GLU or Clipper.
class SvgTangled : public ::testing::TestWithParam<const char*> {};

TEST_P(SvgTangled, IsRefusedWithAnErrorLine) {
    auto info = Import(FixtureText(GetParam()), 100.0f);
    ASSERT_TRUE(info);
    ExpectRefusedAsTangled(*info);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SvgTangled,
                         ::testing::Values("tangled_fill.svg", "stroked_scribble.svg",
                                           "dashed_round_caps.svg"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so the dot and the extension have to go.
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(SvgBadInput, TheTangleBudgetIsSharedByTheWholeScene) {
    auto one = Import(Doc(RandomFill(250, 1)), 100.0f);
    ASSERT_TRUE(one);
    ScopedLogCapture log;
    EXPECT_EQ(TessellateForPicture(*one).size(), 1u);
    EXPECT_FALSE(log.Contains(LogType::Error, "SVG"));

    std::string many;
    // Seed 1 is the fill that passed alone above. By the count * count / 12 estimate each fill
    // crosses itself about 5200 times and the twelve together about 62500 times, so it is the sum
    // that breaks the budget.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        many += RandomFill(250, seed);
    }
    auto all = Import(Doc(many), 100.0f);
    ASSERT_TRUE(all);
    ExpectRefusedAsTangled(*all);
}

TEST(SvgBadInput, AFillOfTooManyPointsIsRefused) {
    // 120 000 corners that no clean-up merges (points closer than the flattening tolerance
    // would be): GLU would take minutes.
    auto info = Import(Doc(RandomFill(120'000, 3)));
    ASSERT_TRUE(info);
    ExpectRefusedAsTangled(*info);
}
} // namespace
