/*
 * The button reacts along two paths. A change of the toggle plays the sound, stores the current
 * picture and palette ids and resizes the bling mark; a pointer click picks the colour or, on a
 * locked page, offers the ad, using those stored ids. After the ad, the callback picks the colour,
 * unlocks the page and tells the tag buttons. The slot it reports, toggleOnPos, is assigned by the
 * page group's Refresh.
 */
#include "coloring/ColorSelectOne.h"

#include "ads/AdsReflection.h"
#include "analytics/TGAEvent.h"
#include "coloring/BlingToggle.h"
#include "coloring/ColorSelectPageToggleGroup.h"
#include "coloring/ColorSelectTagButtonView.h"
#include "coloring/ColoringHandOver.h"
#include "coloring/GamingUI.h"
#include "coloring/PaletteLock.h"
#include "data/StoredKeys.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "settings/AudioController.h"
#include "tutorial/GuideController.h"

void ColorSelectOne::Awake() {
    if (toggle) {
        toggle->onValueChanged.Add(this, &ColorSelectOne::OnToggleValueChanged);
    }
}

// Mirrors Awake: the removal names the same object and method as the subscription, so the toggle
// keeps no handler to a destroyed button.
void ColorSelectOne::OnDestroy() {
    if (toggle) {
        toggle->onValueChanged.Remove(this, &ColorSelectOne::OnToggleValueChanged);
    }
}

// Null when either parent or the group is missing, so callers check the result.
ColorSelectPageToggleGroup* ColorSelectOne::PageGroup() const {
    GameObject* row = gameObject()->ParentObject();
    GameObject* page = row ? row->ParentObject() : nullptr;
    return page ? page->GetComponent<ColorSelectPageToggleGroup>() : nullptr;
}

// Runs when the toggle goes off as well as on; the bling size is the one step that depends on b.
// Redraws by the page group do not come here, because they set the toggle without notifying.
void ColorSelectOne::OnToggleValueChanged(bool b) {
    Debug::Log(" - click");
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayChooseColor();
    }
    currentPlayingId = PlayerPrefs::GetString(StoredKeys::CurrentPlayingId);
    ColorSelectPageToggleGroup* group = PageGroup();
    GamingUI* ui = GamingUI::Instance();
    // pageIndex is -1 until the page is first refreshed. When it names no tag, the previous
    // palette id is kept.
    if (group && ui && group->pageIndex >= 0 &&
        group->pageIndex < static_cast<int>(ui->colorTagNames.size())) {
        currentPaletteId = ui->colorTagNames[static_cast<size_t>(group->pageIndex)];
    }
    if (!PlayerPrefs::HasKey(StoredKeys::Step3Click)) {
        PlayerPrefs::SetString(StoredKeys::Step3Click, "true");
    }
    // The stored key makes this a one-time step: the guide event fires on the first change and not
    // again while the key exists.
    if (!PlayerPrefs::HasKey(StoredKeys::GuideClickPoint)) {
        PlayerPrefs::SetString(StoredKeys::GuideClickPoint, "true");
        GuideController::OnDownBoardEvent.Invoke();
    }
    if (imgBling) {
        float s = b ? kSelectedBlingScale : 1.0f;
        imgBling->transform()->setLocalScale({s, s, s});
    }
}

void ColorSelectOne::PickColor() {
    if (GamingUI* ui = GamingUI::Instance()) {
        // Without a swatch image the colour reported is clear.
        ui->OnToggleChange(imgColor ? imgColor->color() : Color::clear(), toggleOnPos,
                           toggle && toggle->isOn());
    }
}

void ColorSelectOne::OnPointerClick(PointerEventData& /*eventData*/) {
    ColorSelectPageToggleGroup* group = PageGroup();
    // A button that finds no page group takes the locked path as well.
    if (group && group->ColorArrayCanUse()) {
        PickColor();
        return;
    }
    // Registered before the offer is made, so the callback is in place by the time an ad can
    // close.
    AdsReflection::AddRewardCloseAction(Delegate<>(this, &ColorSelectOne::OnGetBoardRewardCompleteCallback));
    GamingUI* ui = GamingUI::Instance();
    if (ui && ui->handOver) {
        ui->handOver->OfferBoardReward(currentPlayingId, currentPaletteId);
    } else {
        Debug::LogWarning("ColorSelectOne: no palette reward popup in this scene for " + currentPaletteId);
    }
}

void ColorSelectOne::OnGetBoardRewardCompleteCallback() {
    Debug::Log("获取画板道具激励广告关闭 -- ");
    TGAEvent::BaseTrackProductNameEvent("reward_show", "position", "palette");
    PickColor();
    TGAEvent::TrackSetUserAddProperty("reward_frequency", 1);
    if (ColorSelectPageToggleGroup* group = PageGroup()) {
        // pageIndex is the tag's index, which all pages of one tag share, so the unlock is
        // recorded for the tag rather than for this one page.
        PaletteLock::Unlock(currentPlayingId, group->pageIndex);
    }
    // Raised after the unlock, so listeners run with it already recorded.
    ColorSelectTagButtonView::onRewardFinishedRef.Invoke();
    // Takes this button off the close action, so that a later ad started elsewhere does not pick
    // this colour again.
    AdsReflection::RemoveRewardCloseAction(
        Delegate<>(this, &ColorSelectOne::OnGetBoardRewardCompleteCallback));
}

void ColorSelectOne::Update() {
    // At 60 frames a second, 19 frames make the mark follow the switch within about a third of a
    // second.
    if (Time::frameCount() % kBlingCheckFrames != 0) {
        return;
    }
    BlingToggle* bling = BlingToggle::Instance();
    bool on = bling && bling->isOn();
    // Compares first, so SetActive is called just when the state differs.
    if (imgBling && imgBling->gameObject()->activeSelf() != on) {
        SetBling(on);
    }
}

void ColorSelectOne::SetBling(bool b) {
    if (imgBling) {
        imgBling->gameObject()->SetActive(b);
    }
}
