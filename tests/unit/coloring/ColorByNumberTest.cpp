#include "coloring/CGameMain.h"
#include "coloring/ColorProgress.h"
#include "coloring/ColorSelectOne.h"
#include "coloring/PaletteButtonProgress.h"
#include "coloring/PieceHint.h"
#include "coloring/PieceNumbers.h"
#include "coloring/PieceState.h"
#include "coloring/ProgressRing.h"
#include "picture/SvgPivot.h"
#include "platform/files/FileUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "unit/coloring/ColoringScreenFixture.h"

#include <algorithm>

namespace {
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Two big red pieces (0, 2), a big blue one (1), a tiny blue one in a corner (3) and a tiny
// red one in the middle (4), on a background (5).
const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500' viewBox='0 0 500 500'>"
    "<g id='bg'><rect width='500' height='500' fill='#eeeeee'/></g>"
    "<g id='color'><rect x='100' y='100' width='100' height='100' fill='red'/>"
    "<rect x='300' y='100' width='100' height='100' fill='blue'/>"
    "<rect x='100' y='300' width='100' height='100' fill='red'/>"
    "<rect x='6' y='6' width='6' height='6' fill='blue'/>"
    "<rect x='247' y='297' width='6' height='6' fill='red'/></g></svg>";
} // namespace

class ColorByNumberTest : public ColoringScreenFixture {
  protected:
    void Open(const std::string& record = "pic-1") {
        OpenPicture(record, kPicture);
        ASSERT_EQ(ui->coloringPieceArr.size(), 6u);
    }
    ColoringPiece& Piece(size_t i) { return *ui->coloringPieceArr.at(i); }
    void TapPiece(size_t i) { ui->clickCheck({ScreenOf(Piece(i)).x, ScreenOf(Piece(i)).y, 0.0f}); }
    void Select(Color c, int slot) { ui->OnToggleChange(c, {0, slot}, true); }
    static ColorProgress& Progress() { return *ColorProgress::Instance(); }
    static std::pair<int, int> CountOf(Color c) {
        ColorProgress::Count count = Progress().Of(c);
        return {count.filled, count.total};
    }
    const PieceNumbers::Visible* LabelOf(size_t piece) {
        const PieceNumbers::Placed* placed = PieceNumbers::Instance()->PlacedOf(Piece(piece));
        if (!placed) {
            return nullptr;
        }
        labels_ = PieceNumbers::Instance()->VisibleLabels(*Camera::main());
        Vector3 at =
            Piece(piece).transform()->TransformPoint({placed->label.point.x, placed->label.point.y, 0});
        Vector3 screen = Camera::main()->WorldToScreenPoint(at);
        for (const PieceNumbers::Visible& v : labels_) {
            if (std::fabs(v.screen.x - screen.x) < 0.5f && std::fabs(v.screen.y - screen.y) < 0.5f) {
                return &v;
            }
        }
        return nullptr;
    }
    std::vector<PieceNumbers::Visible> labels_;
};

// Progress follows the pieces' own colours through fills, undo, erase, a wrong colour and
// continuing the record later; the palette buttons show it as ring, number and tick.
TEST_F(ColorByNumberTest, ProgressCountsFillUndoEraseAndContinue) {
    BuildScreen();
    Open();
    EXPECT_EQ(CountOf(kRed), std::make_pair(0, 3));
    EXPECT_EQ(Progress().Overall().total, 5) << "the background has no target colour";
    EXPECT_EQ(Progress().NumberOf(kRed), 1);
    EXPECT_EQ(Progress().NumberOf(kBlue), 2);

    Select(kRed, 0);
    TapPiece(0);
    EXPECT_EQ(CountOf(kRed), std::make_pair(1, 3));
    TapPiece(0);
    EXPECT_EQ(CountOf(kRed), std::make_pair(0, 3)) << "the second tap undoes";
    TapPiece(0);
    TapPiece(2);
    TapPiece(1);
    EXPECT_EQ(CountOf(kRed), std::make_pair(2, 3));
    EXPECT_EQ(CountOf(kBlue), std::make_pair(0, 2)) << "red on a blue piece is no progress";

    ui->OnToggleSetDefault();
    TapPiece(2);
    EXPECT_EQ(CountOf(kRed), std::make_pair(1, 3)) << "erased";
    TapPiece(1);
    TapPiece(1);
    Select(kBlue, 1);
    TapPiece(1);
    TapPiece(3);
    EXPECT_EQ(CountOf(kBlue), std::make_pair(2, 2));
    EXPECT_EQ(Progress().Overall().filled, 3);
    EXPECT_EQ(Progress().FewestUnfilled(), kRed);

    Step(2);
    for (PaletteButtonProgress* marks :
         GameObject::Find("ColoringCanvas")->GetComponentsInChildren<PaletteButtonProgress>()) {
        if (marks->button->toggleOnPos == PaletteSlot{0, 0}) {
            EXPECT_NEAR(marks->ring->fraction(), 1.0f / 3.0f, 1e-4f);
            EXPECT_EQ(marks->number->text(), "1");
            EXPECT_FALSE(marks->tick->activeSelf());
        } else if (marks->button->toggleOnPos == PaletteSlot{0, 1}) {
            EXPECT_TRUE(marks->tick->activeSelf()) << "blue is complete";
            EXPECT_FALSE(marks->number->gameObject()->activeSelf());
        }
    }

    ui->BackMenuPanel();
    Open();
    EXPECT_EQ(CountOf(kRed), std::make_pair(1, 3)) << "continued";
    EXPECT_EQ(CountOf(kBlue), std::make_pair(2, 2));
}

