/*
 * Drives the colour palette through taps, drags and page scrolls, and checks it against the
 * picture's colours, the stored preferences and the recorded reward requests. A three-colour
 * picture is opened before each test, and the page view and tag bar are kept at hand. Tests bring
 * a page into sight first and then look up a button by page and slot, because page views are
 * reused for other pages. Page locks are checked twice: as a bare rule, and through the screen,
 * where the ads switch, the stored list of unlocked pages and the ad's reward callback meet.
 */
#include "coloring/ColorSelectOne.h"
#include "coloring/ColorSelectPageToggleGroup.h"
#include "coloring/ColorTag.h"
#include "coloring/PaletteLock.h"
#include "data/StoredKeys.h"
#include "platform/storage/PlayerPrefsX.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/lists/Snapper.h"
#include "support/CaseName.h"
#include "unit/coloring/ColoringScreenFixture.h"
#include "unit/coloring/FakeAdFacade.h"

namespace {
// Three colours of its own, and a background.
const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500' viewBox='0 0 500 500'>"
    "<g id='bg'><rect width='500' height='500' fill='#eeeeee'/></g>"
    "<g id='color'><rect x='50' y='50' width='100' height='100' fill='#ff0000'/>"
    "<rect x='200' y='50' width='100' height='100' fill='#00ff00'/>"
    "<rect x='350' y='50' width='100' height='100' fill='#0000ff'/></g></svg>";

// The cast is unchecked, so the component must sit on an object whose transform is a
// RectTransform.
Vector2 Centre(const Component& c) {
    return static_cast<RectTransform*>(c.transform())->worldRect().center();
}

} // namespace

class PaletteTest : public ColoringScreenFixture {
  protected:
    // The picture id is stored before the screen is built, and the picture is opened only once
    // there is a screen. The id "flowers" comes back later in the key "PicBoard_flowers" and in
    // the recorded board reward.
    void SetUp() override {
        ColoringScreenFixture::SetUp();
        PlayerPrefs::SetString(StoredKeys::CurrentPlayingId, "flowers");
        BuildScreen();
        OpenPicture("flowers-1", kPicture);
        pages = ui->colorSelectPageView.get();
        tags = ui->colorSelectTagButtonView.get();
    }
    int TagCount() const { return static_cast<int>(ui->colorTagNames.size()); }
    // The colour button showing (page, slot), when that page is in sight.
    ColorSelectOne* Button(PaletteSlot slot) {
        // Matches on the slot a button shows now, so the same button can answer for different
        // pages over time. Null means that no button found shows the slot: its page is out of
        // sight, or the slot has no colour.
        for (ColorSelectOne* one :
             GameObject::Find("ColoringCanvas")->GetComponentsInChildren<ColorSelectOne>()) {
            if (one->toggleOnPos == slot) {
                return one;
            }
        }
        return nullptr;
    }
    ColorTag* Tag(int index) {
        for (ColorTag* tag : GameObject::Find("ColoringCanvas")->GetComponentsInChildren<ColorTag>()) {
            if (tag->index == index) {
                return tag;
            }
        }
        return nullptr;
    }
    // Steps two frames after the scroll, so that buttons and tags are looked up only after the
    // views had time to follow.
    void ShowPage(int index) {
        pages->ScrollToPage(index);
        Step(2);
    }

    // Both are borrowed from `ui` and are valid only as long as the screen built in SetUp.
    ColorSelectPageView* pages = nullptr;
    ColorSelectTagButtonView* tags = nullptr;
};

TEST_F(PaletteTest, PageZeroShowsThePicturesColoursAndHidesSpareButtons) {
    ASSERT_EQ(ui->colorTagColors[0].size(), 3u)
        << "three colours; the background's empty entry has no button";
    EXPECT_EQ(Button({0, 0})->imgColor->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Button({0, 3}), nullptr);
    // The toggle group sits two levels above the button, on the page object.
    GameObject* page = Button({0, 0})->transform()->parent()->parent()->gameObject();
    auto* group = page->GetComponent<ColorSelectPageToggleGroup>();
    ASSERT_EQ(group->selectOneArr.size(), 14u);
    // Slots 0 to 2 hold the three colours. The other eleven must be inactive and also carry no
    // position, or a lookup by slot could still match a spare button.
    for (size_t slot = 3; slot < 14; ++slot) {
        EXPECT_FALSE(group->selectOneArr[slot]->gameObject()->activeSelf());
        EXPECT_EQ(group->selectOneArr[slot]->toggleOnPos, PaletteSlot::none());
    }
    // Twenty colours meet fourteen buttons: index 13 is the last one filled, and the remaining six
    // colours are dropped without an error.
    std::vector<Color> many(20, Color{0.5f, 0.5f, 0.5f, 1});
    group->Refresh(0, &many, -1);
    EXPECT_TRUE(group->selectOneArr[13]->gameObject()->activeSelf())
        << "colours beyond the buttons have none";
    EXPECT_EQ(group->selectOneArr[13]->toggleOnPos, (PaletteSlot{0, 13}));
}

