/*
 * Checks what the SVG importer builds from well-formed input: shapes, colours, bounds, ids,
 * opacity and stroke settings. Most of it runs from a table: each row's body is wrapped into a
 * document, imported, flattened into a list of shapes and compared one by one with the expected
 * fill and bounds. The separate tests cover what a row cannot express, such as scene units, the
 * maps that lead from ids to nodes, strokes and warnings. Results are read from the scene tree or,
 * where opacity comes in, from the tessellated geometry.
 */
#include "SvgTestSupport.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// A shape with a stroke and no fill is still listed; one with neither gives no shape, so a row
// must leave it out.
struct ExpectedShape {
    std::optional<Color> fill; // nullopt: no fill
    Rect bounds;               // in document pixels (the tests import at 1 px per unit)
};

struct ParseCase {
    const char* name;
    // Goes inside the root element that Doc supplies; percentage widths in it resolve against 100
    // px.
    std::string body;
    std::vector<ExpectedShape> shapes;
};

// The tolerance is absolute, in pixels: rotation, skew and unit factors such as 96 / 25.4 do not
// come out exact in float.
bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class SvgParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SvgParseTable, GivesShapesColoursAndBounds) {
    ScopedLogCapture log;
    const ParseCase& c = GetParam();
    auto info = Import(Doc(c.body));
    ASSERT_TRUE(info);
    auto shapes = Shapes(*info);
    // Fatal, because the loop indexes the expected list with the same i. The check that both sides
    // have a fill is fatal too, as the colour is then read through it.
    ASSERT_EQ(shapes.size(), c.shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ExpectedShape& e = c.shapes[i];
        const Shape& s = *shapes[i].shape;
        ASSERT_EQ(s.fill.has_value(), e.fill.has_value()) << "shape " << i;
        if (e.fill) {
            EXPECT_TRUE(s.fill->color.ApproximatelyEquals(*e.fill))
                << "shape " << i << " colour " << s.fill->color.r << "," << s.fill->color.g << ","
                << s.fill->color.b << "," << s.fill->color.a;
        }
        // Measured after transforms, over control points and without the stroke's width. In
        // SmoothCurvesAndCompactNumbers the first cubic has control points at y = -10 although the
        // curve itself reaches just -7.5, and the row expects -10.
        Rect b = ShapeBounds(shapes[i]);
        EXPECT_TRUE(Near(b.x, e.bounds.x) && Near(b.y, e.bounds.y) && Near(b.width, e.bounds.width) &&
                    Near(b.height, e.bounds.height))
            << "shape " << i << " bounds " << b.x << "," << b.y << "," << b.width << "," << b.height;
    }
}

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kBlack{0, 0, 0, 1};
// The CSS keyword green is 0,128,0; full-intensity green is called lime.
const Color kGreen = Color::FromBytes(0, 128, 0);

