/*
 * Puts the main scene together in code: the menu screen with its two pages and tab bar, the
 * settings, rating and completion panels, the popups and the loading overlay. Small helpers make
 * rects and return the part their caller has to wire up, while the UIMain object is the shared hub
 * whose fields they fill for the running menu. Later steps read fields set by earlier ones, so the
 * order inside Build and BuildMenuScreen matters. List rows and grid cells are described by
 * templates whose functions run later, so those functions capture what they need by value.
 */
#include "scenes/MainSceneBuilder.h"

#include "coloring/GamingUI.h"
#include "completion/EndAndCountineCanvas.h"
#include "data/ContentLoaders.h"
#include "data/GameRoot.h"
#include "data/LoadRoot.h"
#include "data/LocalLanguage.h"
#include "data/Utils.h"
#include "data/XMLRoot.h"
#include "effects/ConfirmPopupUI.h"
#include "menus/BoardNoAdPopupUI.h"
#include "menus/BoardRewardPopupUI.h"
#include "menus/BottomMeunManager.h"
#include "menus/CenterPageController.h"
#include "menus/CenterPageListAdapter.h"
#include "menus/MainCountineUI.h"
#include "menus/MainGridAdapter.h"
#include "menus/MainListScrollView.h"
#include "menus/MenuNotice.h"
#include "menus/MyCountineUI.h"
#include "menus/MyGridItem.h"
#include "menus/MyListScrollView.h"
#include "menus/MyPanelUI.h"
#include "menus/NoAdPopupUI.h"
#include "menus/RewardPopupUI.h"
#include "menus/SvgItem.h"
#include "menus/UIMain.h"
#include "picture/SvgPivot.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/ui/BackKeyAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/lists/ItemTemplate.h"
#include "scenes/ColoringScreenBuilder.h"
#include "scenes/CompletionPanelBuilder.h"
#include "scenes/LoadingOverlayBuilder.h"
#include "scenes/SceneLinks.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/Ui.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlacement.h"
#include "settings/ContactPanelUI.h"
#include "settings/EncourageUI.h"
#include "settings/SettingPanelUI.h"
#include "settings/UITitlePanel.h"

#include <memory>
#include <string>

namespace {

using Builder = MainSceneBuilder;
using UI = UiBuilder;

// The game's interface colours.
const Color kInk = Color::FromBytes(0x4a, 0x44, 0x53);
const Color kMutedInk = Color::FromBytes(0x8a, 0x85, 0x90);
const Color kCream = Color::FromBytes(0xfd, 0xf6, 0xee);
const Color kShade{0.29f, 0.27f, 0.33f, 0.16f};
const Color kDim{0.16f, 0.14f, 0.2f, 0.55f};
const Color kCaption{1.0f, 1.0f, 1.0f, 0.88f};

// The 1080-unit reference of the popups' canvas.
constexpr Vector2 kPopupReference{1080.0f, 1920.0f};
constexpr float kPopupRadius = 46.0f;
const Color kPanelShadow = Color::FromBytes(0xe8, 0xdf, 0xe4);
const Color kPanelRim = Color::FromBytes(0xff, 0xf8, 0xf0);
const Color kPanelInside = Color::FromBytes(0xff, 0xfd, 0xf9);

// The cast is unchecked, so the component must sit on an interface object, whose transform is a
// RectTransform.
RectTransform* Rt(Component* component) {
    return static_cast<RectTransform*>(component->transform());
}

// A text that wraps inside its rect and may run below it.
Text* Paragraph(RectTransform* rect, const std::string& content, int fontSize, Color color) {
    // Anchoring the text at the top makes extra lines grow downwards from a fixed first line, so a
    // longer translation does not move the start of the paragraph.
    Text* text = UI::AddLabel(rect, content, fontSize, color, TextAnchor::UpperCenter);
    text->setHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    text->setVerticalOverflow(Text::VerticalWrapMode::Overflow);
    text->setLineSpacing(1.15f);
    return text;
}

// Clicks arrive through the face, so callers create it with the touch-taking flag of AddArt set; a
// face without it would leave the button dead.
Button* ButtonOn(RectTransform* rect, Graphic* face) {
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->setTargetGraphic(face);
    return button;
}

// The three tones of a pill button: its lower edge, its face and the gloss on top.
struct PillColours {
    Color edge;
    Color face;
    Color gloss;
};
const PillColours kCoralPill{Color::FromBytes(0xe0, 0x60, 0x4f), Color::FromBytes(0xff, 0x7a, 0x6b),
                             Color::FromBytes(0xff, 0x9c, 0x90)};
const PillColours kTealPill{Color::FromBytes(0x2d, 0x94, 0x88), Color::FromBytes(0x3f, 0xb5, 0xa8),
                            Color::FromBytes(0x67, 0xcb, 0xbf)};

// A pill button with a centred label, drawn from round-cornered parts.
Button* PillButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& label, const PillColours& colours) {
    // Worked example for a height of 150: the drop is 10.5, so edge and face are both 139.5 tall
    // and the radius of 69.75 gives fully round ends. The gloss starts 15 below the top and is 30
    // tall, and the label's font size is 54.
    RectTransform* rt = UiPlacement::Place(name, parent, anchor, position, size);
    Image* hit = UI::AddArt(rt, "", Color::clear(), 0, true);
    float drop = size.y * 0.07f;
    float radius = (size.y - drop) / 2.0f;
    // Edge and face have the same size but are offset by the drop: the edge sits at the bottom of
    // the rect and the face at the top, so a thin strip of the darker tone shows below the face.
    UI::AddRoundedRect(UI::MakeInset("Edge", rt, 0, 0, 0, drop), radius, colours.edge);
    UI::AddRoundedRect(UI::MakeInset("Face", rt, 0, drop, 0, 0), radius, colours.face);
    float glossHeight = size.y * 0.2f;
    RectTransform* gloss = UI::MakeTopBand("Gloss", rt, size.y * 0.1f, glossHeight);
    // The band comes back as wide as the button, so its sides are pulled in by 0.3 of the height.
    // The vertical offsets are read back and kept, because these setters replace both coordinates.
    gloss->setOffsetMin({size.y * 0.3f, gloss->offsetMin().y});
    gloss->setOffsetMax({-size.y * 0.3f, gloss->offsetMax().y});
    UI::AddRoundedRect(gloss, glossHeight / 2.0f, colours.gloss);
    // The bottom inset equals the drop, which centres the text on the raised face and not on the
    // whole rect.
    UI::AddLabel(UI::MakeInset("Label", rt, 24, drop, 24, 0), label, static_cast<int>(size.y * 0.36f),
                 Color::white());
    auto* button = rt->gameObject()->AddComponent<Button>();
    // The target is the transparent image over the whole rect, so the button reacts across its
    // full size. A colour change on it would not be seen, hence no transition.
    button->setTargetGraphic(hit);
    button->setTransition(Selectable::Transition::None);
    return button;
}

