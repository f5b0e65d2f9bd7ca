/*
 * Runs the colouring screen from opening a picture to leaving it. StartColor imports the pieces,
 * hands the palette to the page list and tag bar and restores the saved colours; clickCheck then
 * paints the tapped piece with the colour OnToggleChange selected. Selection, current paint and
 * piece array are shared by painting, highlighting and saving. Saved colours are matched to pieces
 * by position, so a picture's pieces must come in the same order at every opening. Leaving through
 * BackToMenu may wait for an interstitial; BackMenuPanel then saves before closing the picture.
 */
#include "coloring/GamingUI.h"

#include "ads/AdsReflection.h"
#include "analytics/TGAEvent.h"
#include "coloring/CGameMain.h"
#include "coloring/ColorProgress.h"
#include "coloring/ColorSelectPageView.h"
#include "coloring/ColorSelectTagButtonView.h"
#include "coloring/ColorTagFile.h"
#include "coloring/ColoringHandOver.h"
#include "coloring/PieceNumbers.h"
#include "coloring/TapTolerance.h"
#include "data/GameRoot.h"
#include "data/InterfaceLanguage.h"
#include "data/MenuPanels.h"
#include "data/StoredKeys.h"
#include "picture/ColoringPiece.h"
#include "picture/PictureMaterials.h"
#include "picture/SvgImport.h"
#include "picture/SvgPivot.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/files/Resources.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PlayerPrefsX.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "settings/EncourageUI.h"
#include "startup/GameState.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuideManager.h"
#include "tutorial/TutorialGroup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {

// Radius, in world units, of the sphere cast for a tap, so that a tap slightly beside a piece can
// still hit it.
constexpr float kTapRadius = 0.1f;
constexpr float kTapDistance = 500.0f;
// World units below which two hit points count as equally near to the finger.
constexpr float kSameDistance = 1e-4f;
// Only the bit of the piece layer is set, so colliders on other layers cannot take a tap.
constexpr int kPieceLayerMask = 1 << SvgImport::kPieceLayer;
// World units below which two pieces count as lying at the same depth.
constexpr float kSameDepth = 1e-4f;
// Picture root height while a banner is shown (the colouring height plus one unit).
constexpr float kBannerPicturePos = 1.6f;
constexpr int kGuideBackgroundStep = 4;
// Up to this stored step index the step tutorial can still start; a higher one counts as done and
// allows the banner.
constexpr int kGuideIndexDone = 998;

// Page 0 before a picture opens: the engine's named colours.
const std::vector<Color> kPlaceholderPage = {
    Color::black(),    Color{0, 0, 1, 1}, Color{0, 1, 1, 1}, Color::gray(),
    Color{0, 1, 0, 1}, Color::gray(),     Color::red(),      Color{1, 0.92156863f, 0.015686275f, 1},
};
// The picture's palette as its page shows it: only the colours some piece is to be filled
// with. The background's pieces have no target colour; their empty entry gets no button.
std::vector<Color> ColorsToFill(const std::vector<Color>& palette,
                                const std::vector<Ref<ColoringPiece>>& pieces) {
    std::vector<Color> colors;
    // The palette's order is kept, and a colour listed twice stays twice. The comparison is exact,
    // unlike the approximate one used for highlighting.
    for (const Color& color : palette) {
        bool wanted = std::any_of(pieces.begin(), pieces.end(), [&](const Ref<ColoringPiece>& piece) {
            return piece && !piece->isBg && piece->defaultColor.color == color;
        });
        if (wanted) {
            colors.push_back(color);
        }
    }
    return colors;
}

// Sibling indices from the scene root down: the order in which the renderer walks objects.
std::vector<int> HierarchyPath(const Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parent()) {
        path.push_back(t->GetSiblingIndex());
    }
    // The walk goes from the object up to the root, so the path is turned round for comparison
    // from the root down. A null transform gives an empty path.
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether the renderer draws a over b: the picture is drawn back to front by depth from
// the camera, then in hierarchy order.
bool DrawnOver(const Camera& camera, const Transform& a, const Transform& b) {
    float depthA = camera.WorldToScreenPoint(a.position()).z;
    float depthB = camera.WorldToScreenPoint(b.position()).z;
    // The z of a screen point is the distance from the camera, so the smaller one is in front.
    if (std::abs(depthA - depthB) > kSameDepth) {
        return depthA < depthB;
    }
    // Vectors compare element by element: path {0, 2} comes after {0, 1, 5}, so its object is
    // drawn later and lies on top. A parent's path is the start of its child's and sorts first, so
    // the child covers the parent.
    return HierarchyPath(&b) < HierarchyPath(&a);
}