// Transforms apply from right to left: rotate(90 10 10) takes (x, y) to (20 - y, x), so the 10 by
// 5 rect at 10,10 covers x 5 to 10 and y 10 to 20; skewX(45) adds y to x, so a 10 by 10 rect
// becomes 20 wide. In ArcFlagsWithoutSeparators 1020 reads as the flags 1 and 0, then 20. In Units
// an inch is 96 px, 72pt is the same and 10mm is about 37.8. In UseWithHrefAndXlink the rect keeps
// its own red, since a fill on the use is merely inherited.
INSTANTIATE_TEST_SUITE_P(
    Snippets, SvgParseTable,
    ::testing::Values(
        ParseCase{"Rect",
                  R"svg(<rect x="10" y="20" width="30" height="40" fill="#ff0000"/>)svg",
                  {{kRed, {10, 20, 30, 40}}}},
        ParseCase{"RoundedRect",
                  R"svg(<rect width="30" height="20" rx="5" fill="red"/>)svg",
                  {{kRed, {0, 0, 30, 20}}}},
        ParseCase{
            "CircleEllipse",
            R"svg(<circle cx="50" cy="50" r="10" fill="blue"/><ellipse cx="20" cy="20" rx="20" ry="5"/>)svg",
            {{kBlue, {40, 40, 20, 20}}, {kBlack, {0, 15, 40, 10}}}},
        ParseCase{"LineIsNotFilled",
                  R"svg(<line x1="1" y1="2" x2="11" y2="2" stroke="red"/>)svg",
                  {{std::nullopt, {1, 2, 10, 0}}}},
        ParseCase{"PolylinePolygon",
                  R"svg(<polyline points="0,0 10,0 10,5"/><polygon points="1 1 4 1 4 9" fill="blue"/>)svg",
                  {{kBlack, {0, 0, 10, 5}}, {kBlue, {1, 1, 3, 8}}}},
        ParseCase{"RelativePathWithRepeats",
                  R"svg(<path d="m10 10 20 0 0 20 h-20z"/>)svg",
                  {{kBlack, {10, 10, 20, 20}}}},
        ParseCase{"SmoothCurvesAndCompactNumbers",
                  R"svg(<path d="M0 0C0-10 10-10 10 0S20 10 20 0Q25-5 30 0T40 0L40.5.5"/>)svg",
                  {{kBlack, {0, -10, 40.5f, 20}}}},
        ParseCase{"ArcSweepsOverTheTop",
                  R"svg(<path d="M0 20A10 10 0 0 1 20 20"/>)svg",
                  {{kBlack, {0, 10, 20, 10}}}},
        ParseCase{"ArcFlagsWithoutSeparators",
                  R"svg(<path d="M0 20a10 10 0 1020 0"/>)svg",
                  {{kBlack, {0, 20, 20, 10}}}},
        ParseCase{"InheritedFill",
                  R"svg(<g fill="green"><g><rect width="1" height="1"/></g></g>)svg",
                  {{kGreen, {0, 0, 1, 1}}}},
        ParseCase{"StyleAttributeBeatsPresentation",
                  R"svg(<rect width="1" height="1" fill="red" style="fill:blue"/>)svg",
                  {{kBlue, {0, 0, 1, 1}}}},
        ParseCase{
            "StyleSheetSelectors",
            R"svg(<style>/* c */ rect{fill:red} .a{fill:#00f} #b{fill:#008000} rect.c.d{fill:#000} g rect{fill:#fff}</style>
                     <rect class="a" width="1" height="1"/><rect id="b" class="a" width="1" height="1"/>
                     <rect width="1" height="1"/><rect class="d c" width="1" height="1"/>)svg",
            {{kBlue, {0, 0, 1, 1}}, {kGreen, {0, 0, 1, 1}}, {kRed, {0, 0, 1, 1}}, {kBlack, {0, 0, 1, 1}}}},
        ParseCase{
            "SheetBeatsPresentationStyleAttributeBeatsSheet",
            R"svg(<style><![CDATA[.a{fill:blue}]]></style><rect class="a" fill="red" width="1" height="1"/>
                     <rect class="a" style="fill:red" width="1" height="1"/>)svg",
            {{kBlue, {0, 0, 1, 1}}, {kRed, {0, 0, 1, 1}}}},
        ParseCase{"Transforms",
                  R"svg(<g transform="translate(10,20) scale(2)"><rect width="5" height="5"/></g>
                     <rect x="10" y="10" width="10" height="5" transform="rotate(90 10 10)"/>
                     <rect width="10" height="10" transform="matrix(1 0 0 1 5 5) skewX(45)"/>)svg",
                  {{kBlack, {10, 20, 10, 10}}, {kBlack, {5, 10, 5, 10}}, {kBlack, {5, 5, 20, 10}}}},
        ParseCase{"UseWithHrefAndXlink",
                  R"svg(<defs><rect id="r" width="4" height="4" fill="red"/></defs>
                     <use href="#r" x="10" y="10"/><use xlink:href="#r" transform="translate(50 0)" fill="blue"/>)svg",
                  {{kRed, {10, 10, 4, 4}}, {kRed, {50, 0, 4, 4}}}},
        ParseCase{"UseOfSymbolInheritsFromUse",
                  R"svg(<symbol id="s" viewBox="0 0 10 10"><rect width="10" height="10"/></symbol>
                     <use href="#s" width="20" height="20" fill="blue"/>)svg",
                  {{kBlue, {0, 0, 20, 20}}}},
        ParseCase{
            "DisplayNone",
            R"svg(<g display="none"><rect width="1" height="1"/></g><rect style="display:none" width="1" height="1"/>
                     <rect width="2" height="2"/>)svg",
            {{kBlack, {0, 0, 2, 2}}}},
        ParseCase{
            "GradientIsItsFirstStop",
            R"svg(<linearGradient id="g"><stop offset="0" style="stop-color:#0000ff"/><stop offset="1" stop-color="red"/></linearGradient>
                     <linearGradient id="h" xlink:href="#g"/><rect fill="url(#g)" width="1" height="1"/><rect fill="url('#h')" width="1" height="1"/>)svg",
            {{kBlue, {0, 0, 1, 1}}, {kBlue, {0, 0, 1, 1}}}},
        ParseCase{
            "ColourForms",
            R"svg(<rect fill="rgb(255, 0, 0)" width="1" height="1"/><rect fill="rgba(0,0,255,0.5)" width="1" height="1"/>
                     <rect fill="RebeccaPurple" width="1" height="1"/><rect fill="#00f8" width="1" height="1"/>
                     <g color="lightgoldenrodyellow"><rect fill="currentColor" width="1" height="1"/></g>
                     <rect fill="rgb(100%, 0%, 0%)" width="1" height="1"/>)svg",
            {{kRed, {0, 0, 1, 1}},
             {Color{0, 0, 1, 0.5f}, {0, 0, 1, 1}},
             {Color::FromBytes(0x66, 0x33, 0x99), {0, 0, 1, 1}},
             {Color::FromBytes(0, 0, 255, 0x88), {0, 0, 1, 1}},
             {Color::FromBytes(0xfa, 0xfa, 0xd2), {0, 0, 1, 1}},
             {kRed, {0, 0, 1, 1}}}},
        ParseCase{
            "FillNoneKeepsStroke",
            R"svg(<rect fill="none" stroke="red" width="1" height="1"/><rect fill="none" width="1" height="1"/>)svg",
            {{std::nullopt, {0, 0, 1, 1}}}},
        ParseCase{"Units",
                  R"svg(<rect width="1in" height="72pt"/><rect width="50%" height="10mm"/>)svg",
                  {{kBlack, {0, 0, 96, 96}}, {kBlack, {0, 0, 50, 10 * 96 / 25.4f}}}},
        ParseCase{
            "NestedSvgViewport",
            R"svg(<svg x="10" y="10" width="20" height="20" viewBox="0 0 2 2"><rect width="2" height="1"/></svg>)svg",
            {{kBlack, {10, 10, 20, 10}}}}),
    CaseName());

