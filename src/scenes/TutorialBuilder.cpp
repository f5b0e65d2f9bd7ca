/*
 * Puts the guide overlays on the colouring screen, the menu and the completion panel. On the
 * colouring screen two separate trees go under the same root: a timeline tutorial made of sections
 * and a step tutorial made of step items, all of them inactive at first. Shared helpers make the
 * bubbles, hands and dims. The builders then store the objects in GuideManager, GuideStepItem,
 * GuideController or GuideEndPanel, the components that work with them afterwards. The colouring
 * interface should be built before the step tutorial, which takes the palette's page snapper from
 * it.
 */
#include "scenes/TutorialBuilder.h"

#include "coloring/ColorSelectPageView.h"
#include "coloring/GamingUI.h"
#include "coloring/UIpassGesture.h"
#include "completion/EndAndCountineCanvas.h"
#include "effects/FingerDownAnim.h"
#include "effects/PZG_Base.h"
#include "effects/PZG__Component_Hide.h"
#include "effects/PZG__Component_Show.h"
#include "menus/GuideStep1.h"
#include "menus/SvgItem.h"
#include "platform/core/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ColoringScreenBuilder.h"
#include "scenes/SceneLinks.h"
#include "scenes/Ui.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiPlacement.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuideEndPanel.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideStepItem.h"

#include <array>

