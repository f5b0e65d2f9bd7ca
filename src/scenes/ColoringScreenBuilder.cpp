/*
 * Assembles the colouring screen from code. Build makes the picture area first, then the canvas
 * over it, then the tutorials, and last aims the camera, because the framing needs the canvas
 * scale. The small helpers return the rect or component they made, so callers nest parts under it
 * and link them by plain pointer. GamingUI::Instance() is the meeting point: both halves write
 * references into it, so it must exist once the picture root is built. Sizes are in reference
 * units except in FrameFor, which mixes pixels and world units.
 */
#include "scenes/ColoringScreenBuilder.h"

#include "coloring/BlingToggle.h"
#include "coloring/CGameMain.h"
#include "coloring/ColorProgress.h"
#include "coloring/ColorSelectOne.h"
#include "coloring/ColorSelectPageToggleGroup.h"
#include "coloring/ColorSelectPageView.h"
#include "coloring/ColorSelectTagButtonView.h"
#include "coloring/ColorTag.h"
#include "coloring/GamingUI.h"
#include "coloring/InputRoot.h"
#include "coloring/MyListItemViewsHolder.h"
#include "coloring/PaletteButtonProgress.h"
#include "coloring/PictureFileOpener.h"
#include "coloring/PictureProgressBar.h"
#include "coloring/PieceHint.h"
#include "coloring/PieceNumbers.h"
#include "coloring/ProgressRing.h"
#include "coloring/UIpassGesture.h"
#include "data/Utils.h"
#include "picture/SvgImport.h"
#include "picture/SvgPivot.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/BackKeyAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/lists/ItemTemplate.h"
#include "platform/ui/lists/Snapper.h"
#include "scenes/PictureRootBuilder.h"
#include "scenes/SceneLinks.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/Ui.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlacement.h"
#include "settings/AudioController.h"

#include <algorithm>
#include <string>

namespace {
// A call through a function pointer gets no default arguments, so calls here spell out every
// argument, and overloading either function would make its line ambiguous.
constexpr auto Place = &UiPlacement::Place;
constexpr auto Rt = &UiPlacement::Rt;

using Builder = ColoringScreenBuilder;

// The game's palette of interface colours.
const Color kInk = Color::FromBytes(0x4a, 0x44, 0x53);
const Color kCream = Color::FromBytes(0xfd, 0xf6, 0xee);
const Color kPaper = Color::FromBytes(0xff, 0xfa, 0xf5);
const Color kRing = Color::FromBytes(0xe4, 0xdc, 0xe4);
const Color kShade{0.29f, 0.27f, 0.33f, 0.16f};
const Color kAccent = Color::FromBytes(0xff, 0x7a, 0x6b);

// A rect filling its parent, inset by `inset` on every side.
RectTransform* Fill(const std::string& name, Transform* parent, float inset = 0.0f) {
    RectTransform* rt = Rt(GameObject::CreateWith<RectTransform>(name, parent));
    // With the anchors on opposite corners the offsets are distances from the parent's edges, so
    // the upper right one is negated to go inwards. An inset of 7 in a 116 unit swatch leaves 102.
    rt->setAnchors({0, 0}, {1, 1});
    rt->setOffsetMin({inset, inset});
    rt->setOffsetMax({-inset, -inset});
    return rt;
}

// A band across the parent's width, `height` tall, its bottom `bottom` above the parent's.
RectTransform* Band(const std::string& name, Transform* parent, float bottom, float height) {
    RectTransform* rt = Rt(GameObject::CreateWith<RectTransform>(name, parent));
    // The anchors stretch across the width and meet on the bottom edge, so a size delta of 0 in x
    // means the parent's full width while y is the height itself. The bottom pivot makes the
    // anchored position the lower edge.
    rt->setAnchors({0, 0}, {1, 0});
    rt->setPivot({0.5f, 0});
    rt->setAnchoredPosition({0, bottom});
    rt->setSizeDelta({0, height});
    return rt;
}

Image* Paint(RectTransform* rt, std::shared_ptr<Sprite> sprite, Color color = Color::white(),
             bool raycast = false) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->setSprite(std::move(sprite));
    image->setColor(color);
    image->setRaycastTarget(raycast);
    // The parameter has been moved from, so the border is read back through the image. The null
    // check covers callers that pass no sprite and want a plain coloured rect.
    if (image->sprite() && image->sprite()->border() != Vector4{}) {
        image->setType(Image::Type::Sliced);
    }
    return image;
}