TEST(SvgParser, ViewBoxAndPixelsPerUnitGiveSceneUnits) {
    // Width and height against the viewBox scale by 10, so 192 units become 1920 px and, at 100 px
    // per scene unit, 19.2.
    auto info = SvgParser::ImportSVG(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 192 108" width="1920" height="1080">
        <rect width="192" height="108"/></svg>)svg",
        0.0f, 100.0f, 100, 100, false);
    ASSERT_TRUE(info);
    Rect bounds = VectorUtils::ApproximateSceneNodeBounds(*info->scene.root);
    EXPECT_FLOAT_EQ(bounds.width, 19.2f);
    EXPECT_FLOAT_EQ(bounds.height, 10.8f);
    EXPECT_FLOAT_EQ(bounds.y, 0.0f); // y stays downwards

    auto noSize =
        SvgParser::ImportSVG(R"svg(<svg viewBox="0 0 500 250"><rect width="500" height="250"/></svg>)svg",
                             0.0f, 100.0f, 100, 100, false);
    ASSERT_TRUE(noSize);
    // Without width and height the viewBox itself gives the size in pixels: 500 / 100 = 5. The
    // trailing 100, 100 arguments do not shrink the picture to fit them.
    EXPECT_FLOAT_EQ(VectorUtils::ApproximateSceneNodeBounds(*noSize->scene.root).width, 5.0f);
}

