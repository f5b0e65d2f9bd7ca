#include "coloring/ColoringHandOver.h"
#include "coloring/GamingUI.h"
#include "completion/EndAndCountineCanvas.h"
#include "data/StoredKeys.h"
#include "menus/BoardRewardPopupUI.h"
#include "menus/MainCountineUI.h"
#include "menus/RewardPopupUI.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "unit/menus/MenuFixture.h"

namespace {
// The catalogue of the fixture: id 1 is locked (type 1), id 2 locked (type 2), id 3 has a
// type the game does not know.
constexpr int kLocked = 1;
const char* kLockedTemplate = "obj_tea_cup";
} // namespace

class RewardPopupTest : public MenuFixture {
  protected:
    UIMain& Menu() const { return *UIMain::Instance(); }
    GamingUI& Coloring() const { return *GamingUI::Instance(); }
    static bool Open(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
    Button& PopupButton(const Ref<GameObject>& popup, const std::string& name) const {
        for (Button* button : popup->GetComponentsInChildren<Button>()) {
            if (button->gameObject()->name() == name) {
                return *button;
            }
        }
        ADD_FAILURE() << "no " << name;
        return *popup->GetComponentInChildren<Button>();
    }
    bool Unlocked(int id) const {
        return PlayerPrefs::GetString(StoredKeys::PicState(id), "lock").find("unlocked") != std::string::npos;
    }
    // Taps the locked cell: its reward handler is registered and the popup opens.
    void TapLockedCell() {
        Tap(*CatalogueCell(kLocked)->itemButton);
        ASSERT_TRUE(Open(Menu().rewardPopup_go));
        ASSERT_FALSE(ads.reward.empty());
    }
};

// The locked picture shows its reward badge; the popup shows its thumbnail and starts the
// ad; the completed ad unlocks the picture for good and enters it.
TEST_F(RewardPopupTest, ALockedPictureIsEnteredOnceTheRewardedAdCompletes) {
    ads.rewardReady = true;
    Launch();
    SvgItem& cell = *CatalogueCell(kLocked);
    EXPECT_TRUE(cell.picRewardType_Image->gameObject()->activeSelf());
    EXPECT_EQ(cell.PicStringType, "reward");
    TapLockedCell();
    RewardPopupUI& popup = *RewardPopupUI::Instance();
    EXPECT_EQ(popup.levelName, kLockedTemplate);
    EXPECT_EQ(popup.id, "1");
    EXPECT_TRUE(
        Sent("reward_pop_show", "{\"position\":\"template\",\"template_id\":\"1\",\"palette_id\":\"\"}"));
    Step(3);
    EXPECT_TRUE(popup.rawImage->texture()) << "the popup shows the picture";

    PlayerPrefs::SetInt(StoredKeys::CloseRewardCount, 4);
    Tap(PopupButton(Menu().rewardPopup_go, "WatchButton"));
    EXPECT_EQ(ads.rewardsShown, 1);
    EXPECT_FALSE(Open(Menu().rewardPopup_go));
    EXPECT_TRUE(Sent("reward_request", "{\"position\":\"template\"}"));
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::CloseRewardCount), 0);
    popup.OnClickRewardButton();
    EXPECT_EQ(CountSent("reward_pop_click"), 1) << "once per fill of the popup";

    ads.CompleteReward();
    EXPECT_TRUE(Unlocked(kLocked));
    EXPECT_TRUE(ads.reward.empty()) << "the handler unregistered itself";
    EXPECT_TRUE(Sent("reward_show", "{\"position\":\"template\"}"));
    Step(2);
    EXPECT_TRUE(Coloring().playing);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::CurrentPlayingId), kLockedTemplate);
}

// Without an ad the companion popup says so, and the pending handler is gone: an ad that
// completes later grants nothing. Closing the popup does the same and counts the close.
TEST_F(RewardPopupTest, NoAdReadyAndClosingLeaveNoRewardBehind) {
    Launch();
    TapLockedCell();
    Tap(PopupButton(Menu().rewardPopup_go, "WatchButton"));
    EXPECT_TRUE(log.Contains("激励广告没有准备好  --  弹出广告未准备好的弹窗！"));
    EXPECT_TRUE(Open(Menu().noAdPopup_go));
    EXPECT_FALSE(Open(Menu().rewardPopup_go));
    EXPECT_TRUE(ads.reward.empty());
    Tap(PopupButton(Menu().noAdPopup_go, "OkButton"));
    EXPECT_FALSE(Open(Menu().noAdPopup_go));

    TapLockedCell();
    Tap(PopupButton(Menu().rewardPopup_go, "CloseButton"));
    EXPECT_FALSE(Open(Menu().rewardPopup_go));
    EXPECT_TRUE(ads.reward.empty());
    EXPECT_TRUE(Sent("reward_pop_close", "\"template_id\":\"1\""));
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::CloseRewardCount), 1);

    ads.CompleteReward();
    Step(2);
    EXPECT_FALSE(Unlocked(kLocked));
    EXPECT_FALSE(Coloring().playing);
}