// A round button with a soft shadow: the icon itself, or (plate) the icon on a white disc.
Button* RoundButton(const Ui& ui, const std::string& name, Transform* parent, Vector2 anchor,
                    Vector2 position, const std::string& icon, float size, bool plate) {
    // The button sits on the outer rect, while Face takes the raycasts and is its target graphic.
    // With a plate the disc is the face and the icon lies a fifth of the size inside it: at 116
    // the icon is 69.6 wide.
    RectTransform* rt = Place(name, parent, anchor, position, {size, size});
    Paint(Place("Shadow", rt, {0.5f, 0.5f}, {0, -6}, {size, size}), ui.Art("color_swatch"), kShade);
    Image* face = Paint(Fill("Face", rt), ui.Art(plate ? "color_swatch" : icon), Color::white(), true);
    if (plate) {
        Paint(Fill("Icon", rt, size * 0.2f), ui.Art(icon), Color::white());
    }
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->setTargetGraphic(face);
    return button;
}

// One colour button: a ring, the swatch, the selected check and the bling mark. Built
// inactive and switched on once its references are in place.
void ColorButton(const Ui& ui, Transform* row, int column, int slot, ToggleGroup* group) {
    // Centres the row on its middle column: with 7 columns the offset is 3, so column 0 lands at
    // -426, column 3 at 0 and column 6 at 426. Swatches of 116 are left 26 units apart.
    float x = (static_cast<float>(column) - (Builder::kButtonsPerRow - 1) / 2.0f) * Builder::kButtonStep;
    RectTransform* rt = Place("Color" + std::to_string(slot), row, {0.5f, 0.5f}, {x, 0},
                              {Builder::kSwatchSize, Builder::kSwatchSize});
    GameObject* go = rt->gameObject();
    go->SetActive(false);
    Paint(Place("Shadow", rt, {0.5f, 0.5f}, {0, -5}, {Builder::kSwatchSize, Builder::kSwatchSize}),
          ui.Art("color_swatch"), kShade);
    // Parts are made from back to front. The swatch's inset equals the progress ring's thickness,
    // 7, so the base ring and the progress over it share the band around the colour.
    Paint(Fill("Ring", rt), ui.Art("color_swatch"), kRing);
    Image* swatch = Paint(Fill("Swatch", rt, 7.0f), ui.Art("color_swatch"), Color::white(), true);
    auto* ring = Fill("Progress", rt)->gameObject()->AddComponent<ProgressRing>();
    ring->setColor(kAccent);
    ring->setThickness(7.0f);
    ring->setRaycastTarget(false);
    Text* number = UiBuilder::AddLabel(Fill("Number", rt, 7.0f), "", 46, kInk);
    Image* check = Paint(Place("Checkmark", rt, {0.5f, 0.5f}, {0, 0}, {58, 58}), ui.Art("checkmark"));
    Image* bling = Paint(Place("Bling", rt, {1, 1}, {10, 10}, {50, 50}), ui.Art("bling_mark"));
    RectTransform* tick = Place("Done", rt, {0, 0}, {-6, -6}, {48, 48});
    Paint(tick, ui.Art("badge_done"));
    tick->gameObject()->SetActive(false);

    auto* toggle = go->AddComponent<Toggle>();
    // Switched off before it joins the group, and without notifying, so building a page neither
    // selects a colour nor runs a change handler.
    toggle->SetIsOnWithoutNotify(false);
    toggle->setTargetGraphic(swatch);
    toggle->setGraphic(check);
    toggle->setGroup(group);
    auto* one = go->AddComponent<ColorSelectOne>();
    one->toggle = toggle;
    one->imgColor = swatch;
    one->checkmark = check;
    one->imgBling = bling;
    auto* marks = go->AddComponent<PaletteButtonProgress>();
    marks->button = one;
    marks->ring = ring;
    marks->number = number;
    marks->tick = tick->gameObject();
    go->SetActive(true);
}

