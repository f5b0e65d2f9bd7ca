/*
 * Runs the popup that offers a rewarded ad for a picture, and reports what the player does with
 * it. InitRewardPopupUI stores the picture and marks the popup as fresh; after that the player
 * either starts the ad or closes the popup. Where no ad is started, the pending reward handler is
 * cleared.
 */
#include "menus/RewardPopupUI.h"

#include "ads/AdsReflection.h"
#include "analytics/TGAEvent.h"
#include "data/ResLoad.h"
#include "data/StoredKeys.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "platform/storage/PlayerPrefs.h"

namespace {
constexpr const char* kPosition = "template";

void ClearPendingReward() {
    if (Action<>* pending = AdsReflection::GetRewardAction()) {
        pending->Clear();
    }
}
} // namespace

void RewardPopupUI::Report(const std::string& eventName) const {
    TGAEvent::TrackRewardCommonEvent(eventName, kPosition, id, "");
}

void RewardPopupUI::InitRewardPopupUI(const std::string& _levelName, const std::string& _svg, int _id) {
    levelName = _levelName;
    svg = _svg;
    id = std::to_string(_id);
    if (ResLoad* loader = ResLoad::EnsureInstance()) {
        loader->ReceiveGetTextureCommand(levelName, rawImage.get(), false);
    }
    StayCurrentPopup = true;
    Report("reward_pop_show");
}

void RewardPopupUI::OnClickRewardButton() {
    // The flag lets one click be reported per InitRewardPopupUI call; further presses still go on
    // to the ad check.
    if (StayCurrentPopup) {
        StayCurrentPopup = false;
        Report("reward_pop_click");
    }
    UIMain* menu = UIMain::Instance();
    if (AdsReflection::IsAvailableReward()) {
        Debug::Log("激励广告开始播放");
        AdsReflection::ShowReward();
        TGAEvent::BaseTrackProductNameEvent("reward_request", "position", kPosition);
        PlayerPrefs::SetInt(StoredKeys::CloseRewardCount, 0);
    } else {
        Debug::Log("激励广告没有准备好  --  弹出广告未准备好的弹窗！");
        // Without this, the handler would stay registered and a later ad could unlock a picture
        // the player didn't ask for.
        ClearPendingReward();
        if (menu) {
            menu->NoAdPopupUIState(true);
        }
    }
    if (menu) {
        menu->RewardPopupUIState(false);
    }
}

void RewardPopupUI::CloseCurrentPopup() {
    ClearPendingReward();
    if (UIMain* menu = UIMain::Instance()) {
        menu->RewardPopupUIState(false);
    }
    Report("reward_pop_close");
    // Counts closings since the last ad was started, as OnClickRewardButton sets the count back to
    // 0.
    PlayerPrefs::IncrementInt(StoredKeys::CloseRewardCount);
    PlayerPrefs::Save();
}
