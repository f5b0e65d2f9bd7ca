// Every colour of a picture's pieces has a palette button the player can reach by turning
// the pages, on every shipped picture and on a sample of pictures nobody here drew.
#include "coloring/ColorSelectOne.h"
#include "coloring/ColorSelectPageToggleGroup.h"
#include "coloring/ColorTag.h"
#include "data/StoredKeys.h"
#include "platform/files/FileUtil.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "unit/coloring/ColoringScreenFixture.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
constexpr size_t kOpenMojiSample = 40;

bool Contains(const std::vector<Color>& colors, const Color& c) {
    return std::find(colors.begin(), colors.end(), c) != colors.end();
}

// A picture of 30 colours: three pages of its own.
std::string ManyColours() {
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='200'><g id='color'>";
    for (int i = 0; i < 30; ++i) {
        svg += "<rect x='" + std::to_string(i * 20) + "' y='0' width='20' height='200' fill='rgb(" +
               std::to_string(i * 8) + ",10,200)'/>";
    }
    return svg + "</g></svg>";
}

std::vector<fs::path> ShippedPictures() {
    std::vector<fs::path> all;
    for (const auto& e :
         fs::directory_iterator(std::string(FENNICK_SOURCE_DIR) + "/assets/Resources/svginfos")) {
        if (e.path().extension() == ".svg") {
            all.push_back(e.path());
        }
    }
    std::sort(all.begin(), all.end());
    return all;
}
} // namespace

class PaletteCoverageTest : public ColoringScreenFixture {
  protected:
    void SetUp() override {
        ColoringScreenFixture::SetUp();
        Vector2 size = ScreenSize();
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        PlayerPrefs::SetString(StoredKeys::CurrentPlayingId, "picture");
        BuildScreen();
        pages = ui->colorSelectPageView.get();
    }

    virtual Vector2 ScreenSize() const { return {1080, 1920}; }

    Rect PagesOnScreen() const { return static_cast<RectTransform*>(pages->transform())->worldRect(); }

    // The active colour buttons whose swatch lies inside the palette on the screen.
    std::vector<ColorSelectOne*> ButtonsInSight() const {
        std::vector<ColorSelectOne*> seen;
        Rect area = PagesOnScreen();
        for (ColorSelectOne* one :
             GameObject::Find("ColoringCanvas")->GetComponentsInChildren<ColorSelectOne>()) {
            auto* swatch = static_cast<RectTransform*>(one->imgColor->transform());
            if (area.Contains(swatch->worldRect().center())) {
                seen.push_back(one);
            }
        }
        return seen;
    }

    // Turns every page into sight and collects the colours of its buttons.
    std::vector<Color> ReachableColours() {
        std::vector<Color> reached;
        for (int page = 0; page < pages->PageCount(); ++page) {
            pages->ScrollToPage(page);
            Step(2);
            for (ColorSelectOne* one : ButtonsInSight()) {
                reached.push_back(one->imgColor->color());
            }
        }
        return reached;
    }

    // Opens the picture and checks that each piece's colour has a button in reach and that
    // the picture's own buttons are colours of pieces (the background's empty entry has none); the
    // last button of the picture's own pages is tapped and must select its colour.
    void ExpectEveryColourReachable(const fs::path& file) {
        SCOPED_TRACE(file.filename().string());
        auto text = FileUtil::ReadAllText(file);
        ASSERT_TRUE(text);
        OpenPicture("picture-1", *text);
        std::vector<Color> reached = ReachableColours();
        size_t lost = 0;
        std::vector<Color> toFill;
        for (const Ref<ColoringPiece>& piece : ui->coloringPieceArr) {
            if (!piece->isBg) {
                lost += Contains(reached, piece->defaultColor.color) ? 0 : 1;
                toFill.push_back(piece->defaultColor.color);
            }
        }
        EXPECT_EQ(lost, 0u) << "of " << ui->coloringPieceArr.size()
                            << " pieces have no button for their colour";

        const std::vector<Color>& own = ui->colorTagColors[0];
        for (const Color& colour : own) {
            EXPECT_TRUE(Contains(toFill, colour)) << "a button for a colour no piece is to be filled with";
        }
        if (own.empty()) {
            return; // nothing to colour (an emoji drawn in white only)
        }
        int lastOwnPage = 0;
        while (lastOwnPage + 1 < pages->PageCount() && pages->Data[lastOwnPage + 1].pageIndex == 0) {
            ++lastOwnPage;
        }
        pages->ScrollToPage(lastOwnPage);
        Step(2);
        PaletteSlot last{0, static_cast<int>(own.size()) - 1};
        for (ColorSelectOne* one : ButtonsInSight()) {
            if (one->toggleOnPos == last) {
                Tap(static_cast<RectTransform*>(one->imgColor->transform())->worldRect().center());
            }
        }
        EXPECT_EQ(ui->toggleOnPos, last) << "the last colour's button is tapped";
        EXPECT_EQ(ui->curPaintColor.color, own.back());
        ui->OnToggleSetDefault();
    }