// A palette page: two rows of colour buttons. The list activates the page once it is
// built, so the page's group finds its buttons when it is created.
void PageItem(const Ui& ui, GameObject& page) {
    auto* group = page.AddComponent<ToggleGroup>();
    group->setAllowSwitchOff(true);
    for (int r = 0; r < Builder::kRowsPerPage; ++r) {
        // Spreads the rows around the page's middle: row 0 at 75, row 1 at -75. The 0.5 is half of
        // two rows less one, so a change of kRowsPerPage needs a change here too.
        float y = (0.5f - static_cast<float>(r)) * Builder::kRowStep;
        RectTransform* row = Place("Row" + std::to_string(r), page.transform(), {0.5f, 0.5f}, {0, y},
                                   {Builder::kButtonsPerRow * Builder::kButtonStep, Builder::kRowStep});
        for (int column = 0; column < Builder::kButtonsPerRow; ++column) {
            // Slots run along a row and then down: row 1, column 0 is slot 7, and the page ends at
            // slot 13.
            ColorButton(ui, row, column, r * Builder::kButtonsPerRow + column, group);
        }
    }
    page.AddComponent<ColorSelectPageToggleGroup>();
}

// A tag button: a tinted pill with the page's name and, for a locked page, a lock.
void TagItem(const Ui& ui, GameObject& item) {
    // The name comes from the holder's own constant, so the path it goes by and the child made
    // here stay equal.
    RectTransform* pill = Fill(VEL::Lists::MyListItemViewsHolder::kBackgroundPath, item.transform());
    pill->setOffsetMin({22, 16});
    pill->setOffsetMax({-22, -16});
    Image* background = Paint(pill, ui.Art("button_plain", {56, 56, 56, 56}), Color::white(), true);
    UiBuilder::AddLabel(Fill("TitleText", pill), "", 44, kInk);
    RectTransform* lock = Place("Lock", item.transform(), {1, 0.5f}, {-40, 2}, {64, 64});
    Paint(lock, ui.Art("badge_lock"));
    lock->gameObject()->SetActive(false);
    auto* tag = item.AddComponent<ColorTag>();
    tag->lock_image = lock->gameObject();
    auto* button = item.AddComponent<Button>();
    button->setTargetGraphic(background);
    button->onClick.Add(tag, &ColorTag::ClickTag);
}

// A horizontal recycling list across the parent, `height` tall at `bottom`, with a
// snapper that settles a release on an item.
template <class TList>
TList* PaletteList(const std::string& name, Transform* parent, float bottom, float height, ItemTemplate item,
                   float itemSize) {
    // The list returned has no snapper yet: BuildPalette adds one to the same object and links it,
    // since the two list types keep it in differently named fields.
    RectTransform* rt = Band(name, parent, bottom, height);
    RectTransform* viewport = Fill("Viewport", rt);
    // Clear but hit by the UI raycast, so a drag between the items still moves the list.
    Paint(viewport, nullptr, Color::clear(), true);
    RectTransform* content = Fill("Content", viewport);
    auto* list = rt->gameObject()->template AddComponent<TList>();
    list->setViewport(viewport);
    list->setContent(content);
    list->parameters.orientation = BaseParams::Orientation::Horizontal;
    list->parameters.defaultItemSize = itemSize;
    list->parameters.itemTemplate = std::move(item);
    return list;
}

// The picture's overall progress between the hint and finish buttons: a bar and a share.
void BuildProgressBar(Transform* bar, float middle) {
    // Adding half the height to `middle` centres the part on that line, here 13 for a height of
    // 26. Across, the bar covers 330 to 600 and the percentage 612 to 736, just short of the
    // finish button, which starts at 740 on a canvas 1080 wide.
    RectTransform* rt = Place("Progress", bar, {0, 1}, {330, middle + 13}, {270, 26});
    Paint(rt, nullptr, kRing);
    RectTransform* fill = Fill("Fill", rt);
    // Both x anchors lie on the left edge and the offsets are 0, so the fill starts with no width,
    // in step with the label's 0%.
    fill->setAnchors({0, 0}, {0, 1});
    Paint(fill, nullptr, kAccent);
    Text* label = UiBuilder::AddLabel(Place("Percent", bar, {0, 1}, {612, middle + 42}, {124, 80}), "0%", 44,
                                      kInk, TextAnchor::MiddleLeft);
    auto* view = rt->gameObject()->AddComponent<PictureProgressBar>();
    view->fill = fill;
    view->label = label;
}

