/*
 * Builds the panel shown for a finished or resumed picture, the overlay and recorder for its
 * reveal video, and a camera that renders the picture into a small texture. Build makes the
 * canvas, switches it off and passes the panel through the helpers, which add their parts, store
 * references in its fields and bind buttons to its handlers; switching the canvas on at the end
 * lets the panel wake with its links in place. RevealVideo is shared the same way between the
 * video button and the overlay. BuildCaptureCamera stands apart and needs just the picture root.
 */
#include "scenes/CompletionPanelBuilder.h"

#include "completion/CaptureCamera.h"
#include "completion/EndAndCountineCanvas.h"
#include "completion/RevealVideo.h"
#include "completion/StarRays.h"
#include "completion/VideoCaptureManagerNatCoder.h"
#include "data/Utils.h"
#include "picture/SvgImport.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/BackKeyAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteLoader.h"
#include "platform/ui/Text.h"
#include "scenes/PictureRootBuilder.h"
#include "scenes/SceneLinks.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/Ui.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlacement.h"
#include "settings/AudioController.h"

#include <array>
#include <string>

namespace {
constexpr auto Place = &UiPlacement::Place;
constexpr auto Rt = &UiPlacement::Rt;

const Color kCream = UiBuilder::Hex("#fdf6ee");
const Color kInk = UiBuilder::Hex(UiBuilder::kInk);
const Color kNotice{0.29f, 0.27f, 0.33f, 0.95f};
const Color kRays = UiBuilder::Hex("#ffe8a3");

// Layout, in reference units from the panel's centre (top items from the top edge).
constexpr float kTopButtonsDrop = 110.0f;
constexpr float kTopButtonSize = 120.0f;
constexpr float kTopButtonsInset = 90.0f;
// Before any notch shift the card runs from -280 to 580 around the panel's centre and the button
// row from -520 to -360. The ribbon, 200 tall at 600, overlaps the card's top by 80.
constexpr float kCardY = 150.0f;
constexpr float kCardSize = 860.0f;
constexpr float kPictureSize = 780.0f;
constexpr float kStarSize = 1240.0f;
constexpr float kRibbonY = 600.0f;
constexpr float kDialogTitleY = 650.0f;
constexpr float kRowY = -440.0f;
constexpr float kRowHeight = 160.0f;
constexpr float kRowButtonSize = 150.0f;
// Where the main button sits on a 1920-high screen; phones move it by the panel's height.
constexpr float kMainButtonY = -790.0f;
constexpr float kMainButtonWidth = 600.0f;
constexpr float kMainButtonHeight = 150.0f;
constexpr float kHintDrop = 98.0f;
// Taken from the panel's own constant so that the strip's height and the panel's idea of the drop
// stay equal.
constexpr float kNoticeHeight = EndAndCountineCanvas::kNoticeDrop;
constexpr float kMatchHeight = 1.0f;

Image* Art(RectTransform* rt, const Ui& ui, const std::string& art, Color color = Color::white(),
           float border = 0) {
    return UiPlacement::AddArt(rt, ui.scale, art, color, border);
}

std::shared_ptr<Sprite> Ribbon(const Ui& ui, const std::string& text) {
    // The lettering is rendered at the canvas scale, and the sprite is given the same scale so the
    // picture returns to its reference size. Without a texture the result is null, and the panel
    // gets a null ribbon.
    std::shared_ptr<Texture2D> texture =
        UiBuilder::MakeLetteredArt("banner_finished", ui.scale, text, 80, Color::white(), {0.5f, 0.47f});
    return texture ? Sprite::Create(texture, {}, ui.scale) : nullptr;
}

// The backdrop: cream, with a few soft confetti dots, catching every touch meant for the
// menu below.
void BuildBackdrop(const Ui& ui, RectTransform* root) {
    RectTransform* backdrop = UiBuilder::MakeFill("Backdrop", root);
    // Left as a raycast target, where the rays, picture and ribbon switch that off, so touches end
    // here.
    auto* fill = backdrop->gameObject()->AddComponent<Image>();
    fill->setColor(kCream);
    struct Dot {
        Vector2 position;
        float size;
        const char* color;
    };
    // Offsets are from the backdrop's centre and stay inside a 1080 wide panel; the rightmost dot
    // ends at 470 + 27 = 497. Keep the count equal to the entries: a shorter list would be padded
    // with zeroed dots whose null colour goes to Hex.
    constexpr std::array<Dot, 9> kDots = {{
        {{-430, 560}, 46, "#ffd6cc"},
        {{455, 470}, 30, "#cdeee8"},
        {{-470, -120}, 34, "#e4d9f5"},
        {{470, -60}, 54, "#ffe8a3"},
        {{-360, 820}, 22, "#cdeee8"},
        {{380, 780}, 40, "#ffd6cc"},
        {{-455, -640}, 50, "#ffe8a3"},
        {{460, -620}, 28, "#e4d9f5"},
        {{300, -300}, 18, "#ffd6cc"},
    }};
    for (const Dot& dot : kDots) {
        Art(Place("Confetti", backdrop, {0.5f, 0.5f}, dot.position, {dot.size, dot.size}), ui, "color_swatch",
            UiBuilder::Hex(dot.color));
    }
}

// `drop` moves the picture down, out from under the top buttons when they clear a notch.
void BuildPicture(const Ui& ui, RectTransform* root, float drop, EndAndCountineCanvas& panel) {
    // The rays share the card's centre and are made first, so the card covers their middle. At
    // 1240 against 860 they reach 190 units past its edges.
    RectTransform* star = Place("Star", root, {0.5f, 0.5f}, {0, kCardY - drop}, {kStarSize, kStarSize});
    auto* rays = star->gameObject()->AddComponent<StarRays>();
    rays->setColor(kRays);
    rays->setRaycastTarget(false);
    panel.starImg = rays;

    RectTransform* card =
        Place("PictureCard", root, {0.5f, 0.5f}, {0, kCardY - drop}, {kCardSize, kCardSize});
    // The card and the ribbon fade in as the panel comes in.
    card->gameObject()->AddComponent<CanvasGroup>();
    Art(Place("Shadow", card, {0.5f, 0.5f}, {0, -12}, {kCardSize, kCardSize}), ui, "popup_panel",
        Color{0.29f, 0.27f, 0.33f, 0.12f}, 44);
    Art(UiBuilder::MakeFill("Face", card), ui, "popup_panel", Color::white(), 44);
    // The card's white border is 40 at the sides, 36 above and 44 below, as the picture is raised
    // by 4.
    RectTransform* picture = Place("Picture", card, {0.5f, 0.5f}, {0, 4}, {kPictureSize, kPictureSize});
    auto* raw = picture->gameObject()->AddComponent<RawImage>();
    raw->setRaycastTarget(false);
    // Rasterised at its size in pixels, so it is sharp at the canvas scale. The panel keeps the
    // texture as its default besides showing it now; if loading fails, both are null.
    std::shared_ptr<Sprite> placeholder =
        SpriteLoader::FromSvg("ui/thumb_placeholder", {kPictureSize * ui.scale, kPictureSize * ui.scale});
    panel.defaultTexture = placeholder ? placeholder->texture() : nullptr;
    raw->setTexture(panel.defaultTexture);
    panel.rawImage = raw;

    RectTransform* finished = Place("Finished", root, {0.5f, 0.5f}, {0, kRibbonY - drop}, {800, 200});
    finished->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* ribbon = Place("FinishImage", finished, {0.5f, 0.5f}, {0, 0}, {800, 200});
    // Both languages are made up front and kept by the panel; `ui.chinese` just picks the one to
    // begin with.
    panel.finish_EN = Ribbon(ui, "Well done!");
    panel.finish_CN = Ribbon(ui, "完成啦！");
    auto* image = ribbon->gameObject()->AddComponent<Image>();
    image->setSprite(ui.chinese ? panel.finish_CN : panel.finish_EN);
    image->setRaycastTarget(false);
    panel.finishImage = image;
    finished->gameObject()->SetActive(false);

    // The title and the ribbon occupy overlapping bands, 595 to 705 and 500 to 700, and both start
    // hidden. Showing them together would put one over the other.
    RectTransform* title = Place("DialogTitle", root, {0.5f, 0.5f}, {0, kDialogTitleY - drop}, {960, 110});
    UiBuilder::AddLabel(title, ui.Say("Continue this picture?", "继续涂这张图吗？"), 66, kInk);
    title->gameObject()->SetActive(false);
    panel.dialogTitle_go = title->gameObject();
}

void BuildTopButtons(RectTransform* root, float inset, EndAndCountineCanvas& panel) {
    float y = -(inset + kTopButtonsDrop);
    RectTransform* bar = Place("TopButtons", root, {0.5f, 1}, {0, y}, {1080, kTopButtonSize});
    // Place made a centred bar 1080 wide. Stretched anchors turn the size delta into an addition
    // to the parent's width, so x goes back to 0. The buttons then follow the panel's real edges,
    // also where it is wider than 1080.
    bar->setAnchors({0, 1}, {1, 1});
    bar->setSizeDelta({0, kTopButtonSize});
    Button* back = UiBuilder::MakeIconButton("BackGamingButton", bar, "icon_back", {0, 0}, kTopButtonSize);
    auto* backRect = static_cast<RectTransform*>(back->transform());
    // Moves the button from the bar's middle to its left edge, at a fixed distance of 90; the
    // close button mirrors it on the right.
    backRect->setAnchors({0, 0.5f}, {0, 0.5f});
    backRect->setAnchoredPosition({kTopButtonsInset, 0});
    back->onClick.Add(&panel, &EndAndCountineCanvas::OnClickBackGamingBtn);
    Button* close = UiBuilder::MakeIconButton("CloseButton", bar, "icon_close", {0, 0}, kTopButtonSize);
    auto* closeRect = static_cast<RectTransform*>(close->transform());
    closeRect->setAnchors({1, 0.5f}, {1, 0.5f});
    closeRect->setAnchoredPosition({-kTopButtonsInset, 0});
    close->onClick.Add(&panel, &EndAndCountineCanvas::OnClickCloseButton);
}

GameObject* BuildButtonRow(const Ui& ui, RectTransform* root, float drop, EndAndCountineCanvas& panel) {
    RectTransform* row = Place("Buttons", root, {0.5f, 0.5f}, {0, kRowY - drop}, {0, kRowHeight});
    row->setAnchors({0, 0.5f}, {1, 0.5f});
    row->setSizeDelta({0, kRowHeight});
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Buttons keep their own size and share out the spare width: on a 1080 wide panel four of 150
    // leave 480, so each gets a cell of 270 and the centres lie at -405, -135, 135 and 405. With
    // one switched off, the others spread over the same width.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(true);
    layout->setChildForceExpandHeight(false);
    layout->setChildAlignment(TextAnchor::MiddleCenter);
    panel.btnsLayoutGroup = row;

    auto button = [&](const char* name, const char* icon, const char* english, const char* chinese,
                      const char* disc) {
        return UiBuilder::MakeIconButton(name, row, icon, {}, kRowButtonSize, ui.Say(english, chinese),
                                         UiBuilder::Hex(disc));
    };
    Button* remove = button("DeleteButton", "icon_delete", "Delete", "删除", "#ffdcdc");
    remove->onClick.Add(&panel, &EndAndCountineCanvas::OnClickDelete);
    panel.delectBtn = remove;
    Button* restart = button("RestartButton", "icon_restart", "Restart", "重新开始", "#e8e0f5");
    restart->onClick.Add(&panel, &EndAndCountineCanvas::OnClickDuplicate);
    panel.reStartBtn = restart;
    Button* save = button("SaveButton", "icon_save", "Save", "保存", "#d6f1ec");
    save->onClick.Add(&panel, &EndAndCountineCanvas::OnClickSave);
    Button* share = button("ShareButton", "icon_share", "Share", "分享", "#ffe6d8");
    share->onClick.Add(&panel, &EndAndCountineCanvas::OnClickShareImage);

    // A child of the Save button, so it goes wherever the layout group puts that button. It starts
    // hidden and is returned for the end panel's tutorial.
    RectTransform* hint = Place("SaveHint", save->transform(), {0.5f, 0.5f}, {46, -70}, {96, 120});
    Art(hint, ui, "hand_pointer");
    hint->gameObject()->SetActive(false);
    return hint->gameObject();
}

GameObject* BuildMainButton(const Ui& ui, RectTransform* root, EndAndCountineCanvas& panel) {
    constexpr float kPillEnd = 58.0f;
    Image* face = UiBuilder::MakeArt("CountineButton", root, "button_primary", {0, kMainButtonY},
                                     {kMainButtonWidth, kMainButtonHeight}, kPillEnd);
    auto* main = face->gameObject()->AddComponent<Button>();
    main->setTargetGraphic(face);
    main->onClick.Add(&panel, &EndAndCountineCanvas::OnClickCountineBtn);
    panel.countineBtn = main;

    // Two faces fill the same button: the next-picture label with its icon, shown at first, and
    // the continue label, hidden. The panel holds both objects; with both active the texts would
    // overlap.
    RectTransform* next = UiBuilder::MakeFill("NextText", main->transform());
    UiBuilder::AddLabel(Place("Label", next, {0.5f, 0.5f}, {-36, 4}, {420, 100}),
                        ui.Say("Next picture", "下一张"), 56, Color::white());
    Art(Place("Icon", next, {1, 0.5f}, {-48, 4}, {76, 76}), ui, "icon_next", Color::white());
    panel.nextText_go = next->gameObject();
    RectTransform* continueText = UiBuilder::MakeFill("CountinText", main->transform());
    UiBuilder::AddLabel(continueText, ui.Say("Continue", "继续涂色"), 56, Color::white());
    panel.countinText_go = continueText->gameObject();
    continueText->gameObject()->SetActive(false);

    // Placed under the root at -790 - 98 = -888 and not under the button, so it does not move
    // along when the button does. The panel keeps it in nextAnim.
    RectTransform* hint = Place("NextAnim", root, {0.5f, 0.5f}, {170, kMainButtonY - kHintDrop}, {112, 140});
    Art(hint, ui, "hand_pointer");
    hint->gameObject()->SetActive(false);
    panel.nextAnim = hint->gameObject();
    return hint->gameObject();
}

// The notice: a strip hidden above the top edge that drops into view; its text keeps to
// the strip's lower 200 units so a notch can make the strip taller above it.
void BuildNotice(RectTransform* root, EndAndCountineCanvas& panel) {
    RectTransform* strip = Place("Notice", root, {0.5f, 1}, {0, 0}, {0, kNoticeHeight});
    strip->setAnchors({0, 1}, {1, 1});
    // With the pivot on its lower edge and the anchor on the panel's top, position 0 leaves the
    // strip wholly above the screen. Moving it down by kNoticeHeight brings exactly its full
    // height into view.
    strip->setPivot({0.5f, 0});
    strip->setSizeDelta({0, kNoticeHeight});
    auto* background = strip->gameObject()->AddComponent<Image>();
    background->setColor(kNotice);
    background->setRaycastTarget(false);
    panel.callbackImage = background;
    RectTransform* textRect = Place("Text", strip, {0.5f, 0}, {0, 0}, {0, kNoticeHeight});
    textRect->setAnchors({0, 0}, {1, 0});
    textRect->setSizeDelta({0, kNoticeHeight});
    panel.callbackText = UiBuilder::AddLabel(textRect, "", 52, Color::white());
}

// The video button on the picture card's lower right corner: the video badge on a teal
// disc, named underneath.
Button* BuildVideoButton(const Ui& ui, RectTransform* root, float drop) {
    constexpr float kSize = 150.0f;
    constexpr float kCornerInset = 30.0f;
    // The centre lies 30 units in from the card's lower right corner: (430 - 30, 150 - 430 + 30) =
    // (400, -250) without a notch. The disc's radius of 75 carries it 45 units past the card's
    // edges. Subtracting `drop` keeps it on the card when that moves.
    Vector2 corner{kCardSize / 2 - kCornerInset, kCardY - drop - kCardSize / 2 + kCornerInset};
    RectTransform* rt = Place("VideoButton", root, {0.5f, 0.5f}, corner, {kSize, kSize});
    Art(Place("Shadow", rt, {0.5f, 0.5f}, {0, -7}, {kSize, kSize}), ui, "color_swatch",
        Color{0.29f, 0.27f, 0.33f, 0.18f});
    Image* face = Art(UiBuilder::MakeFill("Face", rt), ui, "color_swatch", UiBuilder::Hex("#3fb5a8"));
    face->setRaycastTarget(true);
    Art(Place("Icon", rt, {0.5f, 0.5f}, {4, 0}, {84, 56}), ui, "menu_icon_video");
    UiBuilder::AddLabel(Place("Caption", rt, {0.5f, 0.5f}, {0, -(kSize / 2 + 36)}, {kSize + 120, 60}),
                        ui.Say("Video", "视频"), 38, kInk);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->setTargetGraphic(face);
    return button;
}

// While a video is made: a canvas over the panel dimming it, with the frames being
// recorded, a line of text and a progress bar; it takes every touch and the back key, so
// nothing can leave the picture half revealed.
void BuildVideoOverlay(const Ui& ui, int sortingOrder, RevealVideo& video) {
    constexpr Vector2 kPreviewSize{540.0f, 960.0f};
    constexpr float kPreviewY = 120.0f;
    constexpr float kBarWidth = 540.0f;
    constexpr float kBarHeight = 26.0f;
    Canvas* canvas = UiBuilder::MakeCanvas("VideoOverlay", sortingOrder);
    // The overlay is a canvas of its own, so it needs the panel's tablet setting for the two to
    // share a scale.
    if (Utils::IsPad()) {
        canvas->GetComponent<CanvasScaler>()->setMatchWidthOrHeight(kMatchHeight);
    }
    RectTransform* layer = Rt(canvas->gameObject());
    auto* group = layer->gameObject()->AddComponent<CanvasGroup>();
    // Starts transparent and lets touches through, so the panel under it stays usable until the
    // group, handed to RevealVideo below, is changed.
    group->setAlpha(0.0f);
    group->setBlocksRaycasts(false);
    auto* dim = layer->gameObject()->AddComponent<Image>();
    dim->setColor(Color{0.16f, 0.14f, 0.2f, 0.82f});
    video.overlay = group;
    // No handler is added, so the back key is taken here without doing anything.
    layer->gameObject()->AddComponent<BackKeyAction>();

    RectTransform* frame =
        Place("Frame", layer, {0.5f, 0.5f}, {0, kPreviewY}, kPreviewSize + Vector2{36, 36});
    UiBuilder::AddRoundedRect(frame, 30, Color::white());
    RectTransform* picture = Place("Preview", frame, {0.5f, 0.5f}, {0, 0}, kPreviewSize);
    auto* preview = picture->gameObject()->AddComponent<RawImage>();
    preview->setRaycastTarget(false);
    video.preview = preview;

    // Counted down from the preview's lower edge: 120 - 480 - 90 = -450 for the text, and the bar
    // 80 lower at -530.
    float textY = kPreviewY - kPreviewSize.y / 2 - 90;
    UiBuilder::AddLabel(Place("Text", layer, {0.5f, 0.5f}, {0, textY}, {900, 80}),
                        ui.Say("Making your video…", "正在制作视频…"), 50, Color::white());
    RectTransform* bar = Place("Progress", layer, {0.5f, 0.5f}, {0, textY - 80}, {kBarWidth, kBarHeight});
    UiBuilder::AddRoundedRect(bar, kBarHeight / 2, Color{1.0f, 1.0f, 1.0f, 0.25f});
    RectTransform* fill = UiBuilder::MakeInset("Fill", bar, 0, 0, 0, 0);
    // A right anchor of 0 gives the fill no width at the start; set to 0.5 it would cover half the
    // bar, whatever the bar's width.
    fill->setAnchorMax({0.0f, 1.0f});
    auto* fillImage = fill->gameObject()->AddComponent<Image>();
    fillImage->setColor(UiBuilder::Hex("#3fb5a8"));
    video.progressFill = fill;
}

// The recorder of the main camera, with the sound it plays while recording.
void BuildVideoRecorder() {
    GameObject* go = GameObject::Create("VideoCapture");
    // Off while the audio source and the recorder are added, so the recorder wakes with the source
    // already beside it.
    go->SetActive(false);
    go->AddComponent<AudioSource>(AudioClip::Load(AudioController::kSetColorClipName));
    go->AddComponent<VideoCaptureManagerNatCoder>();
    go->SetActive(true);
}

} // namespace