// A round button: the icon on a white disc over a soft shadow.
Button* DiscButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float size,
                   const std::string& icon) {
    RectTransform* rt = UiPlacement::Place(name, parent, anchor, position, {size, size});
    // Made before the face so that it lies behind it, 7 units lower. It takes no touches; the face
    // does.
    UI::AddArt(UiPlacement::Place("Shadow", rt, {0.5f, 0.5f}, {0, -7}, {size, size}), "color_swatch", kShade);
    Image* face = UI::AddArt(UI::MakeInset("Face", rt, 0, 0, 0, 0), "color_swatch", Color::white(), 0, true);
    // An inset of 0.22 on each side leaves the icon 56% of the disc: for a size of 124 that is
    // about 27 off each side and an icon about 69 wide.
    UI::AddArt(UI::MakeInset("Icon", rt, size * 0.22f, size * 0.22f, size * 0.22f, size * 0.22f), icon);
    return ButtonOn(rt, face);
}

// A full-screen dim that takes every touch, under a popup or overlay.
void Dim(Transform* parent) {
    UI::AddArt(UI::MakeInset("Dim", parent, 0, 0, 0, 0), "", kDim, 0, true);
}

// What the back key does while the object is shown; with no action it only keeps the key
// from the screens below.
BackKeyAction* OnBackKey(GameObject* object, const Delegate<>& action = {}) {
    auto* back = object->AddComponent<BackKeyAction>();
    if (action) {
        back->onBack.Add(action);
    }
    return back;
}

// ---- Picture cells ----------------------------------------------------------------------

enum class CellKind { Catalogue, MyWorks, Guide };

// A picture cell: a card with the thumbnail, the "new" and reward badges (catalogue) or
// the day it was started (My works). The SvgItem sits at "item", as the grids look it up.
SvgItem* BuildCell(GameObject& root, CellKind kind) {
    auto* rect = static_cast<RectTransform*>(root.transform());
    // All measures below are fractions of this edge, so one function serves phone and tablet
    // cells. The size is read from sizeDelta, which equals the real size only while the rect's
    // anchors meet in one point; a stretched root would give a wrong edge.
    float edge = rect->sizeDelta().x;
    auto* layout = root.AddComponent<LayoutElement>();
    layout->setPreferredWidth(edge);
    layout->setPreferredHeight(edge);

    RectTransform* item = UI::MakeInset(VEL::Grids::MainGridItemViewsHolder::kItemPath, rect, 0, 0, 0, 0);
    Image* face = UI::AddArt(item, "menu_card", Color::white(), 0, true);
    // The side insets add up to 0.09 of the edge, and so do the top and bottom ones, which keeps
    // the thumbnail square. For an edge of 400 they are 18, 20, 18 and 16, leaving 364 by 364.
    RectTransform* thumb =
        UI::MakeInset("Thumb", item, edge * 0.045f, edge * 0.05f, edge * 0.045f, edge * 0.04f);
    auto* image = thumb->gameObject()->AddComponent<RawImage>();
    image->setRaycastTarget(false);
    // Round corners for the square thumbnail, in the card's colour.
    UI::AddArt(UI::MakeInset("Frame", thumb, 0, 0, 0, 0), "menu_thumb_frame");

    auto* svgItem = item->gameObject()->AddComponent<SvgItem>();
    svgItem->isGiudeItem = kind == CellKind::Guide;
    svgItem->svgImage = image;
    // The placeholder is kept on the item as well as shown at once, so the cell has a picture
    // before its real thumbnail is set.
    svgItem->loading_t = UI::LoadArt("thumb_placeholder", rect)->texture();
    image->setTexture(svgItem->loading_t);
    Button* button = ButtonOn(item, face);
    svgItem->itemButton = button;

    // A My works cell returns from this branch early: it gets a caption and its own click handler,
    // and newType_Image and picRewardType_Image are left unassigned on its SvgItem. Code that
    // handles both kinds of cell must not count on the badges being there.
    if (kind == CellKind::MyWorks) {
        button->onClick.Add(svgItem, &SvgItem::MyContuine);
        // The caption hangs on the cell's root and not on the item, because the holder's title
        // path is looked up from there. Moving it under the item would change that path. Its text
        // starts empty.
        RectTransform* title =
            UiPlacement::Place(VEL::Grids::MineGridItemViewsHolder::kTitlePath, rect, {0.5f, 0.0f},
                               {0, edge * 0.085f}, {edge * 0.62f, edge * 0.11f});
        UI::AddArt(title, "menu_caption");
        UI::AddLabel(UI::MakeInset("Caption", title, 10, 4, 10, 0), "", static_cast<int>(edge * 0.058f),
                     kInk);
        return svgItem;
    }
    // Catalogue and guide cells share everything from here on, so the tutorial's cell looks and
    // reacts like a catalogue one and differs just in isGiudeItem.
    button->onClick.Add(svgItem, &SvgItem::MainContuine);
    float badge = edge * 0.2f;
    // The badge hangs over the card's top left corner: for an edge of 500 it is 100 wide and sits
    // 14 to the left of the card and 12 above it. Its parent is the item, while the reward badge
    // below stays inside the thumbnail.
    RectTransform* fresh =
        UiPlacement::Place("New", item, {0, 1}, {-badge * 0.14f, badge * 0.12f}, {badge, badge});
    UI::AddArt(fresh, "badge_new");
    UI::AddLabel(UI::MakeInset("Label", fresh, 0, 0, 0, 0), "NEW", static_cast<int>(badge * 0.24f),
                 Color::white());
    // Both badges start switched off, and the item keeps a reference to each so that it can be
    // shown for the picture the cell is given.
    fresh->gameObject()->SetActive(false);
    svgItem->newType_Image = fresh->gameObject();
    RectTransform* reward = UiPlacement::Place("Reward", thumb, {1, 1}, {-edge * 0.025f, -edge * 0.025f},
                                               {badge * 0.9f, badge * 0.6f});
    svgItem->picRewardType_Image = UI::AddArt(reward, "badge_video");
    reward->gameObject()->SetActive(false);
    return svgItem;
}

