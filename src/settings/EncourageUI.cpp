/*
 * Decides when to ask for a rating, animates the stars and routes the answer. InitEncouragePanel
 * records that the panel was shown, opens it and starts a routine that pulses the stars for a
 * while. StarsState redraws the stars from the slider, and OnEncourageButton leads to the store,
 * the feedback panel or the hint.
 */
#include "settings/EncourageUI.h"

#include "analytics/TGAEvent.h"
#include "data/GameRoot.h"
#include "data/InterfaceLanguage.h"
#include "data/MenuPanels.h"
#include "data/StoredKeys.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "settings/ContactPanelUI.h"
#include "startup/GameState.h"

#include <cmath>

namespace {

constexpr float kHalfTint = 128.0f / 255.0f;
const Color kHintOrange = Color::FromBytes(255, 156, 0);
constexpr float kHintFadeSeconds = 0.5f;
constexpr float kHintStaySeconds = 1.5f;
constexpr float kStarSwell = 1.22f;
constexpr float kStarSwellSeconds = 0.22f;
constexpr float kStarStagger = 0.12f;

// Gives 0 when there is no GameRoot, which differs from kOwnPicturesToAsk, so the panel stays
// closed.
size_t OwnPictureCount() {
    GameRoot* root = GameRoot::inst();
    return root ? root->playerSaveData.size() : 0;
}

} // namespace

// Rounds to the nearest whole slot, so 2.6 reads as 3; without a slider the result is 0, which
// counts as no rating.
int EncourageUI::SliderValue() const {
    return starSlider ? static_cast<int>(std::lround(starSlider->value())) : 0;
}

void EncourageUI::InitEncouragePanel() {
    if (_bannerImage) {
        _bannerImage->setSprite(InterfaceLanguage::Current() == Lang::zh ? cn_banner : en_banner);
    }
    if (PlayerPrefs::HasKey(StoredKeys::EnterEncouragePanel) || OwnPictureCount() != kOwnPicturesToAsk) {
        Debug::Log("encourage panel has entered!");
        return;
    }
    TGAEvent::TrackCommonEvent("rate_show");
    // Stored as the panel opens rather than on an answer, so later calls return early.
    PlayerPrefs::SetString(StoredKeys::EnterEncouragePanel, "Finished");
    StopStarAnimation();
    if (_encourageBtn) {
        _encourageBtn->setColor(Color{1.0f, 1.0f, 1.0f, kHalfTint});
    }
    ShowPanel(true);
    StartCoroutine(OpeningRoutine());
}

Routine EncourageUI::OpeningRoutine() {
    co_await WaitForSeconds{kStarsDelay};
    PlayStarAnimation();
    co_await WaitForSeconds{kStarsSeconds};
    StopStarAnimation();
}

void EncourageUI::StarsState() {
    int v = SliderValue();
    if (v > 1 && _encourageBtn) {
        _encourageBtn->setColor(Color::white());
    }
    // Image 0 belongs to the empty rating: v = 4 lights images 0 to 3, which means three stars.
    for (size_t i = 0; i < starsImage.size(); ++i) {
        if (starsImage[i]) {
            starsImage[i]->setSprite(static_cast<int>(i) < v ? hightLight : darkLight);
        }
    }
}

void EncourageUI::OnCannelButton() {
    TGAEvent::TrackCommonEvent("rate_later");
    ShowPanel(false);
}

void EncourageUI::OnEncourageButton() {
    int v = SliderValue();
    if (v <= 1) {
        FlashHint();
        return;
    }
    OnCannelButton();
    // For example, v = 4 opens the feedback panel and reports 3 stars, while v = 6 starts the
    // store page and reports 5.
    if (v < kStoreValue) {
        Debug::Log("Open next panel  ~  ");
        if (menuPanels) {
            menuPanels->ContactPanelState(true);
        }
        if (ContactPanelUI* contact = ContactPanelUI::Instance()) {
            contact->InitPanel(PanelType::feedBack);
        }
    } else {
        Debug::Log("Go to Store  ~  ");
        if (GameState* state = GameState::Instance()) {
            state->StartAppShop();
        } else {
            Debug::LogWarning("EncourageUI: no GameState to open the store page");
        }
    }
    TGAEvent::BaseTrackProductNameEvent("rate_submit", "star", v - 1);
}

void EncourageUI::FlashHint() {
    Text* hint = _hintText.get();
    if (!hint) {
        return;
    }
    // Ends a flash still running, so that repeated presses don't fade the same text against each
    // other. The sequence is found by the target set on it below. A full flash takes 0.5 + 1.5 +
    // 0.5 = 2.5 seconds.
    Tween::Kill(hint);
    hint->setColor(Color{kHintOrange.r, kHintOrange.g, kHintOrange.b, 0.0f});
    Sequence::Create()
        .Append(UiTweens::Fade(hint, 1.0f, kHintFadeSeconds))
        .AppendInterval(kHintStaySeconds)
        .Append(UiTweens::Fade(hint, 0.0f, kHintFadeSeconds))
        .SetTarget(hint);
}

void EncourageUI::PlayStarAnimation() {
    for (size_t i = 0; i < starsImage.size(); ++i) {
        if (Image* star = starsImage[i].get()) {
            // Loops without end until StopStarAnimation kills it. The delay grows by 0.12 seconds
            // a star, so the fourth starts at 0.36.
            TransformTweens::Scale(star->transform(), kStarSwell, kStarSwellSeconds)
                .SetLoops(-1, LoopType::Yoyo)
                .SetDelay(kStarStagger * static_cast<float>(i));
        }
    }
}

void EncourageUI::StopStarAnimation() {
    for (const Ref<Image>& star : starsImage) {
        if (star) {
            Tween::Kill(star->transform());
            // A killed tween leaves the star at the scale it had reached, so normal size is
            // restored here.
            star->transform()->setLocalScale(Vector3::one());
        }
    }
}

// Interaction and raycasts go off with the alpha, because an invisible group could otherwise still
// catch touches.
void EncourageUI::ShowPanel(bool shown) {
    if (CanvasGroup* group = encourageCanvas.get()) {
        group->setAlpha(shown ? 1.0f : 0.0f);
        group->setInteractable(shown);
        group->setBlocksRaycasts(shown);
    }
}
