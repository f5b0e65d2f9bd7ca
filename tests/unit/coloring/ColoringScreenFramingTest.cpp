// The picture as the colouring screen first shows it, on phones and tablets: whole on the
// screen, clear of the top bar and of the bling switch above the palette, and centred in
// the room between them.
#include "unit/coloring/ColoringScreenFixture.h"

#include "picture/SvgPivot.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseName.h"

namespace {
// One case of the suite, in pixels; it sizes both the rendered screen and the limits checked
// against it.
struct ScreenSize {
    int width;
    int height;
};

class ColoringScreenFramingTest : public ColoringScreenFixture,
                                  public ::testing::WithParamInterface<ScreenSize> {};

// A missing object fails the test without stopping it, and the empty rectangle returned then
// avoids a null dereference. The cast is unchecked, so the path must name a UI object.
Rect ScreenRectOf(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    EXPECT_TRUE(object) << path;
    return object ? static_cast<RectTransform*>(object->transform())->worldRect() : Rect{};
}
} // namespace

TEST_P(ColoringScreenFramingTest, ThePictureFitsBetweenTheBars) {
    const ScreenSize size = GetParam();
    // Rendering starts before the screen is built, so that the layout and the camera see this
    // case's size.
    StartRendering(size.width, size.height);
    BuildScreen();
    OpenPicture("square-1", "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500'>"
                            "<g id='color'><rect width='500' height='500' fill='#e4572e'/></g></svg>");
    Vector3 centre = SvgPivot::Instance()->transform()->position();
    // The document is 500 pixels wide at 100 pixels to a world unit, so its corners lie 2.5 units
    // either side of the centre.
    Vector3 lowLeft = Camera::main()->WorldToScreenPoint(centre - Vector3{2.5f, 2.5f, 0.0f});
    Vector3 highRight = Camera::main()->WorldToScreenPoint(centre + Vector3{2.5f, 2.5f, 0.0f});
    float topBar = ScreenRectOf("ColoringCanvas/GamingUI/TopBar").yMin();
    float bling = ScreenRectOf("ColoringCanvas/GamingUI/BlingToggle").yMax();

    EXPECT_GE(lowLeft.x, 0.0f);
    EXPECT_LE(highRight.x, static_cast<float>(size.width));
    EXPECT_GT(lowLeft.y, bling) << "clear of the bling switch";
    EXPECT_LT(highRight.y, topBar) << "clear of the top bar";
    EXPECT_NEAR(lowLeft.y - bling, topBar - highRight.y, 2.0f) << "centred between them";
    float side = highRight.x - lowLeft.x;
    // Only one direction limits the size: a tall phone runs out of width first, a squarer tablet
    // out of height. Reaching 85 percent of either is enough.
    EXPECT_TRUE(side > 0.85f * static_cast<float>(size.width) || side > 0.85f * (topBar - bling))
        << "as large as the screen's width or the room between the bars allows: " << side;
}

INSTANTIATE_TEST_SUITE_P(Screens, ColoringScreenFramingTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920},
                                           ScreenSize{1080, 2400}, ScreenSize{1200, 2000},
                                           ScreenSize{1536, 2048}),
                         CaseName());