// The template's size is what BuildCell reads back as its edge. The same phone or tablet choice is
// made in BuildGuideStep and GridColumns, and the three must agree or the cells no longer fit the
// width.
std::shared_ptr<ItemTemplate> CellTemplate(const std::string& name, CellKind kind) {
    float edge = Utils::IsPad() ? UIMain::kPadCellEdge : UIMain::kPhoneCellEdge;
    return std::make_shared<ItemTemplate>(name, Vector2{edge, edge},
                                          [kind](GameObject& root) { BuildCell(root, kind); });
}

// A grid of those cells on `rect`: transparent so a drag between cells still scrolls it,
// clipped to its rect, the cells' gaps equal on every side.
template <class TGrid> TGrid* MakeGrid(RectTransform* rect, const ItemTemplate& cell) {
    // TGrid must offer setContent and a parameters member with the fields set below. The clear
    // image takes the touches that fall between the cells.
    UI::AddArt(rect, "", Color::clear(), 0, true);
    rect->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = UI::MakeInset("Content", rect, 0, 0, 0, 0);
    auto* grid = rect->gameObject()->AddComponent<TGrid>();
    grid->setContent(content);
    float edge = cell.size().x;
    // The gap follows from the cell's size at this moment, so the template must have its final
    // size before the grid is made.
    float gap = Builder::GridGap(edge);
    grid->parameters.cellTemplate = cell;
    grid->parameters.columns = Builder::GridColumns();
    grid->parameters.columnSpacing = gap;
    grid->parameters.spacing = Builder::kGridRowSpacing;
    // The padding takes whole units, so a gap of 41.3 becomes 41 at the sides and stays 41.3
    // between the columns.
    grid->parameters.padding.left = static_cast<int>(gap);
    grid->parameters.padding.right = static_cast<int>(gap);
    grid->parameters.padding.top = static_cast<int>(Builder::kGridTopPadding);
    grid->parameters.padding.bottom = static_cast<int>(Builder::kGridBottomPadding);
    return grid;
}

// ---- The home page ----------------------------------------------------------------------

// The title row: the banner that collapses and, under it, the strip that stays on top with
// the page's heading and the settings button.
void BuildTitleRow(const Ui& ui, GameObject& root, UIMain* menu) {
    // Runs when the list builds its title row, not while the page is put together, so the menu
    // object must still be alive then.
    auto* rect = static_cast<RectTransform*>(root.transform());
    // Banner and strip fill the row between them: the banner takes the top kFreezeMoveHeight units
    // and the strip the rest of kTitleRowHeight. The list is given the same kFreezeMoveHeight in
    // BuildHomePage, so a change to the constant keeps both in step.
    RectTransform* banner = UI::MakeTopBand("Banner", rect, 0, Builder::kFreezeMoveHeight);
    auto* bannerImage = banner->gameObject()->AddComponent<RawImage>();
    bannerImage->setRaycastTarget(false);
    // The title panel letters the game's name on the banner art in the interface language.
    auto* title = banner->gameObject()->AddComponent<UITitlePanel>();
    title->_bannerImage = bannerImage;
    float scale = UI::ArtScaleOf(banner);
    constexpr Vector2 kTitleCentre{0.335f, 0.38f};
    // Both language versions are made up front and handed to the title panel, which has the image
    // to show them on. The lettering is centred at the same fraction of the art in each.
    title->banner_EN = UI::MakeLetteredArt("menu_banner_home", scale, "Fennick", 124, kInk, kTitleCentre);
    title->banner_CN = UI::MakeLetteredArt("menu_banner_home", scale, "芬尼克涂色", 112, kInk, kTitleCentre);
    // The tagline is centred under the title: it is 800 wide, so its left side starts 400 before
    // the title's centre. With a menu width of 1000 the centre is at 335 and the text runs from
    // -65 to 735.
    UI::AddLabel(UiPlacement::Place("Tagline", banner, {0, 0.5f},
                                    {kTitleCentre.x * Builder::kMenuWidth - 400, -78}, {800, 70}),
                 ui.Say("Colour by number, one tap at a time", "数字填色，一点一点慢慢画"), 42, kMutedInk);

    RectTransform* strip =
        UI::MakeBottomBand("Strip", rect, 0, Builder::kTitleRowHeight - Builder::kFreezeMoveHeight);
    UI::AddArt(strip, "", kCream);
    UI::AddLabel(UiPlacement::Place("Heading", strip, {0, 0.5f}, {60, 0}, {700, 110}),
                 ui.Say("Pick a picture", "选一张图"), 68, kInk, TextAnchor::MiddleLeft);
    Button* settings = DiscButton("SettingsButton", strip, {1, 0.5f}, {-50, 4}, 124, "icon_settings");
    settings->onClick.Add(Delegate<>(menu, [menu] { menu->SettingPanelState(true); }));
}