constexpr Color kDefaultTagColor{255.0f / 255, 245.0f / 255, 221.0f / 255, 1.0f};

// Gives null for a missing component or one without a RectTransform. The helpers below accept
// null, so callers need not check which views the scene has.
RectTransform* RectOf(const Component* component) {
    return component ? dynamic_cast<RectTransform*>(component->transform()) : nullptr;
}

void SetAnchoredY(RectTransform* rect, float y) {
    if (rect) {
        rect->setAnchoredPosition({rect->anchoredPosition().x, y});
    }
}

void AddAnchoredY(RectTransform* rect, float dy) {
    if (rect) {
        SetAnchoredY(rect, rect->anchoredPosition().y + dy);
    }
}

void SetBottomEdge(RectTransform* rect, float bottom) {
    if (rect) {
        rect->setOffsetMin({rect->offsetMin().x, bottom});
    }
}

void SetHeight(RectTransform* rect, float height) {
    if (rect) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    }
}

} // namespace

void GamingUI::Awake() {
    Application::setTargetFrameRate(60);
    // Lets casts hit triangles from behind as well, so a tap does not depend on which way a
    // piece's mesh faces.
    Physics::queriesHitBackfaces = true;
    // A text already set on the component wins over the resource.
    if (colorTags.empty()) {
        if (auto text = Resources::LoadText(kColorTagsResource)) {
            colorTags = *text;
        } else {
            Debug::LogWarning(std::string("GamingUI: the palette tag file \"") + kColorTagsResource +
                              "\" is missing; only the picture's own colours are offered");
        }
    }
    ApplyColorTags(colorTags);
}

// Fills three parallel lists of names, tag colours and page colours, where position 0 is the
// picture's own palette and the file's first entry is position 1. BuildDefaultPage assigns the
// lists anew, so a second call replaces the palettes instead of adding to them.
void GamingUI::ApplyColorTags(const std::string& text) {
    colorTags = text;
    BuildDefaultPage();
    bool chinese = InterfaceLanguage::Current() == Lang::zh;
    for (ColorTagFile::Entry& entry : ColorTagFile::Parse(text)) {
        colorTagNames.push_back(chinese ? entry.chineseName : entry.englishName);
        colorNameColors.push_back(entry.tagColor);
        // The colours are moved out of the parsed entry, so this has to stay the last use of it.
        colorTagColors.push_back(std::move(entry.pageColors));
    }
}

void GamingUI::BuildDefaultPage() {
    colorTagNames = {InterfaceLanguage::Current() == Lang::zh ? "默认" : "Default"};
    colorNameColors = {kDefaultTagColor};
    colorTagColors = {kPlaceholderPage};
}

void GamingUI::Start() {
    bannerWidth = kBannerWidth;
    // The raised positions are taken from the resting layout, so they must be recorded before a
    // banner impression can move anything.
    RecordBannerLayout();
    SubscribeBannerImpression(true);
}

void GamingUI::OnDestroy() {
    SubscribeBannerImpression(false);
}

void GamingUI::SubscribeBannerImpression(bool subscribe) {
    Action<>* impression = AdsReflection::BridgeEvent("onBannerImpression");
    if (!impression) {
        return;
    }
    if (subscribe) {
        impression->Add(this, &GamingUI::OnShowBanner);
    } else {
        impression->Remove(this, &GamingUI::OnShowBanner);
    }
}