// With no colour selected the hint picks the colour with the fewest unfilled pieces; the
// camera ends with the chosen piece in the middle of the view, zoomed in far enough to tap
// it, within the pan limits; the piece pulses and settles.
TEST_F(ColorByNumberTest, TheHintFliesToTheNearestUnfilledPieceOfTheColour) {
    BuildScreen();
    Open();
    Select(kBlue, 1);
    TapPiece(1);
    ui->OnToggleChange(kBlue, {0, 1}, false);

    PieceHint::Instance()->OnClickHint();
    EXPECT_EQ(ui->toggleOnPos, (PaletteSlot{0, 1})) << "blue has one piece left, red three";
    EXPECT_EQ(ui->curPaintColor.color, kBlue);
    ASSERT_EQ(PieceHint::Instance()->hintedPiece(), &Piece(3));
    Step(100);
    Transform* root = SvgPivot::Instance()->transform();
    float scale = root->localScale().x;
    CGameMain* navigator = CGameMain::Instance();
    EXPECT_GT(scale, 2.0f) << "a 6 px piece needs zooming in";
    EXPECT_LE(scale, navigator->maxsize);
    Vector3 at = root->position();
    Vector3 clamped = navigator->ClampToPanLimits(at, scale);
    EXPECT_NEAR(at.x, clamped.x, 1e-4f);
    EXPECT_NEAR(at.y, clamped.y, 1e-4f);
    EXPECT_NEAR(navigator->moveToTargetV3.x, at.x, 1e-4f);
    Vector2 screen = ScreenOf(Piece(3));
    EXPECT_GT(screen.x, 0.0f) << "the corner piece is on screen although the limits hold the picture back";
    EXPECT_LT(screen.y, static_cast<float>(Screen::height()));
    EXPECT_EQ(Piece(3).transform()->localScale(), Vector3::one()) << "the pulse is over";

    // Back to the whole picture; a piece near its middle ends right in the middle of the
    // area over the picture.
    root->setLocalScale(Vector3::one());
    root->setPosition({0.0f, ui->svgPos, 0.0f});
    navigator->MoveTargetNow(root->position());
    Select(kRed, 0);
    PieceHint::Instance()->OnClickHint();
    Step(5);
    EXPECT_GT(Piece(4).transform()->localScale().x, 1.0f) << "pulsing";
    Step(60);
    auto corners = ui->paintArea->GetWorldCorners();
    Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    EXPECT_NEAR(ScreenOf(Piece(4)).x, middle.x, 2.0f);
    EXPECT_NEAR(ScreenOf(Piece(4)).y, middle.y, 2.0f);
}

// Numbers show on unpainted pieces large enough to read, disappear when filled and come
// back when erased; the selected colour's numbers stand out.
TEST_F(ColorByNumberTest, NumbersShowOnReadableUnpaintedPiecesOnly) {
    BuildScreen();
    Open();
    ASSERT_NE(LabelOf(0), nullptr);
    EXPECT_EQ(LabelOf(0)->number, 1);
    EXPECT_EQ(LabelOf(1)->number, 2);
    EXPECT_EQ(LabelOf(4), nullptr) << "too small at 1x";
    EXPECT_EQ(PieceNumbers::Instance()->PlacedOf(Piece(5)), nullptr) << "no number on the background";

    SvgPivot::Instance()->transform()->setLocalScale({7, 7, 7});
    SvgPivot::Instance()->transform()->setPosition({0.0f, 0.0f, 0.0f});
    ASSERT_NE(LabelOf(4), nullptr) << "readable zoomed in";
    SvgPivot::Instance()->transform()->setLocalScale({1, 1, 1});
    SvgPivot::Instance()->transform()->setPosition({0.0f, ui->svgPos, 0.0f});

    float plain = LabelOf(0)->height;
    Select(kRed, 0);
    EXPECT_TRUE(LabelOf(0)->selected);
    EXPECT_FALSE(LabelOf(1)->selected);
    EXPECT_GT(LabelOf(0)->height, plain);

    TapPiece(0);
    EXPECT_EQ(LabelOf(0), nullptr) << "filled";
    ui->OnToggleSetDefault();
    TapPiece(0);
    EXPECT_NE(LabelOf(0), nullptr) << "erased";
}

