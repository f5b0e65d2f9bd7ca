/*
 * Handles the player's answer to the offer of an ad for a palette page. Showing the popup stores
 * the ids used in its reports and arms `StayCurrentPopup`; the first click or close disarms it, so
 * one showing reports only one of the two. The pending reward handler is set elsewhere: it is left
 * in place when an ad starts and cleared on the other paths.
 */
#include "menus/BoardRewardPopupUI.h"

#include "ads/AdsReflection.h"
#include "analytics/TGAEvent.h"
#include "coloring/GamingUI.h"
#include "data/StoredKeys.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "platform/storage/PlayerPrefs.h"

namespace {
constexpr const char* kPosition = "palette";

void ClearPendingReward() {
    if (Action<>* pending = AdsReflection::GetRewardAction()) {
        pending->Clear();
    }
}

void DeselectColour() {
    if (GamingUI* coloring = GamingUI::Instance()) {
        coloring->OnToggleSetDefault();
    }
}
} // namespace

void BoardRewardPopupUI::Report(const std::string& eventName) const {
    TGAEvent::TrackRewardCommonEvent(eventName, kPosition, templateId, paletteId);
}

void BoardRewardPopupUI::InitBoardRewardPopupUI(const std::string& _template_id,
                                                const std::string& _palette_id) {
    templateId = _template_id;
    paletteId = _palette_id;
    StayCurrentPopup = true;
    Report("reward_pop_show");
}

void BoardRewardPopupUI::OnClickRewardButton() {
    if (StayCurrentPopup) {
        StayCurrentPopup = false;
        Report("reward_pop_click");
    }
    UIMain* menu = UIMain::Instance();
    // The handler must survive this branch, since it is what the shown ad has to call for the
    // reward.
    if (AdsReflection::IsAvailableReward()) {
        Debug::Log("画板 激励广告开始播放");
        AdsReflection::ShowReward();
        TGAEvent::BaseTrackProductNameEvent("reward_request", "position", kPosition);
        // Starting an ad sets the count of closed offers back to 0; each close adds 1.
        PlayerPrefs::SetInt(StoredKeys::CloseRewardCount, 0);
    } else {
        Debug::Log("画板 激励广告没有准备好  --  弹出广告未准备好的弹窗！");
        // No ad will run, so the handler is dropped, or a later ad could unlock this page.
        ClearPendingReward();
        if (menu) {
            menu->NoAdBoardPopupUIState(true);
        }
    }
    if (menu) {
        // Closed on both branches, after the no-ad popup has been opened.
        menu->RewardBoardPopupUIState(false);
    }
    DeselectColour();
}

void BoardRewardPopupUI::CloseCurrentPopup() {
    ClearPendingReward();
    if (UIMain* menu = UIMain::Instance()) {
        menu->RewardBoardPopupUIState(false);
    }
    DeselectColour();
    if (StayCurrentPopup) {
        StayCurrentPopup = false;
        Report("reward_pop_close");
    }
    PlayerPrefs::IncrementInt(StoredKeys::CloseRewardCount);
    PlayerPrefs::Save();
}

void BoardRewardPopupUI::OnDestroy() {
    // Covers the popup going away without an answer.
    ClearPendingReward();
}