// Stores where each part goes while a banner is shown: a view resting at y 100 with a banner of
// 150 is stored as 250. The background height is the exception: it is stored without the banner,
// and OnShowBanner adds it.
void GamingUI::RecordBannerLayout() {
    auto b = static_cast<float>(bannerWidth);
    if (RectTransform* r = RectOf(colorSelectPageView.get())) {
        raised_.pageViewY = r->anchoredPosition().y + b;
    }
    if (RectTransform* r = RectOf(colorSelectTagButtonView.get())) {
        raised_.tagBarY = r->anchoredPosition().y + b;
    }
    if (RectTransform* r = RectOf(blingToggle.get())) {
        raised_.blingToggleY = r->anchoredPosition().y + b;
    }
    if (paintArea) {
        raised_.paintAreaBottom = paintArea->offsetMin().y + b;
    }
    if (bgImage) {
        raised_.bgImageHeight = bgImage->rect().height;
    }
}

void GamingUI::OnApplicationPause(bool paused) {
    // A paused app can be ended by the system without a further call, so progress is saved here as
    // well as on quitting.
    if (paused && playing) {
        SaveProg();
    }
}

void GamingUI::OnApplicationQuit() {
    if (playing) {
        SaveProg();
    }
}

// StartColor does not store these values. They have to be set for each picture, or
// OnFinishedButton would hand the previous picture's data to the completion panel.
void GamingUI::InitCurrentPicInfo(const std::string& _svg, int _id, const std::string& _picType) {
    svg = _svg;
    svgId = _id;
    picType = _picType;
}

void GamingUI::LateUpdate() {
    FitHighlightStripes();
}

// Keeps the highlight stripes at an even width on the screen while the picture is zoomed, by
// rescaling the texture to the picture's current size in pixels.
void GamingUI::FitHighlightStripes() {
    CGameMain* view = CGameMain::Instance();
    SvgPivot* root = SvgPivot::Instance();
    Camera* camera = view ? view->myCamera.get() : nullptr;
    const Canvas* canvas = paintArea ? paintArea->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    if (!highLightMat || !root || !camera || !canvas) {
        return;
    }
    Transform* t = root->transform();
    Vector3 origin = camera->WorldToScreenPoint(t->position());
    Vector3 unit = camera->WorldToScreenPoint(t->TransformPoint({1.0f, 0.0f, 0.0f}));
    // Length on the screen of one local unit along x, whatever the rotation: from (540, 960) to
    // (543, 964) it is 5 pixels.
    float pixelsPerUnit = std::hypot(unit.x - origin.x, unit.y - origin.y);
    if (pixelsPerUnit <= 0.0f) {
        return;
    }
    Vector2 scale =
        PictureMaterials::HighlightTextureScale(pixelsPerUnit, kStripeSpacing * canvas->scaleFactor());
    // A change below a percent is not worth a redraw.
    Vector2 now = highLightMat->mainTextureScale();
    if (std::fabs(scale.x - now.x) > 0.01f * now.x) {
        highLightMat->setMainTextureScale(scale);
    }
}

// Moves the camera's target and the picture root to the same point, so the two stay together.
void GamingUI::MovePictureTo(Vector3 pos) {
    if (CGameMain* camera = CGameMain::Instance()) {
        camera->MoveTargetNow(pos);
    }
    if (SvgPivot* root = SvgPivot::Instance()) {
        root->transform()->setPosition(pos);
    }
}

