/*
 * Drives the real menu through one long scenario for each screen size, saving a screenshot at each
 * stage and checking sampled pixels and the state dump along the way. The stages share one running
 * menu, so their order matters: records are stored before launch, each popup is closed before the
 * next opens, and the records are deleted last to reach the empty gallery. Brightness checks
 * compare two readings of the same point, so the first must be taken before the popup opens.
 */
#include "menus/CenterPageController.h"
#include "menus/CenterPageListAdapter.h"
#include "menus/MenuStateDump.h"
#include "menus/MyCountineUI.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseName.h"
#include "unit/menus/MenuFixture.h"

namespace {
struct Size {
    int width;
    int height;
};

// Plain mean of the three channels with alpha ignored: (0.3, 0.6, 0.9) gives 0.6 and white gives
// 1.
float Brightness(Color c) {
    return (c.r + c.g + c.b) / 3.0f;
}
} // namespace

class MenuLookTest : public MenuFixture, public ::testing::WithParamInterface<Size> {
  protected:
    // The parameter is copied after the base set-up so that its values are the ones Launch and
    // Shot use.
    void SetUp() override {
        MenuFixture::SetUp();
        width = GetParam().width;
        height = GetParam().height;
    }
    // Steps four frames first, so a change made just before the call is drawn when the screen is
    // captured. The size in the name, as in menu_home_1080x1920.png, keeps the instances from
    // overwriting each other's pictures. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    void Shot(const std::string& what) {
        Step(4);
        std::string name =
            "menu_" + what + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        ASSERT_TRUE(RenderSystem::Instance().Screenshot(ScreenshotPath(name)));
    }
    // Reads the screen anew on each call, so step frames after a change before sampling. Fractions
    // of a pixel are cut off by the casts.
    Color Pixel(Vector2 p) const {
        std::shared_ptr<Texture2D> screen = RenderSystem::Instance().ReadScreen();
        return screen->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The active check matters because the reward popup and the palette popup both have a
    // "WatchButton". Throwing ends the test when nothing matches, as there is no button to return
    // a reference to.
    Button& Named(const std::string& name) const {
        for (Button* button : GameObject::Find("PopupCanvas")->GetComponentsInChildren<Button>()) {
            if (button->gameObject()->name() == name && button->gameObject()->activeInHierarchy()) {
                return *button;
            }
        }
        throw std::runtime_error("no button " + name);
    }
};

// The home page, My works with records and empty, and the four popups, on a phone and a
// tablet-shaped screen. What the state dump says is what is on the screen.
TEST_P(MenuLookTest, TheMenuAndItsPopups) {
    std::vector<std::string> records = {NewRecord("animal_cat"), NewRecord("mandala_rose"),
                                        NewRecord("land_mountain_lake")};
    SetSavedRecords(records);
    StartRendering();
    Launch(width, height);
    Shot("home");
    SvgItem& locked = *CatalogueCell(1);
    // The left of the badge, beside its white camera.
    Rect badge = static_cast<RectTransform*>(locked.picRewardType_Image->transform())->worldRect();
    Color shown = Pixel({badge.x + badge.width * 0.08f, badge.center().y});
    // White has equal green and red, so a lead of 0.2 cannot come from the camera symbol or a grey
    // background.
    EXPECT_GT(shown.g, shown.r + 0.2f) << "the teal video badge shows on the locked picture";
    nlohmann::ordered_json state = MenuStateDump::Dump();
    EXPECT_EQ(state["screen"], "menu");
    EXPECT_EQ(state["page"], "home");
    EXPECT_EQ(state["catalogue"][1]["lockType"], 1);
    EXPECT_EQ(state["catalogue"][1]["badges"]["reward"], true);
    EXPECT_EQ(state["catalogue"][0]["name"], records[0]);

    VEL::Lists::CenterPageListAdapter& list = *CenterPageController::Instance()->gameCenterListAdapter;
    list.SetNormalizedPosition(0.0);
    Grid().SetNormalizedPosition(0.5);
    Shot("home_scrolled");
    EXPECT_TRUE(list.nowFreeze) << "the banner collapsed to its strip";
    list.SetNormalizedPosition(1.0);
    Grid().SetNormalizedPosition(1.0);
    Step(2);

    // A point near the left edge at half height, (20, 960) on both sizes, read here as the
    // undimmed reference.
    Vector2 corner{20.0f, static_cast<float>(height) / 2.0f};
    float open = Brightness(Pixel(corner));
    // Scrolling rebinds the recycled cells.
    Tap(*CatalogueCell(1));
    Shot("reward_popup");
    EXPECT_LT(Brightness(Pixel(corner)), open - 0.2f) << "the popup dims the menu";
    // The whole list of open popups is compared, so one left open from an earlier stage fails here
    // too.
    EXPECT_EQ(MenuStateDump::Dump()["open"], nlohmann::json{"rewardPopup"});
    Tap(Named("WatchButton"));
    Shot("no_ad_popup");
    Tap(Named("OkButton"));

    UIMain& menu = *UIMain::Instance();
    menu.LoadingUIState(true);
    Shot("loading");
    EXPECT_EQ(MenuStateDump::Dump()["open"], nlohmann::json{"loading"});
    menu.LoadingUIState(false);

    menu.RewardBoardPopupUIState(true);
    Shot("palette_popup");
    Tap(Named("WatchButton"));
    Shot("palette_no_ad_popup");
    Tap(Named("OkButton"));
    EXPECT_EQ(MenuStateDump::Dump()["open"], nlohmann::json::array());

    Tap(*GameObject::Find("MenuCanvas/MenuUI/BottomBar/MyWorksTab")->transform());
    Shot("myworks");
    state = MenuStateDump::Dump();
    EXPECT_EQ(state["page"], "myworks");
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(state["myWorks"], (nlohmann::json{records[2], records[1], records[0]}));
    EXPECT_EQ(state["emptyGallery"], false);

    for (const std::string& record : records) {
        // Init chooses the record that OnClickDelete then removes; the empty SVG text is enough
        // for deleting.
        MyCountineUI::Instance()->InitMyCountineUI(record, "", 0, "free");
        MyCountineUI::Instance()->OnClickDelete();
    }
    Shot("myworks_empty");
    EXPECT_EQ(MenuStateDump::Dump()["emptyGallery"], true);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuLookTest, ::testing::Values(Size{1080, 1920}, Size{1200, 1920}),
                         CaseName());
