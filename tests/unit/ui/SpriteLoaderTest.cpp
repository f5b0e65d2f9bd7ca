/*
 * Checks the path from an SVG document to a Sprite: parsing, drawing at a chosen pixel size,
 * sharing through the in-memory cache, and keeping drawn pixels on disk. SpriteLoader, Paths and
 * ArtCache hold static state, so the fixture clears the cache and sets the asset folder around
 * each test. A sprite knows its native size at once, while its texture is made on the first call
 * to texture(), and the disk cache test depends on that order.
 */
#include "platform/ui/SpriteLoader.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/ArtCache.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SvgRasterizer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

class SpriteLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The cache outlives a single test, so a sprite left from an earlier one would upset both
        // cachedCount() and the checks on when art is drawn.
        SpriteLoader::Clear();
        Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
    }
    void TearDown() override {
        SpriteLoader::Clear();
        Paths::SetAssetsPath("");
    }
};

TEST_F(SpriteLoaderTest, DrawsTheDocumentStretchedOverTheTextureWithSmoothEdges) {
    std::string path = FixturePath("ui/two_halves.svg");
    std::shared_ptr<Sprite> sprite = SpriteLoader::FromSvg(path);
    ASSERT_TRUE(sprite);
    const Texture2D& t = *sprite->texture();
    ASSERT_EQ(t.width(), 200);
    ASSERT_EQ(t.height(), 100);
    // Pixel (0, 0) is the bottom-left; the SVG's y runs down.
    EXPECT_EQ(t.GetPixel32(10, 90), Color32(255, 0, 0, 255));
    EXPECT_EQ(t.GetPixel32(50, 50), Color32(255, 255, 255, 255));
    // Half-transparent blue keeps its colour (no darkening against transparency).
    Color32 blue = t.GetPixel32(150, 50);
    EXPECT_EQ(blue.b, 255);
    // Half of 255 is 127.5, so the tolerance leaves room for rounding in the rasterizer.
    EXPECT_NEAR(blue.a, 128, 2);
    // The circle's edge is a blend, not a stair: most of the ~125 pixels along its
    // outline are part white, part red.
    int blended = 0;
    for (int y = 25; y < 75; ++y) {
        for (int x = 25; x < 75; ++x) {
            Color32 c = t.GetPixel32(x, y);
            // Green alone tells the two colours apart: it is 0 in pure red and 255 in pure white,
            // so a value strictly between them marks a blended edge pixel.
            blended += (c.g > 0 && c.g < 255) ? 1 : 0;
        }
    }
    EXPECT_GE(blended, 60);
    EXPECT_EQ(sprite->nativeSize(), Vector2(200, 100));
}

TEST_F(SpriteLoaderTest, PixelSizeKeepsTheNativeSizeAndTheCacheSharesTextures) {
    // A height of 0 is worked out from the document's proportions: 400 x 120 at a width of 200
    // gives 60. The border is given in document units, so 56 becomes 56 * 200 / 400 = 28 pixels.
    std::shared_ptr<Sprite> small = SpriteLoader::FromSvg("ui/button_primary", {200, 0}, {56, 56, 56, 56});
    ASSERT_TRUE(small);
    EXPECT_EQ(small->texture()->width(), 200);
    EXPECT_EQ(small->texture()->height(), 60);
    // Native size is the document's 400 x 120 whatever the pixels; borders scale with them.
    EXPECT_EQ(small->nativeSize(), Vector2(400, 120));
    EXPECT_FLOAT_EQ(small->border().x, 28);
    EXPECT_EQ(SpriteLoader::FromSvg("ui/button_primary", {200, 0}, {56, 56, 56, 56}), small);
    EXPECT_NE(SpriteLoader::FromSvg("ui/button_primary", {400, 0}, {56, 56, 56, 56}), small);
    // A scale of 0.5 comes to the same 200 x 60 pixels, so it must find the existing entry and not
    // add a third one.
    EXPECT_EQ(SpriteLoader::FromSvgScaled("ui/button_primary", 0.5f, {56, 56, 56, 56}), small);
    EXPECT_EQ(SpriteLoader::cachedCount(), 2u);
}