// The grid row: MainListScrollView on the row, the catalogue grid filling it. Made when
// the page is built, after the cell template has been sized for the screen.
void BuildGridRow(GameObject& root, const std::shared_ptr<ItemTemplate>& cell) {
    auto* rect = static_cast<RectTransform*>(root.transform());
    RectTransform* gridRect = UI::MakeInset("Grid", rect, 0, 0, 0, 0);
    auto* grid = MakeGrid<VEL::Grids::MainGridAdapter>(gridRect, *cell);
    // This grid lies inside the page's own scrolling list, so drags on it have to reach that list
    // too. The My works grid has no list around it and does not set this.
    grid->parameters.forwardDragToParents = true;
    auto* host = root.AddComponent<MainListScrollView>();
    host->mainAdapter = grid;
    host->mainViewport = gridRect;
}

CanvasGroup* BuildHomePage(const Ui& ui, Transform* menuRoot, float inset, UIMain* menu) {
    // The page ends where the tab bar begins: the bottom inset is the height BuildBottomBar gives
    // the bar. The top reaches the screen's edge, and the list inside it leaves out the safe area.
    RectTransform* home = UI::MakeInset("HomePage", menuRoot, 0, Builder::kBottomBarHeight, 0, 0);
    auto* group = home->gameObject()->AddComponent<CanvasGroup>();
    auto* page = home->gameObject()->AddComponent<CenterPageController>();

    RectTransform* listRect = UI::MakeInset("CenterPage", home, 0, 0, 0, inset);
    // Switched off before its components are added, so the list has its content, templates and
    // freeze height before it is first active. The menu gets the object in newMainScrollView to
    // switch it on.
    listRect->gameObject()->SetActive(false);
    UI::AddArt(listRect, "", Color::clear(), 0, true);
    listRect->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = UI::MakeInset("Content", listRect, 0, 0, 0, 0);
    auto* list = listRect->gameObject()->AddComponent<VEL::Lists::CenterPageListAdapter>();
    list->setContent(content);
    list->freezeMoveHeight = Builder::kFreezeMoveHeight;
    // The row is built after this function has returned, and the Ui object belongs to Build, so
    // the function keeps its own copy of it. Capturing it by reference would leave it dangling.
    list->parameters.titleObj = ItemTemplate("TitleRow", {Builder::kMenuWidth, Builder::kTitleRowHeight},
                                             [ui, menu](GameObject& root) { BuildTitleRow(ui, root, menu); });
    // The row's function shares ownership of the menu's template and reads it when the row is
    // built, so a size set on that template in between still counts. The menu must have its
    // mainGridItem before this page is built.
    std::shared_ptr<ItemTemplate> cell = menu->mainGridItem;
    list->parameters.centerObj = ItemTemplate("GridRow", {Builder::kMenuWidth, Builder::kTitleRowHeight},
                                              [cell](GameObject& root) { BuildGridRow(root, cell); });
    page->gameCenterListAdapter = list;
    page->ViewsTrans = content;
    menu->newMainScrollView = listRect->gameObject();
    return group;
}

// ---- The My works page ------------------------------------------------------------------

void BuildEmptyGallery(const Ui& ui, Transform* page, float top, Toggle* homeTab, UIMain* menu) {
    // Starts below the page's header, whose height the caller passes in, and covers the area where
    // the grid is shown. It is switched off at the end and handed to the menu as myNone_go.
    RectTransform* empty = UI::MakeInset("Empty", page, 0, 0, 0, top);
    UI::AddArt(UiPlacement::Place("Art", empty, {0.5f, 0.5f}, {0, 300}, {576, 480}), "menu_empty_gallery");
    // The page says what it is for before anything is in it.
    UI::AddLabel(UiPlacement::Place("Title", empty, {0.5f, 0.5f}, {0, -20}, {1100, 100}),
                 ui.Say("Your finished pictures live here", "完成的作品都收在这里"), 68, kInk);
    Paragraph(UiPlacement::Place("Body", empty, {0.5f, 0.5f}, {0, -170}, {880, 150}),
              ui.Say("Finish a picture and it is kept here, ready to colour again.",
                     "完成一张图，它就会保存在这里，随时可以继续涂色。"),
              46, kMutedInk);
    RectTransform* start = UiPlacement::Place("StartButton", empty, {0.5f, 0.5f}, {0, -380}, {620, 150});
    Image* face = UI::AddArt(start, "menu_button_start", Color::white(), 0, true);
    UI::AddLabel(UI::MakeInset("Label", start, 24, 18, 24, 4), ui.Say("Start colouring", "开始涂色"), 54,
                 Color::white());
    // The button switches the home tab on through its toggle, with notification, so whatever
    // follows a tap on that tab happens here as well. Changing the pages directly would leave the
    // tab bar showing the wrong one.
    ButtonOn(start, face)->onClick.Add(Delegate<>(homeTab, [homeTab] { homeTab->setIsOn(true); }));
    empty->gameObject()->SetActive(false);
    menu->myNone_go = empty->gameObject();
}

CanvasGroup* BuildMyPage(const Ui& ui, Transform* menuRoot, float inset, UIMain* menu) {
    RectTransform* my = UI::MakeInset("MyPage", menuRoot, 0, Builder::kBottomBarHeight, 0, 0);
    auto* group = my->gameObject()->AddComponent<CanvasGroup>();
    // The page starts invisible and lets touches through, to match the home tab being on at the
    // start. The object itself stays active, so showing it is a matter of its CanvasGroup.
    group->setAlpha(0.0f);
    group->setBlocksRaycasts(false);

    // The header covers the safe area as well as its own height, so its cream colour runs up to
    // the screen's edge. The title hangs on the header's lower left corner and so stays clear of
    // the inset.
    float top = inset + Builder::kMyHeaderHeight;
    RectTransform* header = UI::MakeTopBand("Header", my, 0, top);
    UI::AddArt(header, "", kCream);
    UI::AddLabel(UiPlacement::Place("Title", header, {0, 0}, {60, 30}, {900, 130}),
                 ui.Say("My Works", "我的作品"), 80, kInk, TextAnchor::MiddleLeft);

    RectTransform* panel = UI::MakeInset("MyPanel", my, 0, 0, 0, top);
    // As on the home page, the panel is off while its parts are added and connected, so it is
    // complete before it is first shown.
    panel->gameObject()->SetActive(false);
    auto* panelUi = panel->gameObject()->AddComponent<MyPanelUI>();
    RectTransform* viewport = UI::MakeInset("Viewport", panel, 0, 0, 0, 0);
    std::shared_ptr<ItemTemplate> cell = CellTemplate("MyCell", CellKind::MyWorks);
    auto* grid = MakeGrid<VEL::Grids::MyGridItem>(viewport, *cell);
    auto* host = viewport->gameObject()->AddComponent<MyListScrollView>();
    host->myAdapter = grid;
    // The host shares ownership of the template, which therefore outlives this function; the grid
    // was given it by reference in MakeGrid.
    host->myItem = cell;
    panelUi->viewport_go = viewport->gameObject();
    menu->myScrollView = host;
    return group;
}