void GamingUI::StartColor(const std::string& _levelName, const std::string& _svg) {
    startTime = LocalClock::Now();
    TGAEvent::TrackSetUserAddProperty("open_template", 1);
    GameState::currentGameState = currentState::editor;

    // The import and the placing of the numbers run with the root at the origin and at scale 1,
    // free of the last picture's zoom and position. The move to the colouring height follows once
    // both are done.
    MovePictureTo(Vector3::zero());
    if (SvgPivot* root = SvgPivot::Instance()) {
        root->transform()->setLocalScale(Vector3::one());
    }
    // Drops the last picture's selection, so its colour cannot be painted into the new one.
    toggleOnPos = PaletteSlot::none();
    curPaintColor = kNoPaint;
    if (blingToggle) {
        blingToggle->setIsOn(true);
    }
    // LoadProg below returns at once unless this is set, and it finds the record by levelName.
    playing = true;
    levelName = _levelName;

    std::vector<Color> palette;
    if (svgImport) {
        // ColorsToFill takes the piece array by reference and reads it after StartSvg has
        // returned, so it sees the new picture's pieces.
        palette = ColorsToFill(svgImport->StartSvg(_svg, coloringPieceArr), coloringPieceArr);
    } else {
        Debug::LogError("GamingUI: no importer in the scene; the picture cannot be opened");
    }
    if (colorSelectPageView) {
        colorSelectPageView->StartScroll(palette);
    } else if (!colorTagColors.empty()) {
        // Without a page list the palette is stored directly, because RecountProgress reads the
        // picture's colours from position 0.
        colorTagColors[0] = palette;
    }
    if (colorSelectTagButtonView) {
        colorSelectTagButtonView->StartScroll();
    }
    if (PieceNumbers* numbers = PieceNumbers::Instance()) {
        numbers->Place(coloringPieceArr, palette);
    }
    MovePictureTo({0.0f, svgPos, 0.0f});

    if (ShouldShowBanner()) {
        AdsReflection::ShowBanner();
    }
    // Rebuilds the tag bar. It must come after the pages are rebuilt, since the bar takes its
    // number of buttons from them.
    ColorSelectTagButtonView::onRewardFinishedRef.Invoke();
    LoadProg();
    StartTutorialOnOpen();
    // Counted after the banner and tutorial checks, so they see the openings before this one. The
    // first opening reads 0, which allows the step tutorial and gives no banner by itself; the
    // second reads 1, which does the opposite.
    PlayerPrefs::IncrementInt(StoredKeys::NewVersionGuide);
}

// Any one of three signs is enough: the step tutorial is done, a picture was opened before, or a
// picture was left through BackToMenu. A missing step index reads as -1 and does not count as
// done.
bool GamingUI::ShouldShowBanner() const {
    return PlayerPrefs::GetInt(StoredKeys::GuideIndex, -1) > kGuideIndexDone ||
           PlayerPrefs::GetInt(StoredKeys::NewVersionGuide, 0) > 0 ||
           PlayerPrefs::HasKey(StoredKeys::GuideSystemState);
}

void GamingUI::StartTutorialOnOpen() {
    if (PlayerPrefs::HasKey(StoredKeys::GuideSystemState)) {
        return;
    }
    // This group gets the timeline tutorial and returns even when there is no GuideManager, so the
    // step tutorial cannot start for it.
    if (TutorialGroup::Current() == "A") {
        if (GuideManager* timeline = GuideManager::Instance()) {
            timeline->InitGudie();
        }
        return;
    }
    int guideIndex = PlayerPrefs::GetInt(StoredKeys::GuideIndex, 0);
    if (TutorialGroup::HasStepTutorial() && guideIndex <= kGuideIndexDone &&
        PlayerPrefs::GetInt(StoredKeys::NewVersionGuide, 0) <= 0) {
        if (GuideController* steps = GuideController::Instance()) {
            steps->StartGuideStep(guideIndex, false);
        }
    }
}

// Paints the piece under a tap in three stages: pick the nearest hit, let TapTolerance choose
// again if a colour is selected, then set the colour and recount the progress.
void GamingUI::clickCheck(Vector3 pos) {
    if (!playing) {
        return;
    }
    Camera* camera = Camera::main();
    if (!camera) {
        return;
    }
    std::vector<RaycastHit> hits =
        Physics::SphereCastAll(camera->ScreenPointToRay(pos), kTapRadius, kTapDistance, kPieceLayerMask);
    Vector3 tap = camera->ScreenToWorldPoint(pos);
    const RaycastHit* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const RaycastHit& hit : hits) {
        // Depth is left out: only the distance across the picture decides, and stacking is settled
        // by DrawnOver.
        float distance = std::hypot(hit.point.x - tap.x, hit.point.y - tap.y);
        // Pieces stacked under the finger touch at the same point up to rounding; of those,
        // the one the player sees (drawn on top) is filled.
        bool nearer = distance < nearestDistance - kSameDistance;
        // With the nearest at 0.05, a hit at 0.05005 is a tie and one at 0.0502 is farther. The
        // first hit beats the infinite start distance, so nearest is set before a tie can use it.
        bool asNear = !nearer && distance <= nearestDistance + kSameDistance;
        if (nearer ||
            (asNear && hit.transform() && DrawnOver(*camera, *hit.transform(), *nearest->transform()))) {
            // On a tie the smaller distance is kept, so a row of ties cannot let the limit creep
            // outwards.
            nearestDistance = std::min(distance, nearestDistance);
            nearest = &hit;
        }
    }
    ColoringPiece* piece =
        nearest && nearest->collider ? nearest->collider->GetComponent<ColoringPiece>() : nullptr;
    // This also runs when the cast found no piece, so the retargeting can still supply one.
    if (std::optional<Color> selected = SelectedColor()) {
        piece = TapTolerance::Retarget(*camera, pos, piece, *selected);
    }
    if (!piece) {
        return;
    }
    curPaintColor.withBling = blingToggle && blingToggle->isOn();
    // Without a selected colour the tap paints defaultColor instead. The bling flag plays no part
    // in this test.
    bool hasPaint = !curPaintColor.color.ApproximatelyEquals(kNoPaint.color);
    piece->SetColor(hasPaint ? curPaintColor : defaultColor, false);
    if (piece->defaultColor.color.ApproximatelyEquals(curPaintColor.color)) {
        piece->SetHighLight(true);
    }
    // The new colour has to be on the piece by now, since the recount reads the piece array.
    RecountProgress();
}

