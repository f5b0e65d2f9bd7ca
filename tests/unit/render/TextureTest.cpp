/*
 * Checks pixels on their way from memory and files to the screen: row order and PNG encoding in
 * Texture2D, block averaging in ImageDownsampler, caching by name in TextureLoader, and sampling
 * by uv in a drawn frame. Pixel lists run bottom row first, except in pixelsTopDown, and the
 * expected indices and checker patterns rest on that. Only the last test needs the render fixture;
 * the others work without a running renderer.
 */
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/render/ImageDownsampler.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureLoader.h"
#include "support/TestSupport.h"
#include "unit/render/RenderFixture.h"

#include <gtest/gtest.h>

TEST(Texture2D, PixelZeroIsBottomLeftAndRowsComeBackBottomUp) {
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, Color::red());
    texture.SetPixel(1, 1, Color(0, 0, 1));
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture.pixelsTopDown()[1], Color32(0, 0, 255, 255)) << "top-right is the first row";
    std::vector<Color32> rows = texture.GetPixels32();
    EXPECT_EQ(rows[0], Color32(255, 0, 0, 255));
    // Index = y * width + x, so pixel (1, 1) is 1 * 2 + 1 = 3.
    EXPECT_EQ(rows[3], Color32(0, 0, 255, 255));
    // x = 5 clamps to 1 and y = -3 to 0. That pixel was not set, so it still has the zero value of
    // a new texture.
    EXPECT_EQ(texture.GetPixel32(5, -3), Color32(0, 0, 0, 0)) << "clamped to the bottom-right corner";
}

TEST(Texture2D, PngRoundTripKeepsPixelsAndRgbDropsAlpha) {
    Texture2D rgba(3, 2);
    // The low and zero alphas matter: blue under alpha 0 would be lost if colours were multiplied
    // by alpha on the way to the file or back.
    std::vector<Color32> pixels = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
                                   {10, 20, 30, 40}, {1, 2, 3, 4},     {250, 251, 252, 253}};
    ASSERT_TRUE(rgba.SetPixels32(pixels));
    std::string png = rgba.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // A PNG file opens with an 8-byte signature whose second to fourth bytes are these letters.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixels32(), pixels);

    Texture2D rgb(3, 2, TextureFormat::RGB24);
    ASSERT_TRUE(rgb.SetPixels32(pixels));
    Texture2D rgbBack(1, 1);
    ASSERT_TRUE(rgbBack.LoadImage(rgb.EncodeToPNG()));
    // This pixel went in with alpha 128; RGB24 stores no alpha, so it comes back opaque.
    EXPECT_EQ(rgbBack.GetPixel32(1, 0), Color32(0, 255, 0, 255));
}

TEST(Texture2D, BadInputIsRefusedWithALogLineAndChangesNothing) {
    ScopedLogCapture log;
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, Color::red());
    EXPECT_FALSE(texture.LoadImage("not a picture"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Texture2D: could not decode the image"));
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(3)));
    EXPECT_TRUE(log.Contains(LogType::Error, "SetPixels32 got 3 pixels for a 2 x 2 texture"));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(255, 0, 0, 255));
}

TEST(ImageDownsampler, AveragesEachBlockChannelByChannel) {
    std::vector<Color32> pixels = {{0, 0, 0, 255},    {255, 255, 255, 255}, {10, 10, 10, 255},
                                   {10, 10, 10, 255}, {255, 0, 0, 255},     {0, 0, 255, 0},
                                   {10, 10, 10, 255}, {10, 10, 10, 255}};
    // The left block takes pixels 0, 1, 4 and 5. Red is (0 + 255 + 255 + 0) / 4 = 127.5, rounded
    // to 128, and alpha is 765 / 4 = 191.25, rounded to 191. Alpha does not weight the colours:
    // the fully transparent blue pixel counts in full.
    std::vector<Color32> out = ImageDownsampler::BoxFilter(pixels, 4, 2, 2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], Color32(128, 64, 128, 191));
    EXPECT_EQ(out[1], Color32(10, 10, 10, 255));

    // Full channels beside empty ones, over the largest block: no channel leaks into another.
    const int f = ImageDownsampler::kMaxFactor;
    std::vector<Color32> block(static_cast<size_t>(f * f), Color32(255, 0, 255, 0));
    block[0] = {0, 255, 0, 255};
    // A factor above the maximum is taken as the maximum, so the block still gives one pixel. The
    // single different pixel moves each average by about 1, from 255 to 254 or from 0 to 1.
    EXPECT_EQ(ImageDownsampler::BoxFilter(block, f, f, f + 5), std::vector<Color32>{Color32(254, 1, 254, 1)});
}