// Each failure gives a null sprite and its own error text, so a maintainer can tell a missing
// name, unreadable XML and a missing size apart. None of the failures may leave a cache entry
// behind.
TEST_F(SpriteLoaderTest, MissingOrBrokenArtLogsAndGivesNoSprite) {
    ScopedLogCapture log;
    EXPECT_FALSE(SpriteLoader::FromSvg("ui/no_such_art"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no SVG art named ui/no_such_art"));
    EXPECT_FALSE(SpriteLoader::FromSvg(FixturePath("ui/broken.svg")));
    EXPECT_TRUE(log.Contains(LogType::Error, "not an XML document"));
    EXPECT_FALSE(SpriteLoader::FromSvg(FixturePath("ui/no_size.svg")));
    EXPECT_TRUE(log.Contains(LogType::Error, "neither a width and height nor a viewBox"));
    // The document is sound here; the zero target width alone makes the rasterizer refuse.
    EXPECT_FALSE(SvgRasterizer::Rasterize("<svg width='4' height='4'/>", 0, 10));
    EXPECT_EQ(SpriteLoader::cachedCount(), 0u);
}

TEST_F(SpriteLoaderTest, SpriteRectsAreCutToTheirTexture) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    // The asked rect runs past the 64 x 32 texture on both axes: from x = 32 only 32 pixels are
    // left, and the height is cut from 64 to 32. The later values follow from the cut rect: native
    // size 32 / 2 = 16, the left border limited from 40 to 32, and a UV start of 32 / 64 = 0.5.
    std::shared_ptr<Sprite> sprite = Sprite::Create(texture, {32, 0, 64, 64}, 2.0f, {40, 0, 0, 0});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect(), Rect(32, 0, 32, 32));
    EXPECT_EQ(sprite->nativeSize(), Vector2(16, 16));
    EXPECT_FLOAT_EQ(sprite->border().x, 32);
    EXPECT_EQ(sprite->uvRect(), Rect(0.5f, 0, 0.5f, 1));
    EXPECT_FALSE(Sprite::Create(nullptr));
}

TEST_F(SpriteLoaderTest, ArtIsDrawnWhenFirstShownAndKeptOnDiskForTheNextStart) {
    TempDir cache;
    ArtCache::SetWriteFolder(cache.str());
    const std::string path = FixturePath("ui/two_halves.svg");
    const std::string svg = *FileUtil::ReadAllText(path);
    // The file name is computed from the document's text and the pixel size, so the test can look
    // for the file before and after the art is drawn.
    const std::string file = cache.str() + "/" + ArtCache::FileName(svg, 200, 100);

    std::shared_ptr<Sprite> sprite = SpriteLoader::FromSvg(path);
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->textureMade()) << "not drawn before it is shown";
    EXPECT_EQ(sprite->nativeSize(), Vector2(200, 100));
    EXPECT_FALSE(FileUtil::Exists(file));
    // This first call to texture() draws the art and also writes the file.
    std::shared_ptr<Texture2D> drawn = sprite->texture();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(FileUtil::Exists(file));

    // The next start loads the same pixels.
    SpriteLoader::Clear();
    std::shared_ptr<Texture2D> loaded = SpriteLoader::FromSvg(path)->texture();
    ASSERT_TRUE(loaded);
    // `drawn` still holds the first texture, so its address cannot be reused, and a different
    // pointer proves that a new texture was made.
    EXPECT_NE(loaded, drawn);
    EXPECT_EQ(DifferentPixels(*loaded, *drawn, 0, true), 0);

    // A file that does not read as the art is drawn again, with a warning.
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(file, "not a picture"));
    SpriteLoader::Clear();
    ScopedLogCapture log;
    std::shared_ptr<Texture2D> again = SpriteLoader::FromSvg(path)->texture();
    EXPECT_TRUE(log.Contains(LogType::Warning, "does not read as the art"));
    EXPECT_EQ(DifferentPixels(*again, *drawn, 0, true), 0);
    // The write folder is static and TearDown does not reset it, so it is cleared here to keep
    // later tests away from this temporary folder.
    ArtCache::SetWriteFolder("");
}