void GamingUI::RecountProgress() {
    if (ColorProgress* progress = ColorProgress::Instance()) {
        progress->Recount(coloringPieceArr,
                          colorTagColors.empty() ? std::vector<Color>{} : colorTagColors[0]);
    }
}

// Switching from one button to another sends an on and an off in either order. If the off of the
// old button comes second, toggleOnPos already holds the new slot, the slots differ and the new
// selection stays.
void GamingUI::OnToggleChange(Color color, PaletteSlot _toggleOnPos, bool isOn) {
    if (isOn) {
        toggleOnPos = _toggleOnPos;
        curPaintColor.color = color;
        HighlightPiecesOf(color);
        return;
    }
    if (toggleOnPos == _toggleOnPos) {
        toggleOnPos = PaletteSlot::none();
        curPaintColor = kNoPaint;
        HighlightPiecesOf(std::nullopt);
    }
}

void GamingUI::OnToggleSetDefault() {
    toggleOnPos = PaletteSlot::none();
    // Only the colour is reset; clickCheck reads the bling flag from its toggle at each tap.
    curPaintColor.color = kNoPaint.color;
    HighlightPiecesOf(std::nullopt);
}

// Highlights the pieces whose target is the given colour and clears the others; with no colour it
// clears them all.
void GamingUI::HighlightPiecesOf(std::optional<Color> selected) {
    for (const Ref<ColoringPiece>& piece : coloringPieceArr) {
        if (piece) {
            piece->SetHighLight(selected && piece->defaultColor.color.ApproximatelyEquals(*selected));
        }
    }
}

std::optional<Color> GamingUI::SelectedColor() const {
    // The slot decides, not the colour, so a selected colour that equals the empty paint still
    // counts as selected.
    if (toggleOnPos == PaletteSlot::none()) {
        return std::nullopt;
    }
    return curPaintColor.color;
}

void GamingUI::OnFinishedButton() {
    // During the first opened picture the first press only starts the background step. The flag is
    // stored before that, so the next press finishes the picture.
    if (PlayerPrefs::GetString(StoredKeys::GuideSetBG) != "true" && TutorialGroup::HasStepTutorial() &&
        !PlayerPrefs::HasKey(StoredKeys::GuideSystemState) &&
        PlayerPrefs::GetInt(StoredKeys::NewVersionGuide, 0) < 2) {
        PlayerPrefs::SetString(StoredKeys::GuideSetBG, "true");
        if (GuideController* steps = GuideController::Instance()) {
            steps->StartGuideStep(kGuideBackgroundStep, false);
        }
        return;
    }
    OnHideBanner();
    // This check comes before the save event and the completion panel, so neither runs for a
    // picture without pieces.
    if (coloringPieceArr.empty()) {
        LeaveUnimportedPicture();
        return;
    }
    // The record is written before the event and the menu, so whatever they read of it is current.
    SaveProg();
    SuccessSaveDataEvent.Invoke();
    if (menuPanels) {
        menuPanels->EnterMenu(levelName);
    }
    if (EncourageUI* encourage = EncourageUI::Instance()) {
        encourage->InitEncouragePanel();
    }
    if (handOver) {
        handOver->OpenCompletion(levelName, svg, svgId, picType);
    } else {
        Debug::LogWarning("GamingUI: no completion panel in this scene for " + levelName);
    }
}

