/*
 * Checks text drawing from the font file to the pixels: a font is located, loaded at a size and
 * used to render strings into textures, whose dimensions and alpha are then inspected. The second
 * test points the locator at a file that is not there and counts the resulting log lines. That
 * path is shared state, so the test resets it before it ends.
 */
#include "platform/text/TextRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Font.h"
#include "platform/text/FontLocator.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
int InkedPixels(const Texture2D& texture) {
    int inked = 0;
    for (Color32 c : texture.GetPixels32()) {
        // Pixels at alpha 128 or below are left out, so faint edges do not count as ink.
        inked += c.a > 128 ? 1 : 0;
    }
    return inked;
}
} // namespace

TEST(TextRenderer, DrawsChineseAndEnglishWithTheFoundFont) {
    std::optional<std::string> path = FontLocator::FindFontPath();
    ASSERT_TRUE(path) << "fonts-wqy-microhei is one of the build's packages";
    std::shared_ptr<Font> font = Font::Default(32);
    ASSERT_TRUE(font);
    EXPECT_EQ(Font::Default(32), font) << "fonts are shared by file and size";

    std::unique_ptr<Texture2D> chinese = TextRenderer::Render(*font, "保存成功", Color32(255, 255, 255, 255));
    ASSERT_TRUE(chinese);
    TextSize size = TextRenderer::Measure(*font, "保存成功");
    EXPECT_EQ(chinese->width(), size.width);
    EXPECT_EQ(chinese->height(), size.height);
    EXPECT_GT(chinese->width(), 4 * 24) << "four full-width glyphs";
    EXPECT_GT(InkedPixels(*chinese), 100) << "glyphs, not replacement boxes of nothing";
    EXPECT_EQ(chinese->GetPixel32(0, 0).a, 0) << "transparent around the glyphs";

    std::unique_ptr<Texture2D> wide = TextRenderer::Render(*font, "Saved! Saved!", Color32(0, 0, 0, 255));
    std::unique_ptr<Texture2D> narrow = TextRenderer::Render(*font, "Saved!", Color32(0, 0, 0, 255));
    ASSERT_TRUE(wide && narrow);
    EXPECT_GT(wide->width(), narrow->width());
    // Empty text has nothing to draw, and the result is no texture rather than one without pixels.
    EXPECT_FALSE(TextRenderer::Render(*font, "", Color32(0, 0, 0, 255)));
}

TEST(TextRenderer, AMissingFontFileIsOneClearErrorLine) {
    ScopedLogCapture log;
    FontLocator::SetFontPath("/nonexistent/font.ttf");
    EXPECT_FALSE(FontLocator::FindFontPath());
    EXPECT_FALSE(Font::Default(20));
    // Two failing calls come before this check, yet the message may be logged just once.
    EXPECT_EQ(log.sink().Count("Font: the font file /nonexistent/font.ttf does not exist"), 1u);
    FontLocator::SetFontPath("");
    EXPECT_TRUE(FontLocator::FindFontPath());
}