// ---- The bottom bar ---------------------------------------------------------------------

struct Tab {
    Toggle* toggle;
    Image* icon;
    Text* label;
};

// The icon image is the whole tab: it takes the touches, is the toggle's target and has its sprite
// exchanged by the bar's manager, so the toggle needs no transition of its own.
Tab MakeTab(const std::string& name, Transform* bar, float x, const std::string& art,
            const std::string& label, ToggleGroup* group, bool on) {
    RectTransform* rt = UiPlacement::Place(name, bar, {0.5f, 0.5f}, {x, 4}, {400, 126});
    Image* icon = UI::AddArt(rt, art, Color::white(), 0, true);
    Text* text = UI::AddLabel(UI::MakeInset("Label", rt, 128, 8, 14, 0), label, 48, Color::white());
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    toggle->setTargetGraphic(icon);
    toggle->setTransition(Selectable::Transition::None);
    // The starting state is set silently and before the toggle joins the group, so building the
    // bar does not switch pages. One tab is made on and the other off.
    toggle->SetIsOnWithoutNotify(on);
    toggle->setGroup(group);
    return {toggle, icon, text};
}

Toggle* BuildBottomBar(const Ui& ui, Transform* menuRoot, CanvasGroup* home, CanvasGroup* my, UIMain* menu) {
    RectTransform* bar = UI::MakeBottomBand("BottomBar", menuRoot, 0, Builder::kBottomBarHeight);
    UI::AddArt(bar, "bottom_bar", Color::white(), 0, true);
    auto* group = bar->gameObject()->AddComponent<ToggleGroup>();
    // The art and the on flag of each tab must match: home starts lit and on, My works starts dark
    // and off, in line with the page that is visible at first.
    Tab main = MakeTab("HomeTab", bar, -300, "menu_tab_home_on", ui.Say("Library", "图库"), group, true);
    Tab mine =
        MakeTab("MyWorksTab", bar, 300, "menu_tab_myworks_off", ui.Say("My Works", "我的作品"), group, false);

    // The manager gets both toggles, their icons and labels, the lit and dark sprites and the two
    // page groups, which is all it needs to switch pages. The home toggle is returned for the
    // start button of the empty gallery.
    auto* manager = bar->gameObject()->AddComponent<BottomMeunManager>();
    menu->bottomMeun = manager;
    manager->mainBtnToggle = main.toggle;
    manager->myBtnToggle = mine.toggle;
    manager->mainImage = main.icon;
    manager->myImage = mine.icon;
    manager->mainText = main.label;
    manager->myText = mine.label;
    manager->mainHightlight_sprite = UI::LoadArt("menu_tab_home_on", bar);
    manager->mainDark_sprite = UI::LoadArt("menu_tab_home_off", bar);
    manager->myHightlight_sprite = UI::LoadArt("menu_tab_myworks_on", bar);
    manager->myDark_sprite = UI::LoadArt("menu_tab_myworks_off", bar);
    manager->mainCanvas = home;
    manager->myCanvas = my;
    return main.toggle;
}

// ---- The tutorial's menu step -----------------------------------------------------------

// A dim over the menu with one catalogue cell where the first cell of the grid is, and the
// hand that points at it. The tutorial binds the cell; entering it ends the step.
void BuildGuideStep(const Ui& ui, Transform* menuRoot, float inset, UIMain* menu) {
    RectTransform* guide = UI::MakeInset("Guide1", menuRoot, 0, 0, 0, 0);
    Dim(guide);
    float edge = Utils::IsPad() ? UIMain::kPadCellEdge : UIMain::kPhoneCellEdge;
    float x = Builder::GridGap(edge);
    // The cell's distance from the top adds up what lies above the first grid cell: the safe area,
    // the title row and the grid's top padding. With the side gap as its x it covers that cell
    // while the list is not scrolled. A change to the page's layout has to be made here too.
    float y = inset + Builder::kTitleRowHeight + Builder::kGridTopPadding;
    RectTransform* cell = UiPlacement::Place("GuideCell", guide, {0, 1}, {x, -y}, {edge, edge});
    // BuildCell can be used directly because Place gives the rect a fixed size, from which it
    // reads the edge. The tutorial gets the step's root and the cell's SvgItem.
    TutorialBuilder::AttachMenuStep(guide->gameObject(), BuildCell(*cell->gameObject(), CellKind::Guide));
    UI::AddArt(UiPlacement::Place("Hand", cell, {0.5f, 0.5f}, {edge * 0.3f, -edge * 0.34f}, {200, 250}),
               "hand_pointer");
    // The hint starts 50 units below the cell and leaves the grid's side gap free on both sides,
    // so it lines up with the grid's outer edges.
    RectTransform* hint =
        UiPlacement::Place("Hint", guide, {0, 1}, {x, -(y + edge + 50)}, {Builder::kMenuWidth - 2 * x, 170});
    UI::AddArt(hint, "guide_bubble", Color::white(), 60);
    UI::AddLabel(UI::MakeInset("Text", hint, 40, 24, 40, 18),
                 ui.Say("Tap a picture to start colouring", "点一张图片，开始涂色吧"), 52, kInk);
    guide->gameObject()->SetActive(false);
    menu->guide1_go = guide->gameObject();
}