    ColorSelectPageView* pages = nullptr;
};

TEST_F(PaletteCoverageTest, EveryShippedPictureHasAButtonForEachColour) {
    std::vector<fs::path> pictures = ShippedPictures();
    ASSERT_GE(pictures.size(), 30u);
    for (const fs::path& file : pictures) {
        ExpectEveryColourReachable(file);
    }
}

TEST_F(PaletteCoverageTest, OpenMojiPicturesHaveAButtonForEachColour) {
    std::vector<fs::path> sample = OpenMojiSample(kOpenMojiSample);
    if (sample.empty()) {
        GTEST_SKIP() << "no OpenMoji cache: run tools/openmoji/fetch.sh";
    }
    for (const fs::path& file : sample) {
        ExpectEveryColourReachable(file);
    }
}

TEST_F(PaletteCoverageTest, APictureWithManyColoursSpreadsThemOverPagesBeforeTheFixedPalettes) {
    OpenPicture("many-1", ManyColours());
    ASSERT_EQ(ui->colorTagColors[0].size(), 30u);
    EXPECT_EQ(pages->PageCount(), static_cast<int>(ui->colorTagNames.size()) + 2)
        << "30 colours on three pages";
    EXPECT_EQ(pages->Data[2].firstSlot, 28);
    EXPECT_EQ(pages->Data[2].selectPageColors.size(), 2u);
    EXPECT_EQ(pages->Data[3].pageIndex, 1) << "then the fixed palettes";

    // A tag button for every page; the picture's later pages are numbered, and their
    // buttons turn to them.
    ColorSelectTagButtonView* tags = ui->colorSelectTagButtonView.get();
    ASSERT_EQ(tags->Data.Count(), pages->PageCount());
    EXPECT_EQ(tags->Data[0].title, "Default");
    EXPECT_EQ(tags->Data[2].title, "Default 3");
    EXPECT_EQ(tags->Data[2].index, 0);
    EXPECT_EQ(tags->Data[3].title, ui->colorTagNames[1]);
    ColorTag* second = nullptr;
    for (ColorTag* tag : GameObject::Find("ColoringCanvas")->GetComponentsInChildren<ColorTag>()) {
        second = tag->page == 1 ? tag : second;
    }
    ASSERT_NE(second, nullptr) << "in sight beside the first";
    EXPECT_EQ(second->index, 0);
    Tap(static_cast<RectTransform*>(second->transform())->worldRect().center());
    EXPECT_EQ(pages->curIndex, 1);
    tags->OnSnappingEndedOrCancelled(2);
    EXPECT_EQ(pages->curIndex, 2);
    Step(2);
    EXPECT_NEAR(tags->GetNormalizedPosition(),
                ColorSelectPageView::TagBarPosition(2.0 / (pages->PageCount() - 1), pages->PageCount()), 1e-3)
        << "the bar follows the pages, a tag per page";

    // Turning past the last page wraps to the first.
    pages->ScrollToPage(pages->PageCount() - 1);
    pages->MoveAdd(1);
    EXPECT_EQ(pages->curIndex, 0);

    // A colour picked on the second page stays selected there after scrolling away.
    ui->OnToggleChange(ui->colorTagColors[0][20], {0, 20}, true);
    pages->ScrollToPage(5);
    Step(2);
    pages->ScrollToPage(1);
    Step(2);
    int selected = 0;
    for (ColorSelectOne* one : ButtonsInSight()) {
        selected += one->toggle->isOn() ? 1 : 0;
        if (one->toggle->isOn()) {
            EXPECT_EQ(one->toggleOnPos, (PaletteSlot{0, 20}));
        }
    }
    EXPECT_EQ(selected, 1);
}

// Phones large and small and a tablet: the pages fit the screen's width, and every colour
// of a picture with three pages of its own can be reached and tapped.
class PaletteCoverageOnScreenTest : public PaletteCoverageTest,
                                    public ::testing::WithParamInterface<Vector2> {
  protected:
    Vector2 ScreenSize() const override { return GetParam(); }
};

TEST_P(PaletteCoverageOnScreenTest, EveryColourIsReachable) {
    ExpectEveryColourReachable(WritePicture("many", ManyColours()));
}

INSTANTIATE_TEST_SUITE_P(Screens, PaletteCoverageOnScreenTest,
                         ::testing::Values(Vector2{1080, 1920}, Vector2{540, 960}, Vector2{1536, 2048}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });
