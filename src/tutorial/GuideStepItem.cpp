/*
 * Plays one step's demonstration as a coroutine of timed waits, with tweens running beside it
 * whose lengths the waits must match. Awake prepares the overlay once; StartCurrentGuide resets
 * the pointer and the playing flag, then awaits the routine for guideType. Zoom and Move start a
 * new round while their item is still shown, DownBoard leaves its pointer up until an event calls
 * EndCurrentGuide, MoveBoard calls it itself, and SetBg raises GuideFinishedEvent. EndCurrentGuide
 * records the step and has the GuideController show or hold the next.
 */
#include "tutorial/GuideStepItem.h"

#include "analytics/TGAEvent.h"
#include "data/StoredKeys.h"
#include "effects/FingerDownAnim.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/lists/Snapper.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuidedScreen.h"

namespace {
constexpr float kFade = 0.3f;
constexpr float kOpaque = 1.0f;
constexpr float kClear = 0.0f;
// Where the palette swipe of the moveBoard step starts and ends (anchored to the
// overlay's bottom right corner, over the palette pages).
constexpr Vector2 kSwipeStart{-320.0f, 300.0f};
constexpr float kSwipeEndX = -670.0f;
// The background step's sweep across the picture (anchored to the overlay's right edge).
constexpr float kSweepOutX = -1165.0f;
constexpr float kSweepInX = -335.0f;

Color White(float alpha) {
    return Color{1.0f, 1.0f, 1.0f, alpha};
}

RectTransform* RectOf(const Ref<GameObject>& object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
} // namespace

void GuideStepItem::Awake() {
    if (OKButton) {
        // Must be read before SetUI shrinks the control to zero, or GrowOkButton would have zero
        // as its target.
        defaultVect3 = OKButton->transform()->localScale();
    }
    SetUI();
    if (guideType == GuideType::downBoard) {
        GuideController::OnDownBoardEvent.Add(this, &GuideStepItem::EndCurrentGuide);
    }
}

void GuideStepItem::OnDestroy() {
    GuideController::OnDownBoardEvent.Remove(this, &GuideStepItem::EndCurrentGuide);
}

void GuideStepItem::SetUI() {
    if (OKButton) {
        OKButton->transform()->setLocalScale(Vector3::zero());
    }
    if ((guideType != GuideType::zoom && guideType != GuideType::move) || !_canvasRect) {
        return;
    }
    // Each band takes the full width and a third of the height: a canvas of 1200 by 1800 gives
    // 1200 by 600.
    Vector2 band{_canvasRect->rect().width, _canvasRect->rect().height / 3.0f};
    for (const Ref<RectTransform>& bg : {_topBg, _bottomBg}) {
        if (bg) {
            bg->setSizeDelta(band);
        }
    }
}

// ---- The routine ------------------------------------------------------------------------

Routine GuideStepItem::StartCurrentGuide() {
    SetPlaying(false);
    if (Image* image = AnimImage()) {
        // Transparent first, so that a step's fade-in starts from nothing, also on a repeated
        // round.
        image->setColor(White(kClear));
    }
    ShowTopBackground(guideType == GuideType::downBoard || guideType == GuideType::setBg);
    switch (guideType) {
    case GuideType::zoom:
        co_await Zoom();
        break;
    case GuideType::move:
        co_await Move();
        break;
    case GuideType::downBoard:
        co_await DownBoard();
        break;
    case GuideType::moveBoard:
        co_await MoveBoard();
        break;
    case GuideType::setBg:
        co_await SetBg();
        break;
    case GuideType::none:
        break;
    }
}

Routine GuideStepItem::Zoom() {
    if (Image* image = AnimImage()) {
        // The flip-book may have been stopped on another picture at the end of the last round.
        image->setSprite(_animDefaultSprite);
    }
    SetActive(_animObject, true);
    FadePointer(kOpaque);
    co_await WaitForSeconds{0.5f};
    GrowOkButton();
    co_await WaitForSeconds{0.45f};
    SetAnimatorEnabled(true);
    if (screen) {
        screen->GamingGuideAnim(GuidedScreen::kGuideZoom);
    }
    co_await WaitForSeconds{1.6f};
    FadePointer(kClear);
    co_await WaitForSeconds{0.3f};
    SetAnimatorEnabled(false);
    co_await WaitForSeconds{0.3f};
    SetActive(_animObject, false);
    co_await WaitForSeconds{1.0f};
    // A round takes 4.15 s. The repeat is a new coroutine through StartCurrentGuide, which makes
    // the pointer clear again; once the item is hidden the loop ends.
    if (StepStillShown(0)) {
        StartCoroutine(StartCurrentGuide());
    }
}

Routine GuideStepItem::Move() {
    SetActive(_animObject, true);
    FadePointer(kOpaque);
    co_await WaitForSeconds{0.5f};
    GrowOkButton();
    if (screen) {
        screen->GamingGuideAnim(GuidedScreen::kGuideMove);
    }
    if (RectTransform* pointer = RectOf(_animObject)) {
        Sequence::Create()
            .Append(UiTweens::AnchorPosX(pointer, 0.0f, 0.4f))
            .Append(UiTweens::AnchorPosX(pointer, -300.0f, 0.65f))
            .Append(UiTweens::AnchorPosX(pointer, 300.0f, 1.3f))
            .Append(UiTweens::AnchorPosX(pointer, 0.0f, 1.0f));
    }
    // The moves last 0.4 + 0.65 + 1.3 + 1.0 = 3.35 s; waiting 3.05 s lets the 0.3 s fade end
    // together with the last move back to x 0.
    co_await WaitForSeconds{3.05f};
    FadePointer(kClear);
    co_await WaitForSeconds{0.3f};
    SetActive(_animObject, false);
    co_await WaitForSeconds{1.0f};
    if (StepStillShown(1)) {
        StartCoroutine(StartCurrentGuide());
    }
}

Routine GuideStepItem::DownBoard() {
    SetActive(_animObject, false);
    SetAnimatorEnabled(false);
    if (screen) {
        screen->GamingGuideAnim(GuidedScreen::kGuideDownBoard);
    }
    co_await WaitForSeconds{0.6f};
    FadePointer(kOpaque);
    SetActive(_animObject, true);
    co_await WaitForSeconds{0.5f};
    // The routine ends here with the pointer still animating; OnDownBoardEvent, subscribed in
    // Awake, ends the step.
    SetAnimatorEnabled(true);
}

void GuideStepItem::SwipePalette() {
    if (RectTransform* pointer = RectOf(_animObject)) {
        // The slide and the fade take 0.8 s, and MoveBoard waits 1 s after starting them before it
        // puts the pointer back, opaque, for the second swipe.
        Sequence::Create()
            .Append(UiTweens::AnchorPosX(pointer, kSwipeEndX, 0.5f))
            .Append(UiTweens::ColorTo(AnimImage(), White(kClear), kFade));
    }
    if (snapper8) {
        snapper8->ScrollTo(1, 2.0f);
    }
}

Routine GuideStepItem::MoveBoard() {
    // StartCurrentGuide has just cleared the playing flag; this step sets it again, so the screen
    // is not held during the swipes.
    SetPlaying(true);
    SetActive(_animObject, false);
    co_await WaitForSeconds{0.5f};
    for (int swipe = 0; swipe < 2; ++swipe) {
        SetActive(_animObject, true);
        if (swipe == 0) {
            FadePointer(kOpaque);
        }
        if (RectTransform* pointer = RectOf(_animObject)) {
            pointer->setAnchoredPosition(kSwipeStart);
        }
        if (Image* image = AnimImage()) {
            image->setColor(White(kOpaque));
        }
        co_await WaitForSeconds{0.5f};
        SwipePalette();
        co_await WaitForSeconds{0.5f};
        if (snapper8) {
            snapper8->ScrollTo(0, 0.5f);
        }
        co_await WaitForSeconds{swipe == 0 ? 0.5f : 1.0f};
    }
    EndCurrentGuide();
    SetActive(_animObject, false);
    TGAEvent::BaseTrackProductNameEvent("guide_step_complet", "step", 5);
}

Routine GuideStepItem::SetBg() {
    Image* image = AnimImage();
    RectTransform* pointer = RectOf(_animObject);
    if (image && pointer) {
        image->setColor(White(kOpaque));
        Ref<Image> keep = image;
        // Two sweeps, with the way back made while the image is clear. The first pass and its
        // pause take 2.1 s, then the callback makes the image opaque again for the second, 1.5 s
        // long.
        Sequence::Create()
            .Append(UiTweens::AnchorPosX(pointer, kSweepOutX, 0.2f))
            .Append(UiTweens::AnchorPosX(pointer, kSweepInX, 0.8f))
            .Append(UiTweens::ColorTo(image, White(kClear), kFade))
            .Append(UiTweens::AnchorPosX(pointer, kSweepOutX, 0.2f))
            .AppendInterval(0.6f)
            .AppendCallback([keep] {
                if (keep) {
                    keep->setColor(White(kOpaque));
                }
            })
            .Append(UiTweens::AnchorPosX(pointer, kSweepOutX, 0.2f))
            .Append(UiTweens::AnchorPosX(pointer, kSweepInX, 0.8f))
            .Append(UiTweens::ColorTo(image, White(kClear), kFade))
            .Append(UiTweens::AnchorPosX(pointer, kSweepOutX, 0.2f));
    }
    // The sequence lasts 3.6 s, so it is over when the event makes GuideController store 999 and
    // hide the items. EndCurrentGuide is not used, as no step follows.
    co_await WaitForSeconds{3.7f};
    GuideController::GuideFinishedEvent.Invoke();
    ShowTopBackground(false);
    SetPlaying(true);
    TGAEvent::BaseTrackProductNameEvent("guide_step_complet", "step", 6);
}

// ---- Ending the step --------------------------------------------------------------------

void GuideStepItem::EndCurrentGuide() {
    SetPlaying(true);
    ShowTopBackground(false);
    // GuideIndex holds the current step + 1, which is also the 0-based index of the next one: zoom
    // ends with 1 stored, reports 2, marks step 2 done and passes 1, the move step, to
    // StartGuideStep.
    int g = PlayerPrefs::GetInt(StoredKeys::GuideIndex, 1);
    TGAEvent::BaseTrackProductNameEvent("guide_step_complet", "step", g + 1);
    PlayerPrefs::SetString(StoredKeys::GuideStepDone(g + 1), "true");
    PlayerPrefs::Save();
    // These two hand over paused: after downBoard the controller stores 4 but shows no item, and
    // StartGuide brings up moveBoard after the first fill.
    bool pause = guideType == GuideType::downBoard || guideType == GuideType::moveBoard;
    if (GuideController* controller = GuideController::Instance()) {
        controller->StartGuideStep(PlayerPrefs::GetInt(StoredKeys::GuideIndex, 1), pause);
    }
}

// ---- Helpers ----------------------------------------------------------------------------

Image* GuideStepItem::AnimImage() const {
    return _animObject ? _animObject->GetComponent<Image>() : nullptr;
}

void GuideStepItem::SetAnimatorEnabled(bool enabled) const {
    if (auto* animator = _animObject ? _animObject->GetComponent<FingerDownAnim>() : nullptr) {
        animator->setEnabled(enabled);
    }
}

void GuideStepItem::FadePointer(float alpha) const {
    if (Image* image = AnimImage()) {
        UiTweens::ColorTo(image, White(alpha), kFade);
    }
}

void GuideStepItem::GrowOkButton() const {
    if (OKButton) {
        TransformTweens::Scale(OKButton->transform(), defaultVect3, kFade);
    }
}

bool GuideStepItem::StepStillShown(int index) const {
    GuideController* controller = GuideController::Instance();
    if (!controller) {
        return false;
    }
    // The index goes unchecked into the array, so it must be 0 to 4; activeInHierarchy also turns
    // false when a parent is switched off.
    const Ref<GameObject>& item = controller->stepItemsArray[static_cast<size_t>(index)];
    return item && item->activeInHierarchy();
}

void GuideStepItem::SetPlaying(bool playing) const {
    if (screen) {
        screen->SetPlaying(playing);
    }
}

void GuideStepItem::ShowTopBackground(bool shown) const {
    SetActive(topBGImage, shown);
}