CanvasGroup* BuildMenuScreen(const Ui& ui, UIMain* menu) {
    // The reference height keeps the 1080 by 1920 shape at the menu's own width, so a width of
    // 1080 would give 1920 and twice that width 3840.
    Canvas* canvas = UI::MakeCanvas("MenuCanvas", Builder::kMenuSortingOrder,
                                    {Builder::kMenuWidth, Builder::kMenuWidth * 1920.0f / 1080.0f});
    // The safe area is divided by the canvas scale to turn screen pixels into canvas units: 120
    // pixels at a scale of 1.5 become 80 units.
    float inset = static_cast<float>(Screen::safeAreaTop()) / canvas->scaleFactor();
    RectTransform* root = UI::MakeInset("MenuUI", canvas->transform(), 0, 0, 0, 0);
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    // Besides colouring the background, this takes the touches that miss the controls, so they do
    // not reach a screen below.
    UI::AddArt(root, "", kCream, 0, true);

    // Both templates come first because BuildHomePage reads mainGridItem from the menu.
    menu->mainGridItem = CellTemplate("MainCell", CellKind::Catalogue);
    menu->myGridItem = CellTemplate("MyCell", CellKind::MyWorks);
    CanvasGroup* home = BuildHomePage(ui, root, inset, menu);
    CanvasGroup* my = BuildMyPage(ui, root, inset, menu);
    // The bar needs both page groups, and the empty gallery below needs the bar's home toggle, so
    // that part of the My works page is added after the bar.
    Toggle* homeTab = BuildBottomBar(ui, root, home, my, menu);
    BuildEmptyGallery(ui, Rt(my), inset + Builder::kMyHeaderHeight, homeTab, menu);
    // Added last under the root, so its dim lies over the pages and the tab bar.
    BuildGuideStep(ui, root, inset, menu);
    return group;
}

// ---- Popups and panel slots -------------------------------------------------------------

// A popup over a dim: a cream panel with a soft shadow and a lighter inside.
RectTransform* PopupPanel(const std::string& name, Transform* canvas, Vector2 size) {
    // Returns the panel for its caller to fill, while the dim and the panel share the popup object
    // above it. That outer object is the one to switch on and off; PopupOf finds it again.
    RectTransform* popup = UI::MakeInset(name, canvas, 0, 0, 0, 0);
    Dim(popup);
    RectTransform* panel = UiPlacement::Place("Panel", popup, {0.5f, 0.5f}, {0, 0}, size);
    UI::AddRoundedRect(UI::MakeInset("Shadow", panel, 0, -12, 0, 12), kPopupRadius, kPanelShadow);
    UI::AddRoundedRect(UI::MakeInset("Rim", panel, 0, 0, 0, 0), kPopupRadius, kPanelRim);
    // The inner sheet is 18 units smaller on every side, and its radius drops from 46 to 34 so
    // that its corners follow those of the rim.
    UI::AddRoundedRect(UI::MakeInset("Inside", panel, 18, 18, 18, 18), kPopupRadius - 12, kPanelInside);
    // Off before the caller adds the popup's component and buttons, so these are connected while
    // nothing is shown.
    popup->gameObject()->SetActive(false);
    return panel;
}

// Relies on the panel being a direct child of the popup, as PopupPanel makes it. With another
// layer in between it would return the wrong object.
GameObject* PopupOf(RectTransform* panel) {
    return panel->gameObject()->ParentObject();
}

// The title keeps 80 units free on each side, so a panel 880 wide gives it 720. The width comes
// from sizeDelta, which is the real size for a panel made by Place.
void Heading(RectTransform* panel, const std::string& text, float fromTop) {
    UI::AddLabel(
        UiPlacement::Place("Title", panel, {0.5f, 1}, {0, -fromTop}, {panel->sizeDelta().x - 160, 100}), text,
        62, kInk);
}

// A watch button: teal, with the video badge before its label.
Button* WatchButton(const Ui& ui, RectTransform* panel, float fromBottom) {
    // The spaces in front of the label push the centred text to the right and make room for the
    // badge, which is a separate image near the left end.
    Button* button = PillButton("WatchButton", panel, {0.5f, 0}, {0, fromBottom}, {640, 150},
                                ui.Say("     Watch video", "     观看视频"), kTealPill);
    UI::AddArt(UiPlacement::Place("Video", Rt(button), {0, 0.5f}, {84, 6}, {96, 64}), "menu_icon_video");
    return button;
}

Button* CloseButton(RectTransform* panel) {
    return DiscButton("CloseButton", panel, {1, 1}, {-28, -28}, 104, "icon_close");
}

GameObject* BuildRewardPopup(const Ui& ui, Transform* canvas) {
    RectTransform* panel = PopupPanel("RewardPopup", canvas, {880, 1260});
    GameObject* popupGo = PopupOf(panel);
    // The component goes on the outer object and not on the panel, so the popup is handled
    // together with its dim.
    auto* popup = popupGo->AddComponent<RewardPopupUI>();
    Heading(panel, ui.Say("Unlock this picture", "解锁这张图片"), 70);
    // Measured from the top, the title runs from 70 to 170, the card from 190 to 790 and the body
    // from 830 to 970. The button's top is at 1260 - 70 - 150 = 1040, which leaves 70 units for a
    // body that wraps further.
    RectTransform* card = UiPlacement::Place("Card", panel, {0.5f, 1}, {0, -190}, {600, 600});
    UI::AddArt(card, "menu_card");
    // The insets are BuildCell's fractions for an edge of 600, so the card looks like an enlarged
    // grid cell with a square picture of 546.
    RectTransform* picture = UI::MakeInset("Thumb", card, 27, 30, 27, 24);
    auto* thumb = picture->gameObject()->AddComponent<RawImage>();
    thumb->setRaycastTarget(false);
    UI::AddArt(UI::MakeInset("Frame", picture, 0, 0, 0, 0), "menu_thumb_frame");
    // The picture is left without a texture here; the popup gets the image so that it can show the
    // one being unlocked.
    popup->rawImage = thumb;
    Paragraph(UiPlacement::Place("Body", panel, {0.5f, 1}, {0, -830}, {780, 140}),
              ui.Say("Watch a short video to colour it for free.", "观看一段短视频，即可免费涂色。"), 44,
              kMutedInk);
    WatchButton(ui, panel, 70)->onClick.Add(popup, &RewardPopupUI::OnClickRewardButton);
    CloseButton(panel)->onClick.Add(popup, &RewardPopupUI::CloseCurrentPopup);
    // The back key calls the same method as the close button, so both ways out behave alike.
    OnBackKey(popupGo, Delegate<>(popup, &RewardPopupUI::CloseCurrentPopup));
    return popupGo;
}

