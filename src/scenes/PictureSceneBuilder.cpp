/*
 * Builds the scene for a single picture in one of two forms, chosen by settings.painted. The
 * colouring form creates the UIMain controller first, then the colouring screen, the saved card
 * that serves as its menu, and the loading overlay, and hands each of the three to UIMain. The
 * card is shared with the colouring screen's failure callback, which rewrites it when the picture
 * cannot be opened. The painted form has no menu: it passes the picture path, importer and camera
 * to a PictureViewer.
 */
#include "scenes/PictureSceneBuilder.h"

#include "menus/UIMain.h"
#include "picture/PictureViewer.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ColoringScreenBuilder.h"
#include "scenes/LoadingOverlayBuilder.h"
#include "scenes/PictureRootBuilder.h"
#include "scenes/Ui.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlacement.h"

#include <memory>

namespace {
using UI = UiBuilder;

// Same order as the menu canvas in MainSceneBuilder, which puts the card above the colouring
// screen.
constexpr int kMenuSortingOrder = 1;
const Color kCream = Color::FromBytes(0xfd, 0xf6, 0xee);

const char* Say(bool chinese, const char* english, const char* chinese_) {
    return chinese ? chinese_ : english;
}

// The menu screen of a single picture: the title under the notch and a card saying the
// picture is kept, with the button that opens it again.
struct SavedCard {
    // Only the parts that are needed after building are kept: the group becomes the menu's UI, and
    // the others are what ShowCannotOpen changes.
    CanvasGroup* group = nullptr;
    RectTransform* star = nullptr;
    Text* heading = nullptr;
    Text* body = nullptr;
    Button* again = nullptr;
};

SavedCard BuildSavedCard(bool chinese, UIMain* menu) {
    Canvas* canvas = UI::MakeCanvas("MenuCanvas", kMenuSortingOrder);
    RectTransform* root = UI::MakeFill("MenuUI", canvas->transform());
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    UI::AddArt(root, "", kCream, 0, true);
    Color ink = UI::Hex(UI::kInk);

    // The safe area is in screen pixels while the band is placed in canvas units, hence the
    // division: a 90 pixel notch at scale 1.5 gives an inset of 60 units.
    float inset = static_cast<float>(Screen::safeAreaTop()) / canvas->scaleFactor();
    RectTransform* banner = UI::MakeTopBand("TitleBanner", root, inset, 300);
    UI::AddArt(banner, "banner_title");
    UI::AddLabel(UiPlacement::Place("Title", banner, {0.5f, 0.5f}, {0, 5}, {760, 120}), "Fennick", 76, ink);

    RectTransform* panel = UiPlacement::Place("Panel", root, {0.5f, 0.5f}, {0, -40}, {860, 720});
    UI::AddArt(panel, "panel", Color::white(), 64);
    SavedCard card{.group = group};
    // Anchored to the panel's top edge, as are the two texts, so the negative offsets run
    // downwards: star at -70, heading at -330, body at -420.
    card.star = UiPlacement::Place("Art", panel, {0.5f, 1}, {0, -70}, {220, 220});
    UI::AddArt(card.star, "star_full");
    card.heading = UI::AddLabel(UiPlacement::Place("Heading", panel, {0.5f, 1}, {0, -330}, {760, 80}),
                                Say(chinese, "Saved!", "已保存！"), 64, ink);
    card.body = UI::AddLabel(UiPlacement::Place("Body", panel, {0.5f, 1}, {0, -420}, {760, 70}),
                             Say(chinese, "Your picture waits for you.", "你的作品已为你保留。"), 42, ink);
    card.again = UI::MakeButton("ContinueButton", panel, Say(chinese, "Continue colouring", "继续涂色"),
                                {0, -226}, {560, 128});
    // The listener is bound to this menu object, so UIMain has to exist before the card is built.
    card.again->onClick.Add(menu, &UIMain::OnClickContinueColoring);
    return card;
}

// A picture file that cannot be read leaves nothing to continue.
void ShowCannotOpen(const SavedCard& card, bool chinese) {
    card.heading->setText(Say(chinese, "Can't open this picture", "无法打开这张图片"));
    card.body->setText(Say(chinese, "Its file could not be read.", "无法读取它的文件。"));
    // The star and the button go, while the panel stays as the frame for the two messages.
    card.star->gameObject()->SetActive(false);
    card.again->gameObject()->SetActive(false);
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
    // Created ahead of the rest because the card's button needs it as its target, and the screen,
    // card and overlay are stored in its fields.
    auto* menu = GameObject::Create("UIMain")->AddComponent<UIMain>();
    // The opener reports at its first frame, after the card below is built.
    auto card = std::make_shared<SavedCard>();
    // The callback holds its own reference to the card, which therefore outlives this function.
    // The card is still empty here: if the callback ran before the assignment below,
    // ShowCannotOpen would follow null pointers.
    menu->gamingUI = ColoringScreenBuilder::Build(
        {settings.picture, settings.record, [card, chinese] { ShowCannotOpen(*card, chinese); }});
    *card = BuildSavedCard(chinese, menu);
    menu->menuUI = card->group;
    menu->loading_go = LoadingOverlayBuilder::Build(chinese);
}

void PictureSceneBuilder::BuildPaintedView(const GameScenes::Settings& settings) {
    PictureRootBuilder::Built built = PictureRootBuilder::Build();
    auto* viewer = GameObject::Create("PictureViewer")->AddComponent<PictureViewer>();
    viewer->path = settings.picture;
    viewer->svgImport = built.svgImport;
    viewer->camera = built.camera;
}