// A locked picture that already has a record asks for the ad first, then opens the
// catalogue's continue dialog of the record (the completion panel in "home" mode).
TEST_F(RewardPopupTest, ALockedPictureWithARecordOpensItsDialogAfterTheReward) {
    std::string record = NewRecord(kLockedTemplate);
    SetSavedRecords({record});
    ads.rewardReady = true;
    Launch();
    TapLockedCell();
    EXPECT_EQ(RewardPopupUI::Instance()->levelName, record);
    Tap(PopupButton(Menu().rewardPopup_go, "WatchButton"));
    ads.CompleteReward();
    Step(2);
    EndAndCountineCanvas& dialog = *EndAndCountineCanvas::Instance();
    EXPECT_EQ(dialog.openPanelType, panelType::home);
    EXPECT_EQ(dialog.levelName, record);
    EXPECT_EQ(dialog.shareCanvas->alpha(), 1.0f);
    MainCountineUI& controller = *MainCountineUI::Instance();
    EXPECT_EQ(controller.levelName, record) << "the dialog's buttons act on the record";
    EXPECT_EQ(controller.id, kLocked);
    EXPECT_EQ(controller.picType, "reward");
    EXPECT_FALSE(Coloring().playing);
}

struct LockCase {
    int id;
    bool adsOn;
    const char* typeLabel;
    bool badge;
    // What a tap opens: the popup, the picture, or nothing.
    enum class Opens { Popup, Picture, Nothing } opens;
};

class RewardLockTest : public RewardPopupTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(RewardLockTest, TheCatalogueTypeDecidesTheLock) {
    LockCase c = GetParam();
    SetAdsSwitch(c.adsOn);
    Launch();
    SvgItem& cell = *CatalogueCell(c.id);
    EXPECT_EQ(cell.PicStringType, c.typeLabel);
    EXPECT_EQ(cell.picRewardType_Image->gameObject()->activeSelf(), c.badge);
    Tap(*cell.itemButton);
    Step(2);
    EXPECT_TRUE(Sent("choose_template", std::string("\"template_type\":\"") + c.typeLabel));
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::CurrentPicId, -1), c.id);
    EXPECT_EQ(Open(Menu().rewardPopup_go), c.opens == LockCase::Opens::Popup);
    EXPECT_EQ(Coloring().playing, c.opens == LockCase::Opens::Picture);
}

INSTANTIATE_TEST_SUITE_P(Types, RewardLockTest,
                         ::testing::Values(LockCase{1, true, "reward", true, LockCase::Opens::Popup},
                                           LockCase{2, true, "reward", true, LockCase::Opens::Popup},
                                           LockCase{3, true, "free", false, LockCase::Opens::Nothing},
                                           LockCase{1, false, "free", false, LockCase::Opens::Picture},
                                           LockCase{2, false, "free", false, LockCase::Opens::Picture}),
                         [](const auto& info) {
                             return "Type" + std::to_string(info.param.id) +
                                    (info.param.adsOn ? "AdsOn" : "AdsOff");
                         });

// The palette popup, as the colouring screen offers it: closing it deselects the
// colour and reports the close only while its watch button was not used.
TEST_F(RewardPopupTest, ThePalettePopupClearsTheRewardAndDeselectsTheColour) {
    Launch();
    auto open = [&] {
        ads.reward.Add(Delegate<>(this, [] {}));
        ASSERT_NE(Coloring().handOver, nullptr);
        Coloring().handOver->OfferBoardReward("animal_cat", "Spring");
        Coloring().curPaintColor.color = Color{1, 0, 0, 1};
    };
    open();
    EXPECT_TRUE(Sent("reward_pop_show",
                     "{\"position\":\"palette\",\"template_id\":\"animal_cat\",\"palette_id\":\"Spring\"}"));
    Tap(PopupButton(Menu().rewardBoardPopup_go, "WatchButton"));
    EXPECT_TRUE(log.Contains("画板 激励广告没有准备好  --  弹出广告未准备好的弹窗！"));
    EXPECT_TRUE(Open(Menu().NoAdBoardPopup_go));
    EXPECT_TRUE(ads.reward.empty());
    EXPECT_EQ(Coloring().curPaintColor.color, Color::white()) << "the colour is deselected";
    Tap(PopupButton(Menu().NoAdBoardPopup_go, "OkButton"));
    EXPECT_FALSE(Open(Menu().NoAdBoardPopup_go));

    BoardRewardPopupUI::Instance()->CloseCurrentPopup();
    EXPECT_EQ(CountSent("reward_pop_close"), 0) << "its watch button was used";
    open();
    Tap(PopupButton(Menu().rewardBoardPopup_go, "CloseButton"));
    EXPECT_FALSE(Open(Menu().rewardBoardPopup_go));
    EXPECT_TRUE(ads.reward.empty());
    EXPECT_EQ(Coloring().curPaintColor.color, Color::white());
    EXPECT_EQ(CountSent("reward_pop_close"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::CloseRewardCount), 2);
}