GameObject* BuildBoardRewardPopup(const Ui& ui, Transform* canvas) {
    RectTransform* panel = PopupPanel("BoardRewardPopup", canvas, {880, 1060});
    GameObject* popupGo = PopupOf(panel);
    auto* popup = popupGo->AddComponent<BoardRewardPopupUI>();
    Heading(panel, ui.Say("Unlock this palette", "解锁这组颜色"), 70);
    // The art runs from 190 to 550 and the body from 590 to 750, while the button begins at 1060 -
    // 70 - 150 = 840. A taller text or picture needs a taller panel.
    UI::AddArt(UiPlacement::Place("Art", panel, {0.5f, 1}, {0, -190}, {528, 360}), "menu_palette_lock");
    Paragraph(UiPlacement::Place("Body", panel, {0.5f, 1}, {0, -590}, {720, 160}),
              ui.Say("Watch a short video to use these colours in this picture.",
                     "观看一段短视频，即可在这张图中使用这组颜色。"),
              44, kMutedInk);
    WatchButton(ui, panel, 70)->onClick.Add(popup, &BoardRewardPopupUI::OnClickRewardButton);
    CloseButton(panel)->onClick.Add(popup, &BoardRewardPopupUI::CloseCurrentPopup);
    OnBackKey(popupGo, Delegate<>(popup, &BoardRewardPopupUI::CloseCurrentPopup));
    return popupGo;
}

// The popup that says no video is ready; its button closes it.
template <class TPopup>
GameObject* BuildNoAdPopup(const Ui& ui, Transform* canvas, const std::string& name,
                           const std::string& body) {
    // TPopup must be a component with a CloseCurrentPopup method, which the button and the back
    // key both call. The two uses differ in that type, the object's name and the body text; the
    // title and layout are shared.
    RectTransform* panel = PopupPanel(name, canvas, {820, 840});
    GameObject* popupGo = PopupOf(panel);
    auto* popup = popupGo->AddComponent<TPopup>();
    UI::AddArt(UiPlacement::Place("Art", panel, {0.5f, 1}, {0, -70}, {300, 240}), "menu_no_video");
    Heading(panel, ui.Say("No video right now", "暂时没有视频"), 350);
    Paragraph(UiPlacement::Place("Body", panel, {0.5f, 1}, {0, -450}, {660, 140}), body, 44, kMutedInk);
    PillButton("OkButton", panel, {0.5f, 0}, {0, 70}, {460, 140}, ui.Say("OK", "好的"), kCoralPill)
        ->onClick.Add(popup, &TPopup::CloseCurrentPopup);
    OnBackKey(popupGo, Delegate<>(popup, &TPopup::CloseCurrentPopup));
    return popupGo;
}

// A question before something that cannot be undone: the title asks it, the body says
// what follows, the coral button does it and the teal one (like the back key) keeps things
// as they are.
struct Question {
    // These are plain pointers and the struct owns no text. They are turned into strings while the
    // popup is being built and are not needed afterwards, so a temporary Question is enough.
    const char* title;
    const char* body;
    const char* confirm;
    const char* cancel;
};

ConfirmPopupUI* BuildConfirmPopup(Transform* canvas, const std::string& name, const Question& question) {
    RectTransform* panel = PopupPanel(name, canvas, {840, 640});
    GameObject* popupGo = PopupOf(panel);
    auto* popup = popupGo->AddComponent<ConfirmPopupUI>();
    Heading(panel, question.title, 80);
    Paragraph(UiPlacement::Place("Body", panel, {0.5f, 1}, {0, -200}, {680, 160}), question.body, 44,
              kMutedInk);
    // The two buttons are 320 wide with their centres 180 to either side of the middle, so they
    // span -340 to -20 and 20 to 340. That leaves 40 between them and 80 to the panel's edges.
    PillButton("CancelButton", panel, {0.5f, 0}, {-180, 70}, {320, 140}, question.cancel, kTealPill)
        ->onClick.Add(popup, &ConfirmPopupUI::OnClickCancel);
    PillButton("ConfirmButton", panel, {0.5f, 0}, {180, 70}, {320, 140}, question.confirm, kCoralPill)
        ->onClick.Add(popup, &ConfirmPopupUI::OnClickConfirm);
    OnBackKey(popupGo, Delegate<>(popup, &ConfirmPopupUI::OnClickCancel));
    return popup;
}

// Reads gamingUI and menuUI from the menu, so both screens must be built first. The completion
// panel is returned because its delete question does not exist yet; Build connects the two later.
EndAndCountineCanvas* BuildPanels(UIMain* menu) {
    SettingsPanelBuilder::Built settings = SettingsPanelBuilder::Build(Builder::kSettingsSortingOrder);
    menu->settingPanel_go = settings.group->gameObject();
    // The back key is added here and not in the panel's own builder, and it calls the same handler
    // as closing does, so leaving by key and by button stays the same.
    OnBackKey(settings.group->gameObject(), Delegate<>(settings.panel, &SettingPanelUI::OnClickClose));
    EncourageUI* rating = SettingsPanelBuilder::BuildEncouragePanel(Builder::kEncourageSortingOrder);
    OnBackKey(rating->gameObject(), Delegate<>(rating, &EncourageUI::OnCannelButton));
    // Needs the picture root's SvgPivot to exist already, since the instance is used without a
    // check.
    CompletionPanelBuilder::BuildCaptureCamera(SvgPivot::Instance()->transform());
    EndAndCountineCanvas* completion =
        CompletionPanelBuilder::Build(
            {menu->gamingUI.get(), menu->menuUI.get(), Builder::kCompletionSortingOrder})
            .panel;
    OnBackKey(completion->gameObject(), Delegate<>(completion, &EndAndCountineCanvas::OnClickCloseButton));
    return completion;
}

