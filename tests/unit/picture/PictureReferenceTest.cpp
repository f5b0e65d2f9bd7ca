#include "coloring/GamingUI.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "unit/picture/PictureFixture.h"

namespace {
constexpr int kSize = 256;

class PictureReferenceTest : public PictureFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(RenderSystem::Instance().InitHeadless(kSize, kSize));
        PictureFixture::SetUp();
    }
    void TearDown() override {
        PictureFixture::TearDown();
        RenderSystem::Instance().Shutdown();
    }
};

} // namespace

// The colouring screen's look of a small picture: the unpainted and painted pieces, one
// with the bling finish, the highlight on the unpainted pieces of the chosen colour,
// shading, light and lines over the background. Compared with the stored reference image;
// FENNICK_UPDATE_REFERENCES=1 writes the reference instead.
TEST_F(PictureReferenceTest, ColouringLookMatchesTheStoredReference) {
    auto text = FileUtil::ReadAllText(FixturePath("picture/small.svg"));
    ASSERT_TRUE(text);
    Import(*text);
    ASSERT_EQ(pieces.size(), 7u);
    pieces[0]->SetColor({pieces[0]->defaultColor.color, true}, false); // the sun, with bling
    pieces[1]->SetColor(pieces[1]->defaultColor, false);               // the hill
    pieces[5]->SetColor({pieces[5]->shapeColor, false}, false);        // the sky
    pieces[2]->SetHighLight(true);                                     // the unpainted wall
    built.camera->setOrthographicSize(2.5f);
    auto image = RenderSystem::Instance().Capture(*built.camera, kSize, kSize, 2);
    ASSERT_TRUE(image);

    // Allow a few edge pixels to round differently (antialiasing), nothing more.
    ExpectMatchesReference(*image, FixturePath("picture/colouring_look.png"), 6, kSize * kSize / 200);
}