namespace {
using UI = UiBuilder;
// Calls go through a function pointer, so every argument has to be written out: default arguments
// do not apply. The line also relies on Place having a single overload.
constexpr auto Place = &UiPlacement::Place;

const Color kInk = UiBuilder::Hex(UiBuilder::kInk);
const Color kDim{0.16f, 0.14f, 0.2f, 0.62f};
// Lighter than kDim, for the sections in which the player works on the picture under the dim.
const Color kLightDim{0.16f, 0.14f, 0.2f, 0.35f};
// The ripple starts fully transparent and stays unseen until its first animation sets it to opaque
// white.
const Color kClearWhite{1, 1, 1, 0};

// How fast the hands flip between their two pictures.
constexpr float kHandBeat = 0.45f;

// A rect filling its parent.
RectTransform* Fill(const std::string& name, Transform* parent) {
    return UI::MakeInset(name, parent, 0, 0, 0, 0);
}

// A cream bubble with a coral shadow and the hint's text, not taking the raycast.
RectTransform* Bubble(Transform* parent, Vector2 anchor, Vector2 position, const std::string& text,
                      Vector2 size = {860, 170}) {
    RectTransform* bubble = Place("Bubble", parent, anchor, position, size);
    UI::AddArt(bubble, "guide_bubble", Color::white(), 60);
    // The margins leave a text area of 780 x 128 in the default bubble of 860 x 170. The larger
    // bottom margin lifts the text's centre by 3 units.
    Text* label = UI::AddLabel(UI::MakeInset("Text", bubble, 40, 24, 40, 18), text, 48, kInk);
    // AddLabel sets horizontal overflow, so wrapping has to be set after it or a long hint would
    // run out of the bubble.
    label->setHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    return bubble;
}

// A hand picture; with two frames it flips between them with a ripple under the finger.
GameObject* Hand(Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, const std::string& first,
                 const std::string& second = "", Vector2 ripplePosition = {}) {
    RectTransform* hand = Place("Hand", parent, anchor, position, size);
    Image* image = UI::AddArt(hand, first);
    // A hand with a single picture gets no FingerDownAnim. Code that fetches that component must
    // therefore know that the hand was made with two pictures.
    if (second.empty()) {
        return hand->gameObject();
    }
    auto* flip = hand->gameObject()->AddComponent<FingerDownAnim>();
    // Frame 0 is never shown: the hand alternates between frames 1 and 2.
    flip->pictures = {image->sprite(), image->sprite(), UI::LoadArt(second, hand)};
    flip->frequence = kHandBeat;
    // Zero stands for no ripple, so a ripple exactly at the hand's centre cannot be asked for. The
    // pinching hand uses this default.
    if (ripplePosition != Vector2{}) {
        RectTransform* ripple = Place("Ripple", hand, {0.5f, 0.5f}, ripplePosition, {110, 110});
        Image* ring = UI::AddArt(ripple, "guide_ripple", kClearWhite);
        ripple->SetAsFirstSibling();
        // The animation may be asked for after the ring has been destroyed. The closure keeps a
        // Ref and tests it, and returns an empty tween in that case.
        Ref<Image> keep = ring;
        flip->star_anim = [keep]() -> Tween {
            if (!keep) {
                return {};
            }
            // Each run leaves the ring transparent and enlarged, so colour and scale are put back
            // before the next one starts.
            keep->setColor(Color::white());
            keep->transform()->setLocalScale(Vector3::one() * 0.5f);
            // Growth from 0.5 to 1.3 and the fade run side by side. At 0.35 the ripple is shorter
            // than the hand's beat of 0.45, so it can finish before the next flip.
            return Sequence::Create()
                .Append(TransformTweens::Scale(keep->transform(), 1.3f, 0.35f))
                .Join(UiTweens::Fade(keep.get(), 0.0f, 0.35f));
        };
    }
    return hand->gameObject();
}

// A full dim that blocks touches.
GameObject* Blocker(const std::string& name, Transform* parent, float bottom) {
    // `bottom` is the height left uncovered at the lower edge. With the palette's height the
    // palette stays within reach, and with 0 the whole parent is blocked.
    RectTransform* rect = UI::MakeInset(name, parent, 0, bottom, 0, 0);
    UI::AddArt(rect, "", kDim, 0, true);
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

// ---- The step tutorial ------------------------------------------------------------------

struct StepParts {
    // The item is a component on the object of `root`. Both pointers only refer to it and own
    // nothing.
    GuideStepItem* item = nullptr;
    RectTransform* root = nullptr;
};

StepParts StepItem(const std::string& name, Transform* guide, GuideType type, RectTransform* canvas) {
    RectTransform* root = Fill(name, guide);
    // Switched off before the component is added, so the step item is never attached to an active
    // object.
    root->gameObject()->SetActive(false);
    auto* item = root->gameObject()->AddComponent<GuideStepItem>();
    item->screen = &SceneLinks::Shared();
    item->guideType = type;
    item->_canvasRect = canvas;
    return {item, root};
}

// The zoom and move steps: the picture between two dimming bands, the hint in the top
// band, the hand over the picture and the OK control in the bottom band.
void BandedStep(const StepParts& step, const Ui& ui, const std::string& hint, float inset) {
    // Both bands take the raycast and stop touches on the interface beneath them. The hand and the
    // bubble take none, so the space between the bands stays open for the gesture being taught.
    RectTransform* top = Place("TopBg", step.root, {0.5f, 1}, {0, 0}, {1080, 640});
    UI::AddArt(top, "", kDim, 0, true);
    RectTransform* bottom = Place("BottomBg", step.root, {0.5f, 0}, {0, 0}, {1080, 640});
    UI::AddArt(bottom, "", kDim, 0, true);
    step.item->_topBg = top;
    step.item->_bottomBg = bottom;
    // The notch is added to the distance from the top edge: with an inset of 60 the bubble is
    // placed 300 units down.
    Bubble(step.root, {0.5f, 1}, {0, -(inset + 240)}, hint);

    RectTransform* ok = Place("OKButton", step.root, {0.5f, 0}, {0, 300}, {440, 150});
    Image* face = UI::AddArt(ok, "button_primary", Color::white(), 56, true);
    // The bottom inset of 10 raises the centre of the label's rect by 5 units above the centre of
    // the button.
    UI::AddLabel(UI::MakeInset("Label", ok, 0, 10, 0, 0), ui.Say("OK", "好的"), 60, Color::white());
    auto* button = ok->gameObject()->AddComponent<Button>();
    button->setTargetGraphic(face);
    // The OK control ends the step through the same item that owns the bands, so each banded step
    // closes itself.
    button->onClick.Add(step.item, &GuideStepItem::EndCurrentGuide);
    step.item->OKButton = ok->gameObject();
}

// Creates the five steps under one controller. Each step gets its hand as `_animObject`, plus the
// bands, blocker or snapper that its type needs, and its root stays inactive.
void BuildStepTutorial(RectTransform* gamingUi, float inset, const Ui& ui) {
    RectTransform* guide = Fill("Guide", gamingUi);
    auto* controller = guide->gameObject()->AddComponent<GuideController>();
    controller->screen = &SceneLinks::Shared();
    float panel = ColoringScreenBuilder::kPanelHeight;

    StepParts zoom = StepItem("ZoomStep", guide, GuideType::zoom, gamingUi);
    BandedStep(zoom, ui, ui.Say("Pinch with two fingers to zoom in", "双指张开，放大图片"), inset);
    zoom.item->_animObject =
        Hand(zoom.root, {0.5f, 0.5f}, {40, -30}, {240, 262}, "hand_pinch_in", "hand_pinch_out");
    // The same picture the zoom hand begins with, kept so that the step has the closed pinch to go
    // back to.
    zoom.item->_animDefaultSprite = UI::LoadArt("hand_pinch_in", zoom.root);

    StepParts move = StepItem("MoveStep", guide, GuideType::move, gamingUi);
    BandedStep(move, ui, ui.Say("Drag with one finger to move the picture", "单指拖动，移动图片"), inset);
    move.item->_animObject = Hand(move.root, {0.5f, 0.5f}, {0, -40}, {170, 212}, "hand_pointer");

    StepParts pick = StepItem("DownBoardStep", guide, GuideType::downBoard, gamingUi);
    // The dim ends at the top of the palette, so colours can still be picked while the rest of the
    // screen is blocked.
    pick.item->topBGImage = Blocker("TopBg", pick.root, panel);
    // The hint is a child of the blocker and is therefore shown and hidden together with it.
    Bubble(pick.item->topBGImage->transform(), {0.5f, 0}, {0, 160},
           ui.Say("Pick a colour from the palette", "从色板里选一个颜色"));
    // The finger tip on the first colour of the first page.
    pick.item->_animObject =
        Hand(pick.root, {0.5f, 0}, {-410, 115}, {150, 188}, "hand_pointer", "hand_press", {-8, 73});

    StepParts pages = StepItem("MoveBoardStep", guide, GuideType::moveBoard, gamingUi);
    // This step has no blocker, since the palette must receive the swipe. The bubble is placed 140
    // units above the panel's top.
    Bubble(pages.root, {0.5f, 0}, {0, panel + 140},
           ui.Say("Swipe the palette for more colours", "滑动色板，还有更多颜色"));
    // The swipe's positions are the finger tip's, over the first row of colours.
    pages.item->_animObject = Hand(pages.root, {1, 0}, {-320, 300}, {150, 188}, "hand_pointer");
    // In the picture of 150 x 188 this pivot is the point 67.5 units from the left and 169.2 from
    // the bottom. Moving the hand now moves the finger tip to the given position.
    UiPlacement::Rt(pages.item->_animObject.get())->setPivot({0.45f, 0.9f});
    // Without a colouring interface or its page view `snapper8` is left unset, and the step is
    // built all the same.
    if (GamingUI* coloring = GamingUI::Instance(); coloring && coloring->colorSelectPageView) {
        pages.item->snapper8 = coloring->colorSelectPageView->pageSnapper;
    }

    StepParts background = StepItem("SetBgStep", guide, GuideType::setBg, gamingUi);
    // A bottom of 0 makes this dim cover the palette as well.
    background.item->topBGImage = Blocker("TopBg", background.root, 0);
    Bubble(background.item->topBGImage->transform(), {0.5f, 1}, {0, -(inset + 240)},
           ui.Say("The background can be coloured too", "背景也可以涂上颜色哦"));
    // Measured from the right edge, -1165 lies beyond the left edge of a canvas 1080 units wide,
    // so the hand starts outside the picture.
    background.item->_animObject = Hand(background.root, {1, 0.5f}, {-1165, 120}, {170, 212}, "hand_pointer");

    // The steps switch their hands' animation on when the demonstration begins.
    for (const StepParts& step : {zoom, pick}) {
        // Zoom and pick are the steps whose hands have two pictures. The other hands carry no
        // FingerDownAnim, so adding their steps to this list would dereference null.
        step.item->_animObject->GetComponent<FingerDownAnim>()->setEnabled(false);
    }

    // Slot order is zoom, move, downBoard, moveBoard, setBg, the same as the order of building
    // above.
    controller->stepItemsArray = {zoom.root->gameObject(), move.root->gameObject(), pick.root->gameObject(),
                                  pages.root->gameObject(), background.root->gameObject()};
}

// ---- The timeline tutorial --------------------------------------------------------------

// A section's hint: its own canvas group (the timeline fades it), inactive until its section.
RectTransform* Section(const std::string& name, Transform* parent) {
    // Two things hide a section: it is inactive and its alpha is 0. Activating it alone still
    // shows nothing until the group's alpha is raised.
    RectTransform* section = Fill(name, parent);
    section->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.0f);
    section->gameObject()->SetActive(false);
    return section;
}

// A dim over the picture that the player's gestures pass through.
void PassingDim(Transform* section, float inset) {
    // The dim leaves out the top bar with the notch above it, and the strip below kBlingBottom, so
    // the controls there are not covered.
    RectTransform* dim = UI::MakeInset("Dim", section, 0, ColoringScreenBuilder::kBlingBottom, 0,
                                       ColoringScreenBuilder::kTopBarHeight + inset);
    // The raycast is on, so touches land on the dim, and UIpassGesture is there to hand the
    // gestures on.
    UI::AddArt(dim, "", kLightDim, 0, true);
    dim->gameObject()->AddComponent<UIpassGesture>();
}

// Creates one section for each hint under an inactive root that also carries the director and the
// manager. The manager receives the director and the two hint rects of Step3 and Step5.
void BuildTimelineTutorial(RectTransform* gamingUi, float inset, const Ui& ui) {
    RectTransform* root = Fill("GuideManager", gamingUi);
    root->gameObject()->SetActive(false);
    auto* director = root->gameObject()->AddComponent<PlayableDirector>();
    // Loading can fail. The director then has no asset to play, but the manager and all sections
    // are still created.
    if (std::optional<TimelineAsset> asset = TimelineAsset::Load(TutorialBuilder::kTimelineResource)) {
        director->playableAsset = std::make_shared<const TimelineAsset>(std::move(*asset));
    }
    auto* manager = root->gameObject()->AddComponent<GuideManager>();
    manager->screen = &SceneLinks::Shared();
    manager->activeDirector = director;
    float panel = ColoringScreenBuilder::kPanelHeight;
    // Negative because it is measured down from the top edge: past the notch and the top bar, then
    // 120 units more.
    float top = -(inset + ColoringScreenBuilder::kTopBarHeight + 120);

    RectTransform* intro = Section("Intro", root);
    Bubble(intro, {0.5f, 0.5f}, {0, 200}, ui.Say("Let's learn to colour!", "一起来学涂色吧！"));

    RectTransform* zoom = Section("Step1", root);
    PassingDim(zoom, inset);
    Bubble(zoom, {0.5f, 1}, {0, top}, ui.Say("Pinch with two fingers to zoom in", "双指张开，放大图片"));
    Hand(zoom, {0.5f, 0.5f}, {40, 60}, {240, 262}, "hand_pinch_in", "hand_pinch_out");

    for (const char* name : {"Well1", "Well2"}) {
        // The same praise is needed at two places in the timeline, so it exists twice, each copy
        // with its own fade.
        RectTransform* well = Section(name, root);
        Bubble(well, {0.5f, 0.5f}, {0, 200}, ui.Say("Great!", "真棒！"), {520, 170});
    }

    RectTransform* move = Section("Step2", root);
    PassingDim(move, inset);
    Bubble(move, {0.5f, 1}, {0, top},
           ui.Say("Drag with one finger to move the picture", "单指拖动，移动图片"));
    Hand(move, {0.5f, 0.5f}, {0, 60}, {170, 212}, "hand_pointer");

    RectTransform* pick = Section("Step3", root);
    // An inner rect holds the bubble and the hand. The manager gets this rect and can move the
    // whole hint while the section keeps filling the screen.
    RectTransform* pickHint = Fill("Hint", pick);
    Bubble(pickHint, {0.5f, 0}, {0, panel + 140},
           ui.Say("Pick a colour from the palette", "从色板里选一个颜色"));
    Hand(pickHint, {0.5f, 0}, {-410, 115}, {150, 188}, "hand_pointer", "hand_press", {-8, 73});
    manager->stpe3_rect = pickHint;

    RectTransform* fill = Section("Step4", root);
    Bubble(fill, {0.5f, 1}, {0, top},
           ui.Say("Tap the picture to fill it with the colour", "点一下图片，涂上这个颜色"));
    Hand(fill, {0.5f, 0.5f}, {30, 140}, {150, 188}, "hand_pointer", "hand_press", {-8, 73});

    RectTransform* tags = Section("Step5", root);
    RectTransform* tagHint = Fill("Hint", tags);
    Bubble(tagHint, {0.5f, 0}, {0, panel + 140},
           ui.Say("Tap a tag to change the palette", "点一下标签，换一组颜色"));
    // The hand's height is derived from the tag bar, so it follows when the bar's position
    // constant changes.
    Hand(tagHint, {0.5f, 0}, {277, ColoringScreenBuilder::kTagBarBottom - 120}, {150, 188}, "hand_pointer",
         "hand_press", {-8, 73});
    manager->stpe5_rect = tagHint;
}
} // namespace