// The menu's notice: a dark rounded strip above the tab bar that lets taps through.
void BuildNotice(Transform* canvas, UIMain* menu) {
    RectTransform* strip = UiPlacement::Place("Notice", canvas, {0.5f, 0}, {0, 300}, {1000, 120});
    // A radius of 60 is half the strip's height of 120, which makes its ends fully round.
    UI::AddRoundedRect(strip, 60, kInk);
    auto* notice = strip->gameObject()->AddComponent<MenuNotice>();
    // The label starts empty and is handed to the notice, which gets its text at run time. The
    // strip stays off until then.
    notice->label = UI::AddLabel(UI::MakeInset("Text", strip, 40, 0, 40, 0), "", 34, Color::white());
    strip->gameObject()->SetActive(false);
    menu->notice = notice;
}

void BuildOverlays(const Ui& ui, UIMain* menu) {
    // All popups share this canvas, so their order of creation decides which lies on top when two
    // are open: the no-video popups come after the reward popups that lead to them, and the notice
    // comes last, above them all.
    Canvas* canvas = UI::MakeCanvas("PopupCanvas", Builder::kPopupSortingOrder, kPopupReference);
    Transform* root = canvas->transform();
    GameObject* contact = SettingsPanelBuilder::BuildContactPanel(root);
    menu->contactPanel_go = contact;
    // The component is looked up on the object BuildContactPanel returns, so it has to sit on that
    // root and not on a child.
    OnBackKey(contact, Delegate<>(contact->GetComponent<ContactPanelUI>(), &ContactPanelUI::OnClickClose));
    menu->rewardPopup_go = BuildRewardPopup(ui, root);
    menu->noAdPopup_go = BuildNoAdPopup<NoAdPopupUI>(
        ui, root, "NoAdPopup",
        ui.Say("The picture stays locked for now. Please try again in a little while.",
               "这张图暂时还不能解锁，请稍后再试。"));
    menu->rewardBoardPopup_go = BuildBoardRewardPopup(ui, root);
    menu->NoAdBoardPopup_go = BuildNoAdPopup<BoardNoAdPopupUI>(
        ui, root, "NoAdBoardPopup",
        ui.Say("These colours stay locked for now. Please try again in a little while.",
               "这组颜色暂时还不能解锁，请稍后再试。"));
    // This question also serves the completion panel, which Build gives the same popup once it
    // exists.
    menu->deletePopup = BuildConfirmPopup(
        root, "DeletePopup",
        {ui.Say("Delete this work?", "删除这幅作品？"),
         ui.Say("It leaves My works and cannot be brought back.", "删除后它将从我的作品中移除，无法恢复。"),
         ui.Say("Delete", "删除"), ui.Say("Keep", "保留")});
    menu->quitPopup = BuildConfirmPopup(
        root, "QuitPopup",
        {ui.Say("Leave the game?", "要退出游戏吗？"),
         ui.Say("Your pictures are kept. Come back to colour any time.", "作品都已保存，随时回来继续涂色。"),
         ui.Say("Leave", "退出"), ui.Say("Stay", "留下")});
    BuildNotice(root, menu);
}

} // namespace

// Must go with the cell edge, which depends on the same IsPad test: three columns of tablet cells
// or two of phone cells.
int MainSceneBuilder::GridColumns() {
    return Utils::IsPad() ? 3 : 2;
}

// Shares the width left over by the cells among the gaps, one more than there are columns because
// both sides count. With a width of 1000 and two cells of 440, (1000 - 880) / 3 gives 40. Cells
// wider than the menu in total would make the result negative.
float MainSceneBuilder::GridGap(float cellEdge) {
    int columns = GridColumns();
    return (kMenuWidth - static_cast<float>(columns) * cellEdge) / static_cast<float>(columns + 1);
}

void MainSceneBuilder::Build(const GameScenes::Settings& settings) {
    // The language is set before anything else, since the texts are chosen while the interface is
    // being built and are not looked up again here.
    LocalLanguage::UseLanguage(settings.lang);
    XMLRoot::SetServerHost(settings.server);
    ContentLoaders::Register();
    LoadRoot::SetMenu(&SceneLinks::Shared());

    // Lives just for this call. Builders that run later, such as the title row's, hold copies of
    // it.
    Ui ui;
    auto* menu = GameObject::Create("UIMain")->AddComponent<UIMain>();
    // Both screens are stored on the menu before BuildPanels runs, because the completion panel is
    // given their groups to switch between.
    menu->gamingUI = ColoringScreenBuilder::Build({});
    menu->menuUI = BuildMenuScreen(ui, menu);
    OnBackKey(menu->menuUI->gameObject(), Delegate<>(menu, &UIMain::OnMenuBackKey));
    EndAndCountineCanvas* completion = BuildPanels(menu);
    BuildOverlays(ui, menu);
    // Can be connected only now: the panel came from BuildPanels and the popup from BuildOverlays.
    completion->deleteConfirm = menu->deletePopup;
    menu->loading_go = LoadingOverlayBuilder::Build(ui.chinese);
    // With no action given, the back key does nothing while the overlay is shown, so a picture
    // that is opening or closing cannot be left halfway.
    OnBackKey(menu->loading_go.get());
    // These objects come last, when the menu's screens, panels and popups have been built and its
    // fields above are filled.
    GameObject::Create("MainCountineUI")->AddComponent<MainCountineUI>();
    GameObject::Create("MyCountineUI")->AddComponent<MyCountineUI>();
    GameObject::Create("GameRoot")->AddComponent<GameRoot>();
}