void BuildTopBar(const Ui& ui, Transform* root, float inset, GamingUI* coloring) {
    RectTransform* bar = Rt(GameObject::CreateWith<RectTransform>("TopBar", root));
    bar->setAnchors({0, 1}, {1, 1});
    bar->setPivot({0.5f, 1});
    // The bar grows by the inset so its paper reaches up behind a notch, while its contents are
    // centred in the lower 170 units. With an inset of 60 the bar is 230 tall and `middle` is
    // -145.
    bar->setSizeDelta({0, Builder::kTopBarHeight + inset});
    Paint(bar, nullptr, kPaper, true);
    Paint(Band("Edge", bar, -4, 4), nullptr, kRing);
    float middle = -(inset + Builder::kTopBarHeight / 2.0f);

    Button* back = RoundButton(ui, "BackButton", bar, {0, 1}, {44, middle + 58}, "icon_back", 116, true);
    Delegate<> leave(coloring, [coloring] { coloring->BackToMenu("back_menu"); });
    back->onClick.Add(leave);
    // The back key leaves the picture the same way, while the screen is shown.
    root->gameObject()->AddComponent<BackKeyAction>()->onBack.Add(leave);

    // The hint sits in the bar, away from the area whose taps reach the picture.
    Button* hint = RoundButton(ui, "HintButton", bar, {0, 1}, {186, middle + 58}, "icon_hint", 116, true);
    // PieceHint is added in BuildPictureArea, which Build runs before the interface; that order
    // puts the instance there to bind.
    hint->onClick.Add(PieceHint::Instance(), &PieceHint::OnClickHint);
    BuildProgressBar(bar, middle);

    RectTransform* finish = Place("FinishButton", bar, {1, 1}, {-40, middle + 56}, {300, 112});
    Image* face = Paint(finish, ui.Art("button_primary", {56, 56, 56, 56}), Color::white(), true);
    Paint(Place("Icon", finish, {0, 0.5f}, {30, 4}, {72, 72}), ui.Art("checkmark"));
    UiBuilder::AddLabel(Place("Label", finish, {1, 0.5f}, {-34, 4}, {170, 100}), ui.Say("Done", "完成"), 50,
                        Color::white(), TextAnchor::MiddleRight);
    auto* button = finish->gameObject()->AddComponent<Button>();
    button->setTargetGraphic(face);
    button->onClick.Add(coloring, &GamingUI::OnFinishedButton);
}

// The bling switch: the toggle on top, its art one and two levels below it, so the
// gesture gate can tell a tap on it from a tap on the picture.
Toggle* BuildBlingSwitch(const Ui& ui, Transform* root) {
    RectTransform* rt =
        Place("BlingToggle", root, {1, 0}, {-32, Builder::kBlingBottom}, {300, Builder::kBlingHeight});
    GameObject* go = rt->gameObject();
    go->SetActive(false);
    Paint(Fill("Plate", rt), ui.Art("button_plain", {48, 48, 48, 48}), Color{1, 1, 1, 0.92f}, true);
    RectTransform* background = Place("Background", rt, {1, 0.5f}, {-12, 0}, {140, 70});
    Image* off = Paint(background, ui.Art("bling_off"), Color::white(), true);
    Image* on = Paint(Fill("Checkmark", background), ui.Art("bling_on"), Color::white(), true);
    UiBuilder::AddLabel(Place("Label", rt, {0, 0.5f}, {28, 2}, {140, 76}), ui.Say("Bling", "闪光"), 40, kInk,
                        TextAnchor::MiddleLeft);
    auto* toggle = go->AddComponent<Toggle>();
    toggle->setTargetGraphic(off);
    toggle->setGraphic(on);
    go->AddComponent<BlingToggle>();
    go->SetActive(true);
    return toggle;
}