// The numbers are drawn on the screen only: a camera capture (what progress images, album
// and share pictures are made of) is the same with and without them.
TEST_F(ColorByNumberTest, NumbersAreNeverInCaptures) {
    StartRendering(540, 960);
    BuildScreen();
    Open();
    Step(2);
    PieceNumbers& numbers = *PieceNumbers::Instance();
    auto captureWith = [&](bool shown) {
        numbers.shown = shown;
        RenderSystem::Instance().RequestRedraw();
        return RenderSystem::Instance().Capture(*Camera::main(), 270, 480, 1);
    };
    auto screenWith = [&](bool shown) {
        numbers.shown = shown;
        RenderSystem::Instance().RequestRedraw();
        return RenderSystem::Instance().ReadScreen();
    };
    auto withNumbers = captureWith(true);
    auto without = captureWith(false);
    ASSERT_TRUE(withNumbers && without);
    EXPECT_EQ(DifferentPixels(*withNumbers, *without, 0), 0);
    auto screenNumbers = screenWith(true);
    auto screenPlain = screenWith(false);
    ASSERT_TRUE(screenNumbers && screenPlain);
    EXPECT_GT(DifferentPixels(*screenNumbers, *screenPlain, 8), 20) << "the screen shows them";
}

// The numbers keep their label images from frame to frame and find the labels through an
// index placed once: after every change a player makes (zoom, pan, a colour picked, fills,
// an erase, zooming out) the screen is the same as one drawn from a fresh placement.
TEST_F(ColorByNumberTest, KeptNumbersDrawLikeAFreshPlacementAfterEveryChange) {
    StartRendering(540, 960);
    BuildScreen();
    auto svg = FileUtil::ReadAllText(Picture("mosaic_hexagons"));
    ASSERT_TRUE(svg);
    OpenPicture("hexagons-1", *svg);
    Step(2);
    PieceNumbers& numbers = *PieceNumbers::Instance();
    Transform* root = SvgPivot::Instance()->transform();
    const Vector3 home = root->position();
    auto expectLikeFresh = [&](const char* after) {
        RenderSystem::Instance().RequestRedraw();
        auto kept = RenderSystem::Instance().ReadScreen();
        numbers.Place(ui->coloringPieceArr, ui->colorTagColors[0]);
        RenderSystem::Instance().RequestRedraw();
        auto fresh = RenderSystem::Instance().ReadScreen();
        ASSERT_TRUE(kept && fresh);
        EXPECT_EQ(DifferentPixels(*kept, *fresh, 0), 0) << "after " << after;
        EXPECT_FALSE(numbers.VisibleLabels(*Camera::main()).empty()) << "after " << after;
    };
    expectLikeFresh("opening");
    root->setLocalScale({2.5f, 2.5f, 1.0f});
    Step();
    expectLikeFresh("zooming in");
    root->setPosition(home + Vector3{1.3f, -0.7f, 0.0f});
    Step();
    expectLikeFresh("a pan");
    const Color colour = ui->coloringPieceArr.front()->defaultColor.color;
    Select(colour, 0);
    Step();
    expectLikeFresh("picking a colour");
    std::vector<ColoringPiece*> filled;
    for (const Ref<ColoringPiece>& piece : ui->coloringPieceArr) {
        Vector2 at = ScreenOf(*piece);
        bool onScreen = at.x > 0 && at.y > 0 && at.x < Screen::width() && at.y < Screen::height();
        if (filled.size() < 6 && onScreen && piece->defaultColor.color == colour) {
            ui->clickCheck({at.x, at.y, 0.0f});
            filled.push_back(piece.get());
        }
    }
    ASSERT_FALSE(filled.empty());
    ASSERT_FALSE(PieceState::IsUnfilled(*filled.front()));
    Step();
    expectLikeFresh("fills");
    ui->OnToggleSetDefault();
    Vector2 erased = ScreenOf(*filled.front());
    ui->clickCheck({erased.x, erased.y, 0.0f});
    ASSERT_TRUE(PieceState::IsUnfilled(*filled.front()));
    Step();
    expectLikeFresh("an erase");
    root->setLocalScale({1.3f, 1.3f, 1.0f});
    root->setPosition(home);
    Step();
    expectLikeFresh("zooming out");
}