TEST(TextureLoader, LoadsResourcesByNameOnceAndForgetsUnusedOnes) {
    TempDir assets;
    // The assets path is shared state, so the test's last line points it away from the temporary
    // directory again.
    Paths::SetAssetsPath(assets.str());
    std::filesystem::create_directories(assets.path() / "Resources" / "Svg");
    Texture2D picture(4, 3);
    picture.SetPixel(0, 0, Color::red());
    ASSERT_TRUE(picture.SavePNG(assets.path() / "Resources" / "Svg" / "rose.png"));
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(assets.path() / "Resources" / "Svg" / "broken.png", "garbage"));

    std::shared_ptr<Texture2D> rose = TextureLoader::Load("Svg/rose");
    ASSERT_TRUE(rose);
    EXPECT_EQ(rose->width(), 4);
    EXPECT_EQ(rose->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    // Compares pointers: the second load must return the cached object, not an equal copy.
    EXPECT_EQ(TextureLoader::Load("Svg/rose"), rose);
    EXPECT_EQ(TextureLoader::Load("Svg/tulip"), nullptr);
    {
        ScopedLogCapture log;
        EXPECT_EQ(TextureLoader::Load("Svg/broken"), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Warning, "is not a picture"));
    }
    TextureLoader::UnloadUnused();
    // The test still holds the rose, so it stays cached, and the two failed loads leave nothing
    // counted. Once the pointer is reset the cache is the last owner and lets it go.
    EXPECT_EQ(TextureLoader::cachedCount(), 1u);
    rose.reset();
    TextureLoader::UnloadUnused();
    EXPECT_EQ(TextureLoader::cachedCount(), 0u);
    Paths::SetAssetsPath("");
}

using TexturedDrawTest = RenderFixture;

TEST_F(TexturedDrawTest, TextureIsSampledByUvTimesVertexColourAndRepeatsWithTheScale) {
    MakeCamera();
    // A 2 x 2 checker: black and white texels.
    auto checker = std::make_shared<Texture2D>(2, 2);
    // Point filtering keeps each texel one flat colour; blending between texels would give greys
    // that the exact comparisons reject.
    checker->setFilterMode(FilterMode::Point);
    ASSERT_TRUE(checker->SetPixels32(
        std::vector<Color32>{{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}));
    checker->Apply();
    auto material = Plain();
    material->setMainTexture(checker);
    // 8 units fill the whole view, so uv 0 to 1 spans all 64 pixels.
    MakeQuad("quad", {0, 0, 0}, 8, Color::red(), material);
    Step();
    // Scale 1: each texel covers a quarter of the screen; white texels show the vertex red.
    EXPECT_EQ(ScreenPixel(16, 16), Color32(0, 0, 0, 255));
    EXPECT_EQ(ScreenPixel(48, 16), Color32(255, 0, 0, 255));
    EXPECT_EQ(ScreenPixel(16, 48), Color32(255, 0, 0, 255));

    // Scale 2: the checker repeats twice across, so each texel is a 16-pixel cell.
    material->setMainTextureScale({2, 2});
    Step();
    EXPECT_EQ(ScreenPixel(8, 8), Color32(0, 0, 0, 255));
    EXPECT_EQ(ScreenPixel(24, 8), Color32(255, 0, 0, 255));
    EXPECT_EQ(ScreenPixel(40, 8), Color32(0, 0, 0, 255));
    EXPECT_EQ(ScreenPixel(56, 8), Color32(255, 0, 0, 255));

    // "_Offset" shifts the pattern by half a repeat: one texel.
    material->SetVector("_Offset", {0.5f, 0, 0, 0});
    Step();
    // The offset is added after the scale: pixel 8 has u = 8 / 64 * 2 + 0.5 = 0.75, the white
    // texel. Pixel 24 reaches 1.25, which wraps to 0.25, the black one.
    EXPECT_EQ(ScreenPixel(8, 8), Color32(255, 0, 0, 255));
    EXPECT_EQ(ScreenPixel(24, 8), Color32(0, 0, 0, 255));
}