TEST_F(PaletteTest, ATappedColourBecomesThePaintColourAndStaysSelectedAcrossScrolling) {
    ShowPage(1);
    ColorSelectOne* button = Button({1, 2});
    ASSERT_NE(button, nullptr);
    Color colour = button->imgColor->color();
    Tap(Centre(*button->imgColor));
    EXPECT_EQ(ui->toggleOnPos, (PaletteSlot{1, 2}));
    EXPECT_EQ(ui->curPaintColor.color, colour);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::Step3Click), "true");

    // Going away and back shows that the selection is not kept merely in the button's own toggle,
    // since that button serves another page in between.
    ShowPage(5);
    EXPECT_EQ(Button({1, 2}), nullptr) << "page 1's view now shows another page";
    ShowPage(1);
    ASSERT_NE(Button({1, 2}), nullptr);
    EXPECT_TRUE(Button({1, 2})->toggle->isOn());
    EXPECT_FALSE(Button({1, 3})->toggle->isOn());

    // The button is looked up afresh, because after the scrolling another object may show this
    // slot.
    Tap(Centre(*Button({1, 2})->imgColor));
    EXPECT_EQ(ui->toggleOnPos, PaletteSlot::none()) << "the selected button again deselects";
}

TEST_F(PaletteTest, TheTagBarFollowsThePagesAndATagTurnsToItsPage) {
    ShowPage(3);
    // Dividing by the last index scales the page to 0..1, so page 0 gives 0 and the last page
    // gives 1. This needs at least two tags.
    EXPECT_NEAR(tags->GetNormalizedPosition(),
                ColorSelectPageView::TagBarPosition(3.0 / (TagCount() - 1), TagCount()), 1e-3);
    EXPECT_FALSE(tags->snapper->enabled());

    // A colour is selected first, so that white after the tap on the tag proves a deselection and
    // not just the starting state.
    ui->OnToggleChange(Color{1, 0, 0, 1}, {0, 0}, true);
    ColorTag* tag = Tag(4);
    ASSERT_NE(tag, nullptr);
    Tap(Centre(*tag));
    EXPECT_EQ(pages->curIndex, 4);
    EXPECT_EQ(ui->curPaintColor.color, Color::white()) << "a tag deselects the colour";
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::Step5ClickTag), "true");
}

TEST_F(PaletteTest, MoveAddWrapsAroundTheEnds) {
    int last = TagCount() - 1;
    ShowPage(last);
    pages->MoveAdd(1);
    EXPECT_EQ(pages->curIndex, 0);
    pages->MoveAdd(-1);
    EXPECT_EQ(pages->curIndex, last);
    pages->MoveAdd(0);
    EXPECT_EQ(pages->curIndex, last);
    // 2 - 3 is -1, which wraps to 4 among five pages; 4 + 1 is 5, which wraps to 0.
    EXPECT_EQ(ColorSelectPageView::WrapPage(2, -3, 5), 4);
    EXPECT_EQ(ColorSelectPageView::WrapPage(4, 1, 5), 0);
}

TEST_F(PaletteTest, ASnapThatFoundNoTagGoesToTheNearerEnd) {
    // Starting on page 5, at neither end, makes the jump to page 0 visible as a change.
    ShowPage(5);
    // The position is written directly: 0.3 lies in the lower half and leads to the first page,
    // 0.7 below leads to the last.
    tags->normPos = 0.3;
    tags->OnSnappingEndedOrCancelled(-1);
    EXPECT_EQ(pages->curIndex, 0);
    tags->normPos = 0.7;
    tags->OnSnappingEndedOrCancelled(-1);
    EXPECT_EQ(pages->curIndex, TagCount() - 1);
    // With an index that names a tag, the position of 0.7 no longer matters and the page follows
    // the index.
    tags->OnSnappingEndedOrCancelled(6);
    EXPECT_EQ(pages->curIndex, 6);
}