// A picture that could not be imported has nothing to finish: no record is made of it,
// and the player is told why the menu came back.
void GamingUI::LeaveUnimportedPicture() {
    Debug::LogWarning("GamingUI: " + levelName + " has no pieces open; finishing it saves nothing");
    BackMenuPanel();
    if (menuPanels) {
        menuPanels->ShowNotice(InterfaceLanguage::Current() == Lang::zh
                                   ? "这张图片无法打开，没有保存任何内容"
                                   : "This picture could not be opened, so nothing was saved");
    }
}

std::string GamingUI::InterstitialPosition() const {
    return inter_type == "back_menu" ? "back_menu" : "finish";
}

// Leaves at once when no interstitial is ready. Otherwise the picture stays open under the ad, and
// the close callback calls BackMenuPanel.
void GamingUI::BackToMenu(const std::string& _type) {
    if (menuPanels) {
        menuPanels->LoadingUIState(true);
    }
    TGAEvent::TrackSetUserAddProperty("complete_template", 1);
    inter_type = _type;
    OnHideBanner();

    // Registered before ShowInter, so the close of the ad cannot be missed.
    AdsReflection::AddInterstitialCloseAction(Delegate<>(this, &GamingUI::OnInterstitialCompleteCallback));
    if (!AdsReflection::IsAvailableInterstitial()) {
        BackMenuPanel();
    } else {
        Debug::Log("插屏广告开始播放");
        GameState::currentGameState = currentState::interstitial;
        TGAEvent::BaseTrackProductNameEvent("interstitial_request", "position", InterstitialPosition());
        AdsReflection::ShowInter();
        if (menuPanels) {
            menuPanels->LoadingUIState(false);
        }
    }
    ReportLeavingPicture();
}

void GamingUI::ReportLeavingPicture() {
    GameRoot* root = GameRoot::Instance();
    int ownPictures = root ? static_cast<int>(root->playerSaveData.size()) : 0;
    TGAEvent::TrackSetUserAddProperty("finish_pic_count", ownPictures);
    GuideManager* timeline = GuideManager::Instance();
    // Once this key exists, whatever its value, StartTutorialOnOpen starts nothing and
    // ShouldShowBanner is true.
    PlayerPrefs::SetString(StoredKeys::GuideSystemState,
                           timeline ? timeline->LeavePicture() : GuideManager::NameOf(GudieState::none));
    if (GuideController* steps = GuideController::Instance()) {
        steps->HideSteps();
    }
    PlayerPrefs::Save();
}

void GamingUI::OnInterstitialCompleteCallback() {
    Debug::Log("插屏广告关闭 -- ");
    TGAEvent::BaseTrackProductNameEvent("interstitial_show", "position", InterstitialPosition());
    TGAEvent::TrackSetUserAddProperty("interstitial_frequency", 1);
    // Removes itself because BackToMenu adds it each time; left in place, it would run twice at
    // the next ad.
    AdsReflection::RemoveInterstitialCloseAction(Delegate<>(this, &GamingUI::OnInterstitialCompleteCallback));
    BackMenuPanel();
}

void GamingUI::BackMenuPanel() {
    if (menuPanels) {
        menuPanels->LoadingUIState(false);
    }
    // Must come before CloseSvg and before playing is cleared: saving reads the open pieces and
    // does nothing when playing is false.
    SaveProg();
    if (svgImport) {
        svgImport->CloseSvg();
    }
    playing = false;
    if (menuPanels) {
        menuPanels->EnterMenu(levelName);
    }
}

// Sets recorded positions instead of adding to the current ones, so a repeated impression changes
// nothing: a view resting at 100 with a banner of 150 goes to 250 and stays there.
void GamingUI::OnShowBanner() {
    isShowAd = true;
    SetAnchoredY(RectOf(colorSelectPageView.get()), raised_.pageViewY);
    SetAnchoredY(RectOf(colorSelectTagButtonView.get()), raised_.tagBarY);
    SetAnchoredY(RectOf(blingToggle.get()), raised_.blingToggleY);
    SetBottomEdge(paintArea.get(), raised_.paintAreaBottom);
    SetHeight(bgImage.get(), raised_.bgImageHeight + static_cast<float>(bannerWidth));
    MovePictureTo({0.0f, kBannerPicturePos, 0.0f});
}

