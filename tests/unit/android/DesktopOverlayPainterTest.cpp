/*
 * Checks by reading pixels that the ad overlay, banner and toast of the desktop SDK are really
 * painted over the game. The fixture adds a headless renderer to the SDK fixture and initialises
 * ads, and each test then issues SDK calls, steps the engine so that a frame is drawn, and samples
 * the screen. Positions come from the overlay's own rectangles or from the fixed screen size.
 */
#include "DesktopSdkFixture.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidPlayer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

namespace {
class DesktopOverlayPainterTest : public DesktopSdkFixture {
  protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    void SetUp() override {
        DesktopSdkFixture::SetUp();
        // The renderer has to be up and attached before the first frames run, and the base SetUp
        // must already have started the engine and installed the SDK.
        ASSERT_TRUE(RenderSystem::Instance().InitHeadless(kWidth, kHeight));
        RenderSystem::Instance().AttachToEngine();
        AndroidJavaObject ads =
            AndroidJavaClass("com.vornic.ads.AdsManager").CallStatic<AndroidJavaObject>("instance");
        ads.Call("initAds", AndroidPlayer::CurrentActivity());
        // Initialisation answers after a delay, so an ad requested right away would not be ready.
        Run(1.0);
    }
    void TearDown() override {
        // Shut down before the base TearDown takes the engine away, in reverse order of SetUp.
        RenderSystem::Instance().Shutdown();
        DesktopSdkFixture::TearDown();
    }

    Color32 Pixel(const Vector2& p) {
        // Fractions are cut off, and each call reads the screen again, so the result belongs to
        // the latest frame.
        return RenderSystem::Instance().ReadScreen()->GetPixel32(static_cast<int>(p.x),
                                                                 static_cast<int>(p.y));
    }
    AndroidJavaObject Ads() {
        return AndroidJavaClass("com.vornic.ads.AdsManager").CallStatic<AndroidJavaObject>("instance");
    }
};

bool Near(Color32 c, int r, int g, int b) {
    // Each channel may differ by up to 11, so 242 accepts 231 to 253. Alpha is not compared.
    return std::abs(c.r - r) < 12 && std::abs(c.g - g) < 12 && std::abs(c.b - b) < 12;
}
} // namespace

TEST_F(DesktopOverlayPainterTest, TheAdCoversTheGameAndShowsItsCloseButtonAfterTheCountdown) {
    Ads().Call("showInterstitial", AndroidPlayer::CurrentActivity(), std::string(""));
    Step();
    EXPECT_TRUE(Near(Pixel({2, 2}), 20, 23, 31)) << "dark backdrop over the whole screen";
    Rect corner = DesktopAdOverlay::CornerRect();
    Color32 countdown = Pixel(corner.position() + Vector2(1, 1));
    EXPECT_FALSE(Near(countdown, 242, 242, 242)) << "no close button yet";

    // Runs past the default countdown of 3 seconds.
    Run(3.2);
    ASSERT_TRUE(sdk().CloseButtonRect());
    EXPECT_TRUE(Near(Pixel(corner.position() + Vector2(1, 1)), 242, 242, 242)) << "the close button";
    Vector2 middle(kWidth * 0.5f, kHeight * 0.5f);
    // On the 270 by 480 screen this is the pixel (135, 312), inside the picture but off its
    // centre.
    Color32 picture = Pixel(middle + Vector2(0, kHeight * 0.15f));
    EXPECT_GT(picture.b, picture.r) << "the interstitial's blue picture";

    // Taken before the tap, since the rectangle is gone once the ad closes.
    Vector2 close = sdk().CloseButtonRect()->center();
    sdk().HandleTap(close.x, close.y);
    Step();
    EXPECT_FALSE(Near(Pixel({2, 2}), 20, 23, 31)) << "the game is seen again";
}

TEST_F(DesktopOverlayPainterTest, BannerStripAndToastTextAreDrawn) {
    Ads().Call("showBanner", AndroidPlayer::CurrentActivity(), false);
    AndroidJavaClass("com.vornic.tools.CommonUtils")
        .CallStatic("showToast", AndroidPlayer::CurrentActivity(), std::string("保存成功"));
    Step();
    Rect strip = *sdk().overlay().bannerRect();
    // Two pixels in from the left and top edges of the strip.
    EXPECT_TRUE(Near(Pixel({2, strip.yMax() - 2}), 255, 214, 77)) << "the banner's yellow";
    std::shared_ptr<Texture2D> screen = RenderSystem::Instance().ReadScreen();
    int white = 0;
    int y = static_cast<int>(kHeight * 0.15f);
    // Scans rows 72 to 95 over the full width. A pixel counts when all three channels exceed 200,
    // which the banner's yellow cannot do with its blue of 77.
    for (int row = y; row < y + kHeight / 20; ++row) {
        for (int x = 0; x < kWidth; ++x) {
            Color32 c = screen->GetPixel32(x, row);
            white += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 10) << "the toast's white text";
}
