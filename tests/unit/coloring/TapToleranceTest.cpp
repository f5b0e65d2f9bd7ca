#include "coloring/TapTolerance.h"
#include "picture/SvgPivot.h"
#include "platform/render/Camera.h"
#include "unit/coloring/ColoringScreenFixture.h"

namespace {
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
// The tolerance these tests set: a quarter of a world unit, 25 document pixels at zoom 1.
constexpr float kToleranceWorld = 0.25f;

// A big red piece (0) with tiny red pieces A (1) and B (2) and a tiny blue one (3) along
// its right edge, an isolated tiny red piece C (4) and a blue piece E (5) right beside B.
// The background is white, so it frames the picture but is no piece: the space between
// pieces takes no tap.
const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500' viewBox='0 0 500 500'>"
    "<g id='bg'><rect width='500' height='500' fill='#ffffff'/></g>"
    "<g id='color'><rect x='100' y='100' width='200' height='300' fill='red'/>"
    "<rect x='300' y='200' width='6' height='6' fill='red'/>"
    "<rect x='300' y='230' width='6' height='6' fill='red'/>"
    "<rect x='300' y='300' width='6' height='6' fill='blue'/>"
    "<rect x='420' y='200' width='6' height='6' fill='red'/>"
    "<rect x='310' y='238' width='70' height='12' fill='blue'/></g></svg>";
} // namespace

class TapToleranceTest : public ColoringScreenFixture {
  protected:
    void SetUp() override {
        ColoringScreenFixture::SetUp();
        BuildScreen();
        // The screen density that makes the tolerance kToleranceWorld on this camera.
        Screen::SetDpi(1.0f);
        Screen::SetDpi(kToleranceWorld / TapTolerance::RadiusInWorld(*Camera::main()));
    }
    void TearDown() override {
        Screen::SetDpi(160.0f);
        ColoringScreenFixture::TearDown();
    }
    Vector3 DocPoint(float x, float y) const {
        Vector3 root = SvgPivot::Instance()->transform()->position();
        Vector3 world{root.x + (x - 250.0f) / 100.0f, root.y - (y - 250.0f) / 100.0f, 0.0f};
        Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y, 0.0f};
    }
};

// Each case opens the picture with the big piece painted red, selects a colour and taps
// once; then exactly the expected piece has changed (or none).
TEST_F(TapToleranceTest, ATapBesideTinyPiecesFillsTheNearestUnfilledOneOfTheSelectedColour) {
    struct Case {
        const char* what;
        Vector2 doc;
        Color selected;
        int changed; // the piece whose colour changed; -1 for none
    };
    const Case cases[] = {
        {"on a correct piece, beside A", {296, 203}, kRed, 1},
        {"on a correct piece, nearer B than A", {296, 229}, kRed, 2},
        {"on a correct piece, only a blue one near: the tap reverts the piece", {296, 303}, kRed, 0},
        {"between pieces, 14 px from C", {440, 203}, kRed, 4},
        {"between pieces, beyond the tolerance", {470, 203}, kRed, -1},
        {"on an unfilled piece beside B: the exact hit wins", {312, 240}, kRed, 5},
        {"the selected colour is not that of the tiny piece", {296, 203}, kBlue, 0},
    };
    int record = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPicture("tolerance-" + std::to_string(record++), kPicture);
        ASSERT_EQ(ui->coloringPieceArr.size(), 6u);
        ui->coloringPieceArr[0]->SetColor({kRed, false}, true);
        ui->OnToggleChange(c.selected, {0, 0}, true);
        std::vector<PieceColor> before;
        for (const Ref<ColoringPiece>& piece : ui->coloringPieceArr) {
            before.push_back(piece->CurColor());
        }
        ui->clickCheck(DocPoint(c.doc.x, c.doc.y));
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(!(ui->coloringPieceArr[i]->CurColor() == before[i]), static_cast<int>(i) == c.changed)
                << "piece " << i;
        }
        ui->BackMenuPanel();
    }
}