void GamingUI::OnHideBanner() {
    AdsReflection::HideBanner();
    Debug::Log("banner hide -- -- ");
    // The steps below subtract from the current layout, so they may run only once per raise; a
    // second call would push the views below their resting place.
    if (!isShowAd) {
        return;
    }
    auto b = static_cast<float>(bannerWidth);
    AddAnchoredY(RectOf(colorSelectPageView.get()), -b);
    AddAnchoredY(RectOf(colorSelectTagButtonView.get()), -b);
    AddAnchoredY(RectOf(blingToggle.get()), -b);
    if (paintArea) {
        SetBottomEdge(paintArea.get(), paintArea->offsetMin().y - b);
    }
    if (bgImage) {
        SetHeight(bgImage.get(), bgImage->rect().height - b);
    }
    isShowAd = false;
    MovePictureTo({0.0f, svgPos, 0.0f});
}

void GamingUI::CallCompleteEvent() {
    endTime = LocalClock::Now();
    // Seconds since StartColor set the start time, with fractions.
    float seconds = std::chrono::duration<float>(endTime - startTime).count();
    TGAEvent::TrackAttributeGroupCommonOtherEvent("complete", seconds, false, "free", "",
                                                  PlayerPrefs::GetInt(StoredKeys::CurrentPicId, 0), 0.0f, 0,
                                                  "normal", "home");
}

void GamingUI::SaveProg() {
    if (!playing) {
        return;
    }
    if (coloringPieceArr.empty()) {
        // The picture could not be imported: an empty save would wipe the record's progress
        // and replace its progress image with a blank one.
        Debug::LogWarning("GamingUI: " + levelName + " has no pieces open; its saved progress is kept");
        return;
    }
    // Taken first, while the pieces are open, and skipped if the scene cannot capture.
    CaptureProgressImage();
    std::vector<Color> colors;
    std::vector<bool> blings;
    colors.reserve(coloringPieceArr.size());
    blings.reserve(coloringPieceArr.size());
    for (const Ref<ColoringPiece>& piece : coloringPieceArr) {
        // A missing piece still writes an entry, so the later colours keep their positions for
        // LoadProg.
        PieceColor state = piece ? piece->CurColor() : PieceColor{};
        colors.push_back(state.color);
        blings.push_back(state.withBling);
    }
    PlayerPrefsX::SetColorArray(StoredKeys::ColorArr(levelName), colors);
    PlayerPrefsX::SetBoolArray(StoredKeys::WithBlingArr(levelName), blings);
}

void GamingUI::CaptureProgressImage() {
    if (!handOver || !handOver->CanSaveProgImage()) {
        return;
    }
    // The stripes would show in the saved image, so they are cleared for the capture and put back
    // for the selected colour afterwards.
    HighlightPiecesOf(std::nullopt);
    handOver->SaveProgImage(levelName);
    HighlightPiecesOf(SelectedColor());
}

void GamingUI::LoadProg() {
    if (!playing) {
        return;
    }
    std::vector<Color> colors = PlayerPrefsX::GetColorArray(StoredKeys::ColorArr(levelName));
    std::vector<bool> blings = PlayerPrefsX::GetBoolArray(StoredKeys::WithBlingArr(levelName));
    // Stops at the shorter of the two lists: with 10 pieces and 8 saved colours, the last 2 pieces
    // stay as imported. With no saved colours, nothing is restored.
    for (size_t i = 0; i < coloringPieceArr.size() && i < colors.size(); ++i) {
        // Flags missing from a shorter bool array read as no bling.
        bool bling = i < blings.size() && blings[i];
        if (const Ref<ColoringPiece>& piece = coloringPieceArr[i]) {
            piece->Restore(PieceColor{colors[i], bling});
        }
    }
    // Runs even when nothing was restored, so the progress of the previous picture does not
    // remain.
    RecountProgress();
    if (menuPanels) {
        menuPanels->LoadingUIState(false);
    }
}