void BuildPalette(const Ui& ui, Transform* root, GamingUI* coloring) {
    // The panel starts 40 units below the screen and is 40 taller, so its upper edge stays at -40
    // + 580 = 540, which is kPanelHeight. The lists are children of the root, not of the panel:
    // pages from 40 to 370, tags from 392 to 504.
    RectTransform* panel = Band("PalettePanel", root, -40, Builder::kPanelHeight + 40);
    Paint(panel, ui.Art("panel", {64, 64, 64, 64}), Color::white(), true);

    // The builder copies `ui`, because the list may make items after BuildInterface has returned
    // and its local Ui is gone. The page template below does so for the same reason.
    ItemTemplate tagItem("TagItem", {Builder::kTagWidth, Builder::kTagBarHeight},
                         [ui](GameObject& item) { TagItem(ui, item); });
    auto* tags = PaletteList<VEL::Lists::ColorSelectTagButtonView>(
        "TagBar", root, Builder::kTagBarBottom, Builder::kTagBarHeight, tagItem, Builder::kTagWidth);
    tags->snapper = tags->gameObject()->AddComponent<Snapper>();
    tags->snapper->setEnabled(false);

    // Pages are as wide as the viewport (item size 0).
    ItemTemplate pageItem("Page", {1080, Builder::kPagesHeight},
                          [ui](GameObject& page) { PageItem(ui, page); });
    auto* pages = PaletteList<VEL::Lists::ColorSelectPageView>("Pages", root, Builder::kPagesBottom,
                                                               Builder::kPagesHeight, pageItem, 0.0f);
    pages->pageSnapper = pages->gameObject()->AddComponent<Snapper>();
    // Must equal what PageItem builds, 2 rows of 7 or 14 buttons, so both use the same two
    // constants.
    pages->buttonsPerPage = Builder::kRowsPerPage * Builder::kButtonsPerRow;

    pages->colorSelectTagButtonView = tags;
    tags->colorSelectPageView = pages;
    coloring->colorSelectPageView = pages;
    coloring->colorSelectTagButtonView = tags;
    coloring->bgImage = panel;
}

CanvasGroup* BuildColoringUi(const Ui& ui, Transform* canvas, float inset, GamingUI* coloring) {
    // Children are made in drawing order. Were the clear paint area made last, it would lie over
    // the palette, the switch and the top bar and take their touches.
    RectTransform* root = Fill("GamingUI", canvas);
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();

    RectTransform* paintArea = Fill("PaintArea", root);
    // Covers the room between the palette and the top bar: a 1920 high canvas without a notch
    // gives 1920 - 540 - 170 = 1210 units. The bling switch, from 562 to 650, lies inside it.
    paintArea->setOffsetMin({0, Builder::kPanelHeight});
    paintArea->setOffsetMax({0, -(Builder::kTopBarHeight + inset)});
    Paint(paintArea, nullptr, Color::clear(), true);
    paintArea->gameObject()->AddComponent<UIpassGesture>();
    coloring->paintArea = paintArea;

    BuildPalette(ui, root, coloring);
    coloring->blingToggle = BuildBlingSwitch(ui, root);
    BuildTopBar(ui, root, inset, coloring);
    return group;
}

} // namespace

// Picks the larger of two sizes, one that shows enough width and one that fits the picture in the
// free height. On 1080 x 1920 at scale 1 with no notch, `below` is 650, `above` 170 and `free`
// 1100; the width asks for 4.9 and the height for 5.3 * 1920 / 2200 = 4.63, so 4.9 wins. On 1536 x
// 2048 laid out by height, the width asks for 3.675 and the height again for 4.63, which wins
// there.
ColoringScreenBuilder::Framing ColoringScreenBuilder::FrameFor(Vector2 screen, float canvasScale,
                                                               float safeTop, float pictureY) {
    float below = (kBlingBottom + kBlingHeight) * canvasScale;
    float above = kTopBarHeight * canvasScale + safeTop;
    // Kept to at least one pixel, so bars taller than the screen cannot make the size below
    // infinite or negative.
    float free = std::max(screen.y - below - above, 1.0f);
    float aspect = screen.x / std::max(screen.y, 1.0f);
    Framing framing;
    // The first term holds the view's width at 2 * 4.9 * 0.5625 = 5.51 units whatever the aspect.
    // The second is the size at which the free share of the view height measures kFramedExtent.
    framing.orthographicSize = std::max(kCameraOrthographicSize * kReferenceAspect / aspect,
                                        kFramedExtent * screen.y / (2.0f * free));
    float unitsPerPixel = 2.0f * framing.orthographicSize / screen.y;
    // Half the difference between the bars is how far the free area's middle lies above the
    // screen's. The camera goes down by that much so the picture appears higher: 240 pixels at 9.8
    // / 1920 units a pixel is 1.225 units.
    framing.rigY = pictureY - (below - above) / 2.0f * unitsPerPixel;
    return framing;
}

