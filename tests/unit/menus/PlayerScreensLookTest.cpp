// The screens a player goes through, on the five screens we play on (a small and a
// reference phone, a tall phone with a notch, a narrow and a 4:3 tablet): the picture as
// large as the room between the bars allows, the completion screen's smooth rays and its
// entrance, the continue dialog and its questions, the question to leave and the empty My
// works page. Each is kept as a screenshot for people to look at.
#include "coloring/GamingUI.h"
#include "completion/EndAndCountineCanvas.h"
#include "data/StoredKeys.h"
#include "effects/ConfirmPopupUI.h"
#include "menus/MenuStateDump.h"
#include "menus/MyCountineUI.h"
#include "picture/SvgPivot.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "unit/menus/MenuFixture.h"

namespace {
struct Size {
    int width;
    int height;
    int notch;
};

float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Rect WorldRectOf(const Component& c) {
    return static_cast<RectTransform*>(c.transform())->worldRect();
}

class PlayerScreensLookTest : public MenuFixture, public ::testing::WithParamInterface<Size> {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        width = GetParam().width;
        height = GetParam().height;
    }
    void Shot(const std::string& what) {
        std::string name = "screens_" + what + "_" + std::to_string(width) + "x" + std::to_string(height) +
                           (GetParam().notch > 0 ? "_notch" : "") + ".png";
        ASSERT_TRUE(RenderSystem::Instance().Screenshot(ScreenshotPath(name)));
    }
    UIMain& Menu() const { return *UIMain::Instance(); }
    EndAndCountineCanvas& Panel() const { return *EndAndCountineCanvas::Instance(); }
};
} // namespace

TEST_P(PlayerScreensLookTest, WhatAPlayerSeesOnEveryScreen) {
    StartRendering();
    Screen::SetSafeAreaTop(GetParam().notch);
    Launch(width, height);
    PlayerPrefs::SetString(StoredKeys::GuideSystemState, "done");

    // The picture takes the width the bars leave it: on a 4:3 tablet too.
    Menu().EnterGame("mandala_rose", Svg("mandala_rose"), false);
    Step(4);
    Transform* root = SvgPivot::Instance()->transform();
    Camera* camera = Camera::main();
    float side = camera->WorldToScreenPoint(root->TransformPoint({2.5f, 0, 0})).x -
                 camera->WorldToScreenPoint(root->TransformPoint({-2.5f, 0, 0})).x;
    EXPECT_GT(side, 0.65f * static_cast<float>(width)) << "the picture is " << side << " pixels wide";
    Shot("coloring");

    // The completion screen comes in: the card grows and fades in over the backdrop.
    GamingUI::Instance()->OnFinishedButton();
    Step(3);
    Transform* card = Panel().rawImage->transform()->parent();
    EXPECT_LT(card->localScale().x, 1.0f);
    EXPECT_LT(card->gameObject()->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    Shot("completion_entrance");
    Step(30);
    EXPECT_FLOAT_EQ(card->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(card->gameObject()->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    Shot("completion");
    // Beside the card, below its ribbon, only the cream backdrop, the pale rays and the
    // confetti show: no dark pixels along the rays' edges.
    std::shared_ptr<Texture2D> screen = RenderSystem::Instance().ReadScreen();
    Rect cardRect = WorldRectOf(*Panel().rawImage);
    int dark = 0;
    std::string first;
    int right = static_cast<int>(cardRect.xMin() - 0.1f * cardRect.width);
    for (int y = static_cast<int>(cardRect.yMin());
         y < static_cast<int>(cardRect.yMin() + 0.7f * cardRect.height); ++y) {
        for (int x = 0; x < right; ++x) {
            Color c = screen->GetPixel(x, y);
            if (Luminance(c) < 0.65f && dark++ == 0) {
                first = std::to_string(x) + "," + std::to_string(y) + " luminance " +
                        std::to_string(Luminance(c));
            }
        }
    }
    EXPECT_EQ(dark, 0) << "dark pixels beside the picture card, the first at " << first;
    Panel().OnClickCloseButton();
    Step(4);

    // The continue dialog asks its question; delete asks again before anything goes.
    std::string record = SavedRecords().front();
    Tap(*GameObject::Find("MenuCanvas/MenuUI/BottomBar/MyWorksTab")->transform());
    Panel().InitBaseInfo(record, Svg("mandala_rose"), 0, "free", panelType::mypic);
    Step(4);
    EXPECT_TRUE(Panel().dialogTitle_go->activeInHierarchy());
    Shot("continue_dialog");
    Panel().OnClickDelete();
    Step(2);
    EXPECT_EQ(MenuStateDump::Dump()["open"], nlohmann::json{"deletePopup"});
    Shot("delete_question");
    Menu().deletePopup->OnClickConfirm();
    Step(4);
    EXPECT_TRUE(SavedRecords().empty());
    Shot("myworks_empty");

    Tap(*GameObject::Find("MenuCanvas/MenuUI/BottomBar/HomeTab")->transform());
    Menu().OnMenuBackKey();
    Step(2);
    Shot("quit_question");
    Menu().quitPopup->OnClickCancel();
    Menu().NoAdPopupUIState(true);
    Step(2);
    Shot("no_video");
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayerScreensLookTest,
                         ::testing::Values(Size{540, 960, 0}, Size{1080, 1920, 0}, Size{1080, 2400, 110},
                                           Size{1200, 1920, 0}, Size{1536, 2048, 0}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + (info.param.notch > 0 ? "Notch" : "");
                         });