void TutorialBuilder::BuildColoringTutorials(RectTransform* gamingUi, float inset) {
    Ui ui;
    // The timeline tree is made first, so the step tutorial becomes the later sibling and is drawn
    // above it. Both receive one Ui and so use the same language.
    BuildTimelineTutorial(gamingUi, inset, ui);
    BuildStepTutorial(gamingUi, inset, ui);
}

void TutorialBuilder::AttachMenuStep(GameObject* overlay, SvgItem* cell) {
    overlay->AddComponent<GuideStep1>()->svgItem = cell;
}

// Gives both hints a flipping hand and an effect controller, stores these in a GuideEndPanel, and
// links that to the panel's canvas component if there is one.
void TutorialBuilder::BuildEndPanel(GameObject* panel, GameObject* saveHint, GameObject* nextHint) {
    Ui ui;
    auto* hints = panel->AddComponent<GuideEndPanel>();
    // Each hint is paired with the address of the field that shall hold its controller, so one
    // loop can fill both fields.
    std::array<std::pair<GameObject*, Ref<PZG_Base>*>, 2> shown = {std::pair{saveHint, &hints->pZG_Base},
                                                                   std::pair{nextHint, &hints->pZG_Base_2}};
    for (auto [hint, controllerOf] : shown) {
        // The hint's own picture (the panel's hand) alternates with the pressed hand.
        auto* flip = hint->AddComponent<FingerDownAnim>();
        auto* image = hint->GetComponent<Image>();
        // A hint without an Image falls back to the pointer art for the raised hand.
        std::shared_ptr<Sprite> up = image ? image->sprite() : UI::LoadArt("hand_pointer", hint->transform());
        flip->pictures = {up, up, UI::LoadArt("hand_press", hint->transform())};
        flip->frequence = kHandBeat;
        // Shown while its controller is started, hidden when it ends.
        GameObject* effects = GameObject::Create(hint->name() + "Effect", panel->transform());
        // The controller sits on its own object beside the hint. On the hint itself it would be
        // switched off together with the object it has to show again.
        auto* controller = effects->AddComponent<PZG_Base>();
        auto* show = effects->AddComponent<PZG__Component_Show>();
        // In the show component, too, `hideGameobjs` is the list of objects it acts on.
        show->hideGameobjs = {hint};
        auto* hide = effects->AddComponent<PZG__Component_Hide>();
        hide->hideGameobjs = {hint};
        hide->activeState = GameStates::End;
        *controllerOf = controller;
    }
    // The animations were added in the loop above, so they can only be fetched after it.
    hints->_saveAnim = saveHint->GetComponent<FingerDownAnim>();
    hints->_nextAnim = nextHint->GetComponent<FingerDownAnim>();
    // Above the button row, clear of the save and share buttons.
    Bubble(saveHint->transform(), {0.5f, 1}, {-46, 250}, ui.Say("Save it to your album", "保存到相册"),
           {600, 140});
    // The panel may lack this component; the hints are then built but not linked.
    if (auto* canvas = panel->GetComponent<EndAndCountineCanvas>()) {
        canvas->guideEndPanel = hints;
    }
}