Camera* ColoringScreenBuilder::BuildPictureArea() {
    if (!AudioController::Instance()) {
        AudioController::Create();
    }
    PictureRootBuilder::Built built = PictureRootBuilder::Build();
    built.camera->setBackgroundColor(kCream);
    // The camera hangs below a rig that centres the picture in the area between the bars;
    // the tutorial's camera moves are local to it.
    GameObject* rig = GameObject::Create("CameraRig");
    // Attached without keeping its world position, then given a fixed local one, so moving the rig
    // changes the camera's height and not its depth. Build reaches the rig again as the camera's
    // parent.
    built.camera->transform()->SetParent(rig->transform(), false);
    built.camera->transform()->setLocalPosition({0.0f, 0.0f, kCameraLocalZ});
    GamingUI::Instance()->svgImport = built.svgImport;

    auto* camera = GameObject::Create("CGameMain")->AddComponent<CGameMain>();
    camera->neonRoot = built.pivot;
    camera->myCamera = built.camera;
    GameObject::Create("InputRoot")->AddComponent<InputRoot>();
    // Colour by number: the progress counts, the numbers over the picture and the hint.
    GameObject* byNumber = GameObject::Create("ColorByNumber");
    byNumber->AddComponent<ColorProgress>();
    byNumber->AddComponent<PieceNumbers>();
    byNumber->AddComponent<PieceHint>();
    return built.camera;
}

CanvasGroup* ColoringScreenBuilder::BuildInterface() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject::Create("BackKey")->AddComponent<BackKey>();

    GameObject* canvasGo = GameObject::CreateWith<RectTransform>("ColoringCanvas");
    // The scaler and its match value are in place before the canvas's scale factor is read, since
    // Ui and the inset depend on it.
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    if (Utils::IsPad()) {
        // A tablet is wider than the reference phone: laid out on the reference height, the
        // bars and the palette keep a phone's proportion of the screen's height and leave the
        // picture the room between them.
        scaler->setMatchWidthOrHeight(kTabletMatchHeight);
    }
    auto* canvas = canvasGo->AddComponent<Canvas>();
    Ui ui(canvas->scaleFactor());
    float inset = static_cast<float>(Screen::safeAreaTop()) / ui.scale;
    return BuildColoringUi(ui, canvasGo->transform(), inset, GamingUI::Instance());
}

CanvasGroup* ColoringScreenBuilder::Build(const Settings& settings) {
    Camera* camera = BuildPictureArea();
    CanvasGroup* screen = BuildInterface();
    float artScale = UiBuilder::ArtScaleOf(screen->transform());
    // The tutorials take the notch in reference units, hence the division; FrameFor below takes it
    // in pixels and scales the bars itself.
    TutorialBuilder::BuildColoringTutorials(Rt(screen->gameObject()),
                                            static_cast<float>(Screen::safeAreaTop()) / artScale);
    Vector2 screenSize{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Framing framing = FrameFor(screenSize, artScale, static_cast<float>(Screen::safeAreaTop()),
                               GamingUI::Instance()->svgPos);
    camera->setOrthographicSize(framing.orthographicSize);
    camera->transform()->parent()->setPosition({0.0f, framing.rigY, 0.0f});
    GamingUI::Instance()->handOver = &SceneLinks::Shared();
    GamingUI::Instance()->menuPanels = &SceneLinks::Shared();
    if (!settings.picture.empty()) {
        auto* opener = GameObject::Create("PictureFileOpener")->AddComponent<PictureFileOpener>();
        opener->path = settings.picture;
        opener->record = settings.record;
        opener->onCannotOpen = settings.onCannotOpen;
    }
    return screen;
}
