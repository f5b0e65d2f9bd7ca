/*
 * Draws a whole demo screen off screen and compares it with a stored picture, so that layout,
 * sprites, text and clipping are checked together. The test starts the headless renderer, builds
 * the controls, runs frames and only then captures the image. Positions and sizes are in canvas
 * units: at scale 0.5 the 540 x 960 pixel target is 1080 x 1920 units. The renderer, the sprite
 * loader and the assets path are shared by the process, so TearDown resets them.
 */
#include "platform/files/Paths.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteLoader.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/TestSupport.h"
#include "unit/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
constexpr const char* kReference = "ui/reference_canvas.png";
constexpr int kWidth = 540;
constexpr int kHeight = 960;

Color Hex(const char* html) {
    // A string that does not parse turns red, so a mistyped colour shows up in the picture instead
    // of stopping the test.
    return Color::TryParseHtmlString(html).value_or(Color::red());
}
} // namespace

class RenderedUiTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
        SpriteLoader::Clear();
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a failed ASSERT in the test body too, so this also runs
        // when InitHeadless has failed.
        RenderSystem::Instance().Shutdown();
        SpriteLoader::Clear();
        Paths::SetAssetsPath("");
        UiFixture::TearDown();
    }

    std::shared_ptr<Sprite> Art(const std::string& name, float scale, Vector4 border = {}) {
        return SpriteLoader::FromSvgScaled("ui/" + name, scale, border);
    }

    Text* Label(const std::string& name, Transform* parent, const std::string& content, int size, Color color,
                TextAnchor alignment = TextAnchor::MiddleCenter) {
        RectTransform* rt = MakeRect(name, parent);
        // The label fills its parent, which therefore decides its place. Callers that want margins
        // must set offsets after this returns, since the anchors and size delta are set here.
        rt->setAnchors({0, 0}, {1, 1});
        rt->setSizeDelta({0, 0});
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->setText(content);
        text->setFontSize(size);
        text->setColor(color);
        text->setAlignment(alignment);
        return text;
    }

    // A small screen with one of each control, as a menu would use them.
    void BuildDemo() {
        Canvas* canvas = MakeCanvas();
        float s = canvas->scaleFactor();
        Transform* root = canvas->transform();
        Image* bg = MakeImage("Background", root, {}, {0, 0}, Hex("#fdf3ea"));
        Rt(bg)->setAnchors({0, 0}, {1, 1});

        Image* bar = MakeImage("TitleBar", root, {0, -80}, {0, 160});
        // Anchored along the top edge with a centred pivot, the bar reaches from 0 to 160 units
        // below the top; the zero width delta makes it as wide as the canvas.
        Rt(bar)->setAnchors({0, 1}, {1, 1});
        bar->setSprite(Art("banner_title", s));
        Label("Title", Rt(bar), "Fennick 涂色", 64, Hex("#4a4453"));

        Image* panel = MakeImage("Panel", root, {0, 260}, {900, 760});
        panel->setSprite(Art("panel", s, {64, 64, 64, 64}));
        panel->setType(Image::Type::Sliced);
        Text* body = Label("Body", Rt(panel),
                           "Tap a colour, then tap the picture. 选择一种颜色，然后点击图片上的区域来填色。",
                           44, Hex("#4a4453"), TextAnchor::UpperLeft);
        // Leaves the text a box of 780 x 280 at the top of the 900 x 760 panel. Its lower edge is
        // 40 above the panel's centre, clear of the switch, whose top is at the centre.
        Rt(body)->setOffsetMin({60, 420});
        Rt(body)->setOffsetMax({-60, -60});

        GameObject* toggleGo = MakeRect("Toggle", Rt(panel), {-250, -40}, {160, 80})->gameObject();
        auto* off = toggleGo->AddComponent<Image>();
        off->setSprite(Art("switch_off", s));
        // Has the same size and centre as the "off" art on its parent, so it covers that art
        // whenever the toggle shows its graphic.
        Image* on = MakeImage("Checkmark", toggleGo->transform(), {}, {160, 80});
        on->setSprite(Art("switch_on", s));
        auto* toggle = toggleGo->AddComponent<Toggle>();
        toggle->setGraphic(on);
        // Label stretches over its parent, so this extra rect is what holds the caption to the
        // right of the switch: it starts at -150, 20 units past the switch's edge at -170.
        Label("ToggleLabel", MakeRect("LabelArea", Rt(panel), {60, -40}, {420, 80}), "Bling", 44,
              Hex("#4a4453"), TextAnchor::MiddleLeft);

        RectTransform* sliderRt = MakeRect("Slider", Rt(panel), {0, -180}, {700, 40});
        Image* track = MakeImage("Track", sliderRt, {}, {0, 16}, Hex("#e8dfe4"));
        Rt(track)->setAnchors({0, 0.5f}, {1, 0.5f});
        // Matches the track's anchors and size, so the fill is laid out over the same 700 x 16
        // strip.
        RectTransform* fillArea = MakeRect("FillArea", sliderRt, {}, {0, 16});
        fillArea->setAnchors({0, 0.5f}, {1, 0.5f});
        Image* fill = MakeImage("Fill", fillArea, {}, {0, 0}, Hex("#ff7a6b"));
        RectTransform* handleArea = MakeRect("HandleArea", sliderRt, {}, {0, 0});
        handleArea->setAnchors({0, 0}, {1, 1});
        Image* handle = MakeImage("Handle", handleArea, {}, {56, 16}, Hex("#ff7a6b"));
        handle->setSprite(Art("color_swatch", s));
        auto* slider = sliderRt->gameObject()->AddComponent<Slider>();
        slider->setFillRect(Rt(fill));
        slider->setHandleRect(Rt(handle));
        // Set after both rects are handed over, so the value has a fill and a handle to act on.
        slider->setValue(0.6f);

        Image* fieldBg = MakeImage("InputField", Rt(panel), {0, -300}, {700, 100}, Hex("#f3ece6"));
        Text* typed = Label("Text", Rt(fieldBg), "", 40, Hex("#4a4453"), TextAnchor::MiddleLeft);
        Rt(typed)->setOffsetMin({30, 0});
        Text* hint =
            Label("Placeholder", Rt(fieldBg), "Your name…", 40, Hex("#b3aab8"), TextAnchor::MiddleLeft);
        // The same inset as the typed text, so the hint and the entered text start at the same x.
        Rt(hint)->setOffsetMin({30, 0});
        auto* field = fieldBg->gameObject()->AddComponent<InputField>();
        field->setTextComponent(typed);
        field->setPlaceholder(hint);

        Image* view = MakeImage("ScrollView", root, {0, -420}, {900, 520}, Hex("#fffdf9"));
        view->gameObject()->AddComponent<RectMask2D>();
        RectTransform* content = MakeRect("Content", Rt(view), {}, {0, 0});
        content->setAnchors({0, 1}, {1, 1});
        // Pinned by its top edge, the content starts at the top of the view and grows downwards as
        // the fitter adds height.
        content->setPivot({0.5f, 1});
        auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->setPadding({30, 30, 30, 30});
        layout->setSpacing(24);
        layout->setChildForceExpandHeight(false);
        content->gameObject()->AddComponent<ContentSizeFitter>()->setVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        // The loop below runs to a fixed 4, so a row added or removed here needs that bound
        // changed too.
        const char* rows[] = {"Flowers 花朵", "Animals 动物", "Everyday 日常", "Landscapes 风景"};
        for (int i = 0; i < 4; ++i) {
            // The height of 150 is only a starting value, as the vertical group sizes the rows.
            Image* row = MakeImage(std::string("Row") + std::to_string(i), content, {}, {0, 150});
            row->setSprite(Art(i % 2 == 0 ? "button_primary" : "button_secondary", s, {60, 60, 60, 60}));
            row->setType(Image::Type::Sliced);
            Label("Label", Rt(row), rows[i], 48, Color::white());
            row->gameObject()->AddComponent<Button>();
        }
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->setContent(content);
        scroll->setHorizontal(false);

        Image* fab = MakeImage("Finish", root, {-110, 110}, {140, 140});
        // Measured from the lower-right corner, the 140 unit button centred 110 in leaves a margin
        // of 110 - 70 = 40 on both sides.
        Rt(fab)->setAnchors({1, 0}, {1, 0});
        fab->setSprite(Art("icon_finish", s));
        fab->gameObject()->AddComponent<Button>();
    }
};

// The demo screen at the desktop window size (scale 0.5): sliced panels and
// buttons, wrapped English and Chinese text, a switch, a slider, an input field with its
// placeholder and a clipped scroll list laid out by a vertical group. Compared with the
// stored reference; FENNICK_UPDATE_REFERENCES=1 writes it, FENNICK_UI_DEMO=path saves a copy.
TEST_F(RenderedUiTest, DemoCanvasMatchesTheStoredReference) {
    ASSERT_TRUE(RenderSystem::Instance().InitHeadless(kWidth, kHeight));
    BuildDemo();
    // The group and the fitter set the row and content sizes while frames run, so a capture before
    // this would show the starting sizes.
    Step(2);
    std::shared_ptr<Texture2D> image = RenderSystem::Instance().CaptureScreen(1);
    ASSERT_TRUE(image);
    if (const char* demo = std::getenv("FENNICK_UI_DEMO")) {
        // Saved before the comparison, so the copy is there to look at even when the comparison
        // fails.
        ASSERT_TRUE(image->SavePNG(demo));
    }
    // Same pixels every run with the software renderer; the tolerance absorbs rounding
    // differences between library releases (glyph edges), not a moved or missing control.
    ExpectMatchesReference(*image, FixturePath(kReference), 8, 150);
}
