#include "scenes/PictureSceneBuilder.h"

#include "menus/UIMain.h"
#include "picture/PictureViewer.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ColoringScreenBuilder.h"
#include "scenes/LoadingOverlayBuilder.h"
#include "scenes/PictureRootBuilder.h"
#include "scenes/Ui.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlacement.h"

namespace {
using UI = UiBuilder;

constexpr int kMenuSortingOrder = 1;
const Color kCream = Color::FromBytes(0xfd, 0xf6, 0xee);

const char* Say(bool chinese, const char* english, const char* chinese_) {
    return chinese ? chinese_ : english;
}

// The menu screen of a single picture: the title under the notch and a card saying the
// picture is kept, with the button that opens it again.
CanvasGroup* BuildSavedCard(bool chinese, UIMain* menu) {
    Canvas* canvas = UI::MakeCanvas("MenuCanvas", kMenuSortingOrder);
    RectTransform* root = UI::MakeFill("MenuUI", canvas->transform());
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    UI::AddArt(root, "", kCream, 0, true);
    Color ink = UI::Hex(UI::kInk);

    float inset = static_cast<float>(Screen::safeAreaTop()) / canvas->scaleFactor();
    RectTransform* banner = UI::MakeTopBand("TitleBanner", root, inset, 300);
    UI::AddArt(banner, "banner_title");
    UI::AddLabel(UiPlacement::Place("Title", banner, {0.5f, 0.5f}, {0, 5}, {760, 120}), "Fennick", 76, ink);

    RectTransform* panel = UiPlacement::Place("Panel", root, {0.5f, 0.5f}, {0, -40}, {860, 720});
    UI::AddArt(panel, "panel", Color::white(), 64);
    UI::AddArt(UiPlacement::Place("Art", panel, {0.5f, 1}, {0, -70}, {220, 220}), "star_full");
    UI::AddLabel(UiPlacement::Place("Heading", panel, {0.5f, 1}, {0, -330}, {760, 80}),
                 Say(chinese, "Saved!", "已保存！"), 64, ink);
    UI::AddLabel(UiPlacement::Place("Body", panel, {0.5f, 1}, {0, -420}, {760, 70}),
                 Say(chinese, "Your picture waits for you.", "你的作品已为你保留。"), 42, ink);
    Button* again = UI::MakeButton("ContinueButton", panel, Say(chinese, "Continue colouring", "继续涂色"),
                                   {0, -226}, {560, 128});
    again->onClick.Add(menu, &UIMain::OnClickContinueColoring);
    return group;
}
} // namespace

void PictureSceneBuilder::Build(const GameScenes::Settings& settings) {
    if (settings.painted) {
        BuildPaintedView(settings);
    } else {
        BuildColoringScene(settings);
    }
}

void PictureSceneBuilder::BuildColoringScene(const GameScenes::Settings& settings) {
    bool chinese = Ui().chinese;
    auto* menu = GameObject::Create("UIMain")->AddComponent<UIMain>();
    menu->gamingUI = ColoringScreenBuilder::Build({settings.picture, settings.record});
    menu->menuUI = BuildSavedCard(chinese, menu);
    menu->loading_go = LoadingOverlayBuilder::Build(chinese);
}

void PictureSceneBuilder::BuildPaintedView(const GameScenes::Settings& settings) {
    PictureRootBuilder::Built built = PictureRootBuilder::Build();
    auto* viewer = GameObject::Create("PictureViewer")->AddComponent<PictureViewer>();
    viewer->path = settings.picture;
    viewer->svgImport = built.svgImport;
    viewer->camera = built.camera;
}