TEST(SvgParser, IdAndOpacityDictionariesPointAtNodes) {
    auto info =
        Import(Doc(R"svg(<g id="color" opacity="0.5"><rect id="piece" width="1" height="1" fill="red"/></g>
                              <g id="line"><rect width="1" height="1"/></g>)svg"));
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->nodeIDs.count("color") && info->nodeIDs.count("piece") && info->nodeIDs.count("line"));
    // A raw pointer into the tree under scene.root, to be used while that tree still holds the
    // node.
    SceneNode* color = info->nodeIDs.at("color");
    EXPECT_EQ(info->scene.root->children[0].get(), color);
    EXPECT_EQ(color->children[0].get(), info->nodeIDs.at("piece"));
    EXPECT_FLOAT_EQ(info->nodeOpacity.at(color), 0.5f);
    // A group without an opacity attribute has no entry, so a lookup must allow for a missing one.
    EXPECT_EQ(info->nodeOpacity.count(info->nodeIDs.at("line")), 0u);

    // The importer whitens fills and removes groups through these pointers.
    info->nodeIDs.at("piece")->shapes[0].fill->color = Color::white();
    // Child 1 is the group "line". The erase does not update nodeIDs, so the pointer stored for
    // that id must not be followed from here on.
    info->scene.root->children.erase(info->scene.root->children.begin() + 1);
    auto geometries = TessellateForPicture(*info);
    ASSERT_EQ(geometries.size(), 1u);
    // White shows that the edit went into the scene itself and not into a copy. Alpha 0.5 is the
    // parent group's opacity multiplied into the fill's alpha of 1.
    EXPECT_TRUE(geometries[0].color.ApproximatelyEquals({1, 1, 1, 0.5f}));
}

TEST(SvgParser, StrokePropertiesAreCarried) {
    auto info =
        Import(Doc(R"svg(<g stroke="blue" stroke-width="3" stroke-linecap="round" stroke-linejoin="bevel">
        <path d="M0 0L10 0" stroke-miterlimit="7" stroke-dasharray="1 2 3" stroke-dashoffset="1" stroke-opacity="0.25"/></g>)svg"));
    ASSERT_TRUE(info);
    // Colour, width, cap and join come down from the group and the rest is set on the path itself,
    // so both inherited and own attributes are covered.
    const Stroke& s = *Shapes(*info)[0].shape->stroke;
    EXPECT_TRUE(s.color.ApproximatelyEquals(kBlue));
    EXPECT_FLOAT_EQ(s.width, 3.0f);
    EXPECT_EQ(s.cap, LineCap::Round);
    EXPECT_EQ(s.join, LineJoin::Bevel);
    EXPECT_FLOAT_EQ(s.miterLimit, 7.0f);
    // A list with an odd number of entries is repeated to make it even, so that dashes and gaps
    // alternate: dash 1, gap 2, dash 3, gap 1, dash 2, gap 3.
    EXPECT_EQ(s.dashes, (std::vector<float>{1, 2, 3, 1, 2, 3}));
    EXPECT_FLOAT_EQ(s.dashOffset, 1.0f);
    // Kept in its own field: the colour compared above is still opaque blue.
    EXPECT_FLOAT_EQ(s.opacity, 0.25f);
}

TEST(SvgParser, UnsupportedFeaturesWarnOncePerKind) {
    ScopedLogCapture log;
    auto info = Import(Doc(R"svg(<text>a</text><text>b</text><image href="x.png"/>
        <linearGradient id="g"><stop stop-color="red"/></linearGradient>
        <rect fill="url(#g)" width="1" height="1" clip-path="url(#c)"/><rect fill="url(#g)" width="1" height="1" filter="url(#f)"/>)svg"));
    ASSERT_TRUE(info);
    // An unsupported clip-path or filter does not remove its shape: both rects are there, while
    // text and image give none.
    EXPECT_EQ(Shapes(*info).size(), 2u);
    // A kind is reported once however often it occurs: two text elements give one line, and so do
    // two rects filled with the same gradient.
    EXPECT_EQ(log.sink().Count("<text>"), 1u);
    EXPECT_EQ(log.sink().Count("<image>"), 1u);
    EXPECT_EQ(log.sink().Count("first stop"), 1u);
    EXPECT_EQ(log.sink().Count("clip-path"), 1u);
    EXPECT_EQ(log.sink().Count("filter"), 1u);
}
} // namespace
