#include "unit/completion/CompletionFixture.h"

#include "platform/device/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace {
Color ScreenPixelAt(const Texture2D& screen, const Component& c, Vector2 offset = {}) {
    Vector2 p = static_cast<RectTransform*>(c.transform())->worldRect().center() + offset;
    return screen.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

void ExpectColor(Color shown, const char* html, const char* what) {
    Color wanted = Color::TryParseHtmlString(html).value_or(Color::black());
    EXPECT_NEAR(shown.r, wanted.r, 0.03f) << what;
    EXPECT_NEAR(shown.g, wanted.g, 0.03f) << what;
    EXPECT_NEAR(shown.b, wanted.b, 0.03f) << what;
}
} // namespace

// The completion screen over a finished picture, then the same record as My works'
// continue dialog, at the reference size; what is on screen must be what the panel holds.
TEST_F(CompletionFixture, TheCompletionScreenAndTheContinueDialogLookFinished) {
    StartRendering(1080, 1920);
    const std::string record = "animal_cat-202406151504050000";
    BuildScene("animal_cat", record);
    coloring->OnFinishedButton();
    Step(20, 0.3); // the star has turned and faded
    ASSERT_TRUE(RenderSystem::Instance().Screenshot(ScreenshotPath("completion_share_1080x1920.png")));
    std::shared_ptr<Texture2D> screen = RenderSystem::Instance().ReadScreen();
    ASSERT_TRUE(screen);
    // The ribbon's red band, and the picture as its progress image has it.
    ExpectColor(ScreenPixelAt(*screen, *panel->finishImage, {0, 40}), "#ff7a6b", "ribbon");
    Color picture = ScreenPixelAt(*screen, *panel->rawImage);
    Color captured = capture->txtureSmall->GetPixel(256, 256);
    EXPECT_NEAR(picture.r, captured.r, 0.05f);
    EXPECT_NEAR(picture.g, captured.g, 0.05f);
    EXPECT_NEAR(picture.b, captured.b, 0.05f);

    panel->CloseSharePanel();
    panel->InitBaseInfo(record, SvgOf("animal_cat"), 0, "free", panelType::mypic);
    Step(20, 0.3); // the thumbnail has loaded and the star is gone
    ASSERT_TRUE(RenderSystem::Instance().Screenshot(ScreenshotPath("completion_mypic_1080x1920.png")));
    ASSERT_TRUE(panel->rawImage->texture());
    EXPECT_EQ(panel->rawImage->texture()->width(), 512) << "the dialog shows the stored progress image";
}

TEST_F(CompletionFixture, TheNoticeBannerShowsBelowANotch) {
    Screen::SetSafeAreaTop(96);
    StartRendering(1080, 1920);
    BuildScene("animal_owl", "animal_owl-202406151504050000");
    coloring->OnFinishedButton();
    Step(2);
    panel->OnSaveCallBackAnim("Saved to your album");
    Step(40);
    ASSERT_TRUE(RenderSystem::Instance().Screenshot(ScreenshotPath("completion_notice_notch_1080x1920.png")));
    std::shared_ptr<Texture2D> screen = RenderSystem::Instance().ReadScreen();
    ASSERT_TRUE(screen);
    // The strip reaches from the top edge to 296 below it.
    Color top = screen->GetPixel(540, 1920 - 10);
    Color below = screen->GetPixel(540, 1920 - 330);
    EXPECT_LT(top.r, 0.4f) << "the dark strip covers the notch";
    EXPECT_GT(below.r, 0.8f) << "and ends below it";
}