TEST_F(PaletteTest, DraggingTheTagBarSnapsAndTurnsThePages) {
    Vector2 bar = static_cast<RectTransform*>(tags->transform())->worldRect().center();
    Drag(bar, bar + Vector2{-1100, 0}, 12);
    // The snapper runs when the user drags the bar; when the pages move the bar, as in the
    // scrolling test above, it is off.
    EXPECT_TRUE(tags->snapper->enabled());
    Step(240); // the glide slows down, then the snap settles
    ASSERT_FALSE(tags->snapper->IsSnapping());
    EXPECT_GT(pages->curIndex, 0);
    // The expected position is worked out from the page actually reached, so the test does not
    // depend on how far the glide carried.
    double expected = ColorSelectPageView::TagBarPosition(
        static_cast<double>(pages->curIndex) / (TagCount() - 1), TagCount());
    EXPECT_NEAR(tags->GetNormalizedPosition(), expected, 1e-3)
        << "the bar rests where the pages put it for that tag";
}

// One row of the lock rule: `unlocked` is written to the stored list before the question is asked,
// and `usable` is the answer expected.
struct LockCase {
    const char* name;
    bool adsOn;
    int page;
    std::vector<int32_t> unlocked;
    bool usable;
};

class PaletteLockTest : public PaletteTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(PaletteLockTest, PageLockRule) {
    const LockCase& c = GetParam();
    SetAdsSwitch(c.adsOn);
    PlayerPrefsX::SetIntArray("PicBoard_flowers", c.unlocked);
    EXPECT_EQ(PaletteLock::PageUsable(c.page), c.usable);
}

// With ads off even page 7 is open with nothing unlocked. With ads on, pages 0 and 1 are open
// without an entry, page 2 stays locked although 3 and 5 are listed, and page 5 is open because it
// is listed.
INSTANTIATE_TEST_SUITE_P(Cases, PaletteLockTest,
                         ::testing::Values(LockCase{"AdsOffEveryPage", false, 7, {}, true},
                                           LockCase{"PageZero", true, 0, {}, true},
                                           LockCase{"PageOne", true, 1, {}, true},
                                           LockCase{"LockedPage", true, 2, {3, 5}, false},
                                           LockCase{"UnlockedPage", true, 5, {3, 5}, true}),
                         CaseName());

TEST_F(PaletteTest, WithAdsOffNoTagShowsALock) {
    SetAdsSwitch(false);
    // The switch changes after SetUp has built the screen, so the reward event is raised by hand
    // for the tags to take up the new state.
    ColorSelectTagButtonView::onRewardFinishedRef.Invoke();
    ShowPage(6);
    for (ColorTag* tag : GameObject::Find("ColoringCanvas")->GetComponentsInChildren<ColorTag>()) {
        EXPECT_FALSE(tag->lock_image->activeSelf()) << "tag " << tag->index;
    }
}

TEST_F(PaletteTest, ALockedColourAsksForARewardAndIsPaintedOnceTheAdCompletes) {
    FakeAdFacade ads;
    SetAdsSwitch(true);
    // Recording must start before the tap, or the reward request would not be in `handOver`.
    RecordHandOver();
    ColorSelectTagButtonView::onRewardFinishedRef.Invoke();
    ShowPage(2);
    Step(20);
    ASSERT_NE(Tag(2), nullptr);
    EXPECT_TRUE(Tag(2)->lock_image->activeSelf());

    ColorSelectOne* button = Button({2, 0});
    Color colour = button->imgColor->color();
    Tap(Centre(*button->imgColor));
    EXPECT_EQ(ui->curPaintColor.color, Color::white()) << "not yet";
    ASSERT_EQ(handOver.boardRewards.size(), 1u);
    EXPECT_EQ(handOver.boardRewards[0], std::make_pair(std::string("flowers"), ui->colorTagNames[2]));
    ASSERT_FALSE(ads.reward.empty());

    // Plays the end of the ad. Only now is the tapped colour selected, and page 2 is added to the
    // stored list, so the player need not tap again.
    ads.reward.Invoke();
    EXPECT_EQ(ui->curPaintColor.color, colour);
    EXPECT_EQ(ui->toggleOnPos, (PaletteSlot{2, 0}));
    EXPECT_EQ(PlayerPrefsX::GetIntArray("PicBoard_flowers"), (std::vector<int32_t>{2}));
    EXPECT_TRUE(ads.reward.empty()) << "the handler unregisters itself";
    Step(20);
    EXPECT_FALSE(Tag(2)->lock_image->activeSelf());

    // Opening the picture again must leave the stored list of unlocked pages as it is.
    OpenPicture("flowers-1", kPicture);
    EXPECT_TRUE(PaletteLock::PageUsable(2)) << "the unlock lasts";
}
