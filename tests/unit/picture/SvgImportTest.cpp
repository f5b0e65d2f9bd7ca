/*
 * Imports small SVG documents and checks the objects, pieces and palette that come out. A test
 * hands its document to Import, which empties and refills the fixture's pieces and returns the
 * palette, and then looks into the layer containers of the pivot. Expected positions are worked
 * out by hand: 100 pixels make one unit, and y is turned to point up. The last tests cover a
 * second import over an open picture and documents that must fail.
 */
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "unit/picture/PictureFixture.h"

namespace {
using SvgImportTest = PictureFixture;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
// SVG's named green is #008000, so its channel is 128 of 255 and not full green.
const Color kGreen{0, 128.0f / 255, 0, 1};

// Looked up on each call rather than stored, because every test builds its own picture root.
SvgPivot& Pivot() {
    return *SvgPivot::Instance();
}
} // namespace

TEST_F(SvgImportTest, WhiteShapesMakeNoObjectAndKeepTheNumbering) {
    auto palette = Import(Doc("<g id='color'><rect x='0' y='0' width='10' height='10' fill='red'/>"
                              "<rect x='20' y='0' width='10' height='10' fill='#ffffff'/>"
                              "<rect x='40' y='0' width='10' height='10' fill='blue'/></g>"));
    Transform* color = Pivot().whiteColor->transform();
    ASSERT_EQ(color->childCount(), 2);
    EXPECT_EQ(color->GetChild(0)->gameObject()->name(), "part0");
    // Blue is the third rectangle in the document but gets number 1, as the skipped white one uses
    // up no number.
    EXPECT_EQ(color->GetChild(1)->gameObject()->name(), "part1");
    EXPECT_EQ(color->GetChild(1)->gameObject()->layer(), 9);
    EXPECT_EQ(palette, (std::vector<Color>{kRed, kBlue}));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1]->defaultColor, (PieceColor{kBlue, false}));
    // defaultColor holds the document's colour, while CurColor is what the piece shows now.
    EXPECT_EQ(pieces[1]->CurColor().color, GamingUI::kDefaultColor.color) << "pieces start unpainted";
}

TEST_F(SvgImportTest, PieceOrderAndPaletteEndWithTheBackgroundColour) {
    auto palette =
        Import(Doc("<g id='bg'><rect width='500' height='500' fill='#88ccee'/></g>"
                   "<g id='color'><circle cx='100' cy='100' r='20' fill='red'/>"
                   "<g><circle cx='200' cy='100' r='20' fill='blue'/></g>"
                   "<circle cx='300' cy='100' r='20' fill='red'/>"
                   "<circle cx='400' cy='100' r='20' fill='rgba(255,0,0,0.5)'/></g>"
                   "<g id='swatches'><rect x='10' y='400' width='30' height='30' fill='green'/></g>"
                   "<g id='line'><path d='M0 0 L500 500' stroke='black' stroke-width='4'/></g>"));
    // Four circles, one of them in a nested group, and the swatch make five pieces; the background
    // comes last, at index 5. The line path adds none. The palette is shorter, since the second
    // red circle repeats an entry.
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_TRUE(pieces[5]->isBg);
    EXPECT_EQ(pieces[5]->defaultColor, PieceColor{});
    EXPECT_EQ(pieces[5]->CurColor().color, GamingUI::kDefaultColorBg.color);
    // Colours that differ only in alpha are two entries; the background adds (0, 0, 0, 0).
    EXPECT_EQ(palette, (std::vector<Color>{kRed, kBlue, Color{1, 0, 0, 0.5f}, kGreen, Color{0, 0, 0, 0}}));
    EXPECT_EQ(ChildCount(Pivot().line), 1);
    EXPECT_EQ(ChildCount(Pivot().shadow), 0) << "an absent layer leaves its container empty";
}

// The background gives all layers one common centre, at pixel (250, 250), so colour and line
// shapes keep their places relative to each other.
TEST_F(SvgImportTest, WhitenedBackgroundCentresEveryLayerOnThePicture) {
    Import(Doc("<g id='bg'><rect width='500' height='500' fill='#eeeeee'/></g>"
               "<g id='color'><rect x='0' y='0' width='100' height='100' fill='red'/></g>"
               "<g id='line'><rect x='400' y='400' width='100' height='100' fill='black'/></g>"));
    // The picture spans 5 x 5 units around the root: the red square's centre is
    // (0.5, 0.5) px/100 from the top-left corner, so (-2, 2) with y up.
    Vector3 red = Pivot().whiteColor->transform()->GetChild(0)->localPosition();
    EXPECT_NEAR(red.x, -2.0f, 1e-4f);
    EXPECT_NEAR(red.y, 2.0f, 1e-4f);
    // The black square's centre is pixel (450, 450), which is 200 right of and 200 below the
    // picture's centre, hence (2, -2).
    Vector3 line = Pivot().line->transform()->GetChild(0)->localPosition();
    EXPECT_NEAR(line.x, 2.0f, 1e-4f);
    EXPECT_NEAR(line.y, -2.0f, 1e-4f);
    EXPECT_NEAR(built.svgImport->layerRect.width, 5.0f, 1e-4f);
}

