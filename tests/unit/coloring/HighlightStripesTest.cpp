// The highlight's stripes keep their spacing on the screen whatever the zoom and the
// screen, so a small piece still shows several of them.
#include "unit/coloring/ColoringScreenFixture.h"

#include "coloring/CGameMain.h"
#include "picture/SvgPivot.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "support/CaseName.h"

namespace {
struct ScreenSize {
    int width;
    int height;
};

class HighlightStripesTest : public ColoringScreenFixture, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    // Screen pixels between two stripes as the material now draws them: its tile holds two
    // stripes and spans 19.2 picture units over its repeat count.
    float StripeSpacingOnScreen() const {
        Transform* root = SvgPivot::Instance()->transform();
        Camera* camera = CGameMain::Instance()->myCamera.get();
        Vector3 a = camera->WorldToScreenPoint(root->position());
        Vector3 b = camera->WorldToScreenPoint(root->TransformPoint({1.0f, 0.0f, 0.0f}));
        float pixelsPerUnit = std::hypot(b.x - a.x, b.y - a.y);
        float repeat = GamingUI::Instance()->highLightMat->mainTextureScale().x;
        return 19.2f * pixelsPerUnit / (2.0f * repeat);
    }
};
} // namespace

TEST_P(HighlightStripesTest, StayTheSameDistanceApartOnTheScreenAtEveryZoom) {
    const ScreenSize size = GetParam();
    Screen::SetSize(size.width, size.height);
    BuildScreen();
    OpenPicture("square-1", "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500'>"
                            "<g id='color'><rect width='500' height='500' fill='#e4572e'/></g></svg>");
    Step(2);
    float layoutScale =
        GamingUI::Instance()->paintArea->gameObject()->GetComponentInParent<Canvas>()->scaleFactor();
    float expected = GamingUI::kStripeSpacing * layoutScale;
    EXPECT_NEAR(StripeSpacingOnScreen(), expected, expected * 0.02f) << "at 1x";

    Vector3 centre{size.width / 2.0f, size.height / 2.0f, 0.0f};
    CGameMain::Instance()->scaleTarget(3.0f, centre);
    Step(2);
    EXPECT_NEAR(StripeSpacingOnScreen(), expected, expected * 0.02f) << "at 3x";
    CGameMain::Instance()->scaleTarget(7.0f, centre);
    Step(2);
    EXPECT_NEAR(StripeSpacingOnScreen(), expected, expected * 0.02f) << "at 7x";
}

INSTANTIATE_TEST_SUITE_P(Screens, HighlightStripesTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920},
                                           ScreenSize{1536, 2048}),
                         CaseName());