CompletionPanelBuilder::Built CompletionPanelBuilder::Build(const Settings& settings) {
    Canvas* canvas = UiBuilder::MakeCanvas("EndAndCountineCanvas", settings.sortingOrder);
    if (Utils::IsPad()) {
        // A tablet is wider than the reference phone: laid out on the full reference height,
        // the panel keeps its main button on screen, where it stays on tablets.
        canvas->GetComponent<CanvasScaler>()->setMatchWidthOrHeight(kMatchHeight);
    }
    // Read after the tablet setting, which changes the scale; the art sizes and the inset below
    // are worked out from it.
    Ui ui(canvas->scaleFactor());
    GameObject* go = canvas->gameObject();
    // References first, then Awake.
    go->SetActive(false);
    float inset = static_cast<float>(Screen::safeAreaTop()) / ui.scale;
    RectTransform* root = Rt(go);

    auto* group = go->AddComponent<CanvasGroup>();
    group->setAlpha(0.0f);
    group->setBlocksRaycasts(false);
    auto* panel = go->AddComponent<EndAndCountineCanvas>();
    panel->mainRect = root;
    panel->shareCanvas = group;
    panel->gamingCanvas = settings.gamingCanvas;
    panel->menuUICanvas = settings.menuUICanvas;
    panel->menu = &SceneLinks::Shared();

    BuildBackdrop(ui, root);
    // Below a notch the picture and its buttons move down by half the inset: the top
    // buttons clear the ribbon, and the main button below keeps its room.
    float drop = inset * 0.5f;
    BuildPicture(ui, root, drop, *panel);
    BuildTopButtons(root, inset, *panel);
    Built built;
    built.panel = panel;
    // The hints returned by this call and the next feed the tutorial below, so both helpers have
    // to run before BuildEndPanel.
    built.saveAnim = BuildButtonRow(ui, root, drop, *panel);
    built.nextAnim = BuildMainButton(ui, root, *panel);
    auto* video = go->AddComponent<RevealVideo>();
    video->answerObject = go->name();
    Button* videoButton = BuildVideoButton(ui, root, drop);
    videoButton->onClick.Add(video, &RevealVideo::OnClickVideo);
    panel->videoBtn = videoButton;
    TutorialBuilder::BuildEndPanel(go, built.saveAnim, built.nextAnim);
    BuildNotice(root, *panel);
    // One above the panel's order, so the overlay lies over the panel it locks.
    BuildVideoOverlay(ui, settings.sortingOrder + 1, *video);
    BuildVideoRecorder();
    go->SetActive(true);
    return built;
}

CaptureCamera* CompletionPanelBuilder::BuildCaptureCamera(Transform* pictureRoot) {
    GameObject* go = GameObject::Create("CaptureCamera", pictureRoot);
    go->SetActive(false);
    go->transform()->setLocalPosition({0.0f, 0.0f, PictureRootBuilder::kCameraDepth});
    auto* camera = go->AddComponent<Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(CaptureCamera::kViewPerRootScale);
    camera->setBackgroundColor(Color::white());
    // Draws the layer of the picture's pieces and layer 0, leaving out the others.
    camera->setCullingMask((1u << SvgImport::kPieceLayer) | 1u);
    camera->setDepth(-1.0f);
    auto* capture = go->AddComponent<CaptureCamera>();
    // Set while the object is inactive, so the texture is there when the component wakes.
    capture->targetRenderTextureSmall =
        std::make_shared<RenderTexture>(kProgressImageSize, kProgressImageSize, kProgressSupersampling);
    go->SetActive(true);
    return capture;
}