TEST_F(SvgImportTest, WithoutBackgroundEachLayerCentresOnItself) {
    Import(Doc("<g id='color'><rect x='0' y='0' width='100' height='100' fill='red'/></g>"));
    // With no background to centre on, the square's own centre, pixel (50, 50), becomes the
    // origin; with one it would sit at (-2, 2) as above.
    Vector3 red = Pivot().whiteColor->transform()->GetChild(0)->localPosition();
    EXPECT_NEAR(red.x, 0.0f, 1e-4f);
    EXPECT_NEAR(red.y, 0.0f, 1e-4f);
}

TEST_F(SvgImportTest, MeshesAreCentredOnTheirShape) {
    Import(Doc("<g id='bg'><rect width='500' height='500' fill='#eeeeee'/></g>"
               "<g id='color'><rect x='100' y='100' width='200' height='100' fill='red'/></g>"));
    GameObject* part = Pivot().whiteColor->transform()->GetChild(0)->gameObject();
    const Mesh& mesh = *part->GetComponent<MeshFilter>()->sharedMesh();
    // The vertices lie around the shape's own centre and the transform carries the placement.
    // Extents are half sizes: 200 x 100 pixels give 1 and 0.5.
    EXPECT_NEAR(mesh.bounds().center.x, 0.0f, 1e-5f);
    EXPECT_NEAR(mesh.bounds().extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(mesh.bounds().extents.y, 0.5f, 1e-4f);
    EXPECT_EQ(part->GetComponent<MeshRenderer>()->sharedMaterial(), built.materials.whiteColorMat);
    Vector3 world = part->transform()->position();
    // The rectangle's centre is pixel (200, 150): (200 - 250) / 100 = -0.5 and, with y up, (250 -
    // 150) / 100 = 1.
    EXPECT_NEAR(world.x, -0.5f, 1e-4f);
    EXPECT_NEAR(world.y, 1.0f, 1e-4f);
}

TEST_F(SvgImportTest, NestedBackgroundShapesKeepTheirColourAndJoinOtherLayers) {
    Import(Doc("<g id='bg'><rect width='500' height='500' fill='#eeeeee'/>"
               "<g><g><circle cx='250' cy='250' r='50' fill='red'/></g></g></g>"
               "<g id='color'><rect x='0' y='0' width='10' height='10' fill='blue'/></g>"));
    // The nested circle is two levels below "bg": it keeps red and is drawn in the colour
    // layer too (the whitening reaches direct children only).
    EXPECT_EQ(ChildCount(Pivot().whiteColor), 2);
    // The background rectangle and the circle; the circle is thus counted in both containers.
    EXPECT_EQ(ChildCount(Pivot().bg), 2);
}

TEST_F(SvgImportTest, ReimportWithoutCloseKeepsNothingOfTheFirstPicture) {
    std::string doc = Doc("<g id='color'><rect width='10' height='10' fill='red'/>"
                          "<rect x='20' width='10' height='10' fill='blue'/></g>"
                          "<g id='line'><rect width='10' height='10' fill='black'/></g>");
    Import(doc);
    // Import clears the pieces vector, so this handle is kept aside to see whether the old piece
    // is gone.
    Ref<ColoringPiece> first = pieces[0];
    Import(doc);
    // The old objects are checked only after a frame has run, so they need not vanish within the
    // second import itself.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(ChildCount(Pivot().whiteColor), 2);
    EXPECT_EQ(ChildCount(Pivot().line), 1);
    EXPECT_EQ(built.svgImport->coloringPieceArr.size(), 2u);
    built.svgImport->CloseSvg();
    // No frame runs between closing and this check, so CloseSvg has to empty the container at
    // once.
    EXPECT_EQ(ChildCount(Pivot().whiteColor), 0);
    EXPECT_TRUE(built.svgImport->coloringPieceArr.empty());
}

TEST_F(SvgImportTest, BrokenDocumentsFailWithAnErrorLine) {
    ScopedLogCapture logs;
    auto palette = Import("this is not xml");
    EXPECT_TRUE(palette.empty());
    EXPECT_TRUE(pieces.empty());
    EXPECT_TRUE(logs.Contains(LogType::Error, "SvgImport"));
    // Without this, the error of the first document would still be in the log when the second one
    // is checked.
    logs.sink().Clear();
    Import(Doc("<g id='bg'><rect width='500' height='500' fill='none' stroke='black'/></g>"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "\"bg\" group has no solid fill"));
}
