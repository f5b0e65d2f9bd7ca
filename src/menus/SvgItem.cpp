/*
 * Binds one picture cell to its catalogue entry and carries a tap on it through to the colouring
 * screen. InitListOne has to come first: it fills the name, SVG text and lock type that the tap
 * handlers read later. A catalogue tap goes through MainContuine, which enters a free picture
 * directly and sends a locked one to the reward popup; the ad's close callback then rejoins the
 * free path at OnClickState. That path either offers the continue dialog for a saved record or
 * waits a frame and calls UIMain::EnterGame. A My works tap goes straight to the dialog.
 */
#include "menus/SvgItem.h"

#include "ads/AdsReflection.h"
#include "analytics/TGAEvent.h"
#include "coloring/GamingUI.h"
#include "completion/EndAndCountineCanvas.h"
#include "data/AndroidConfig.h"
#include "data/GameRoot.h"
#include "data/ResLoad.h"
#include "data/StoredKeys.h"
#include "data/Utils.h"
#include "data/levelXML.h"
#include "menus/RewardPopupUI.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/files/Resources.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "startup/GameState.h"

#include <algorithm>

namespace {

void ShowLoadingOverlay() {
    if (UIMain* menu = UIMain::Instance()) {
        menu->LoadingUIState(true);
    }
}

} // namespace

// ---- Binding ----------------------------------------------------------------------------

int SvgItem::EffectiveLockType(const levelXML& entry) {
    // A picture with no stored state reads as "lock", which does not contain "unlocked". Catalogue
    // type 2 thus gives 2 while ads are on and 0 once "unlocked" is stored; type -1 gives 0.
    bool unlocked =
        PlayerPrefs::GetString(StoredKeys::PicState(entry.id), "lock").find("unlocked") != std::string::npos;
    if (!AndroidConfig::ShouldShowADS() || unlocked || entry.picType < 0) {
        return 0;
    }
    return entry.picType;
}

bool SvgItem::ShowsNewBadge(int id) {
    // A missing flag reads as -1, so the badge needs an explicitly stored 1.
    return id <= 1 && Utils::GetLoginTotalDays() >= 1 &&
           PlayerPrefs::GetInt(StoredKeys::TodayHasUpdated, -1) == 1;
}

void SvgItem::InitListOne(const std::shared_ptr<levelXML>& _xml, const std::string& currenIsMy,
                          bool isNeedIcon) {
    if (!_xml) {
        Debug::LogError("SvgItem: no catalogue entry to show");
        return;
    }
    xml = _xml;
    id = _xml->id;
    filename = currenIsMy.empty() ? _xml->name : currenIsMy;
    svgInfoname = _xml->svgInfoName;
    picType = EffectiveLockType(*_xml);
    PicStringType = IsRewardLock(picType) ? "reward" : "free";

    std::optional<std::string> text = Resources::LoadText("svginfos/" + svgInfoname);
    if (!text) {
        Debug::LogError("SvgItem: the picture svginfos/" + svgInfoname +
                        " is missing; its cell opens nothing");
    }
    // Empty text stands for a missing file; UIMain::HasPictureToOpen turns such an entry away.
    svginfo = text.value_or("");
    if (GamingUI* coloring = GamingUI::Instance()) {
        coloring->InitCurrentPicInfo(svginfo, id, PicStringType);
    }
    if (isNeedIcon) {
        SetUI();
    }
}

// Reads id and picType, so InitListOne calls it after both are set.
void SvgItem::SetUI() {
    if (newType_Image) {
        newType_Image->SetActive(ShowsNewBadge(id));
    }
    if (picRewardType_Image) {
        picRewardType_Image->gameObject()->SetActive(IsRewardLock(picType));
    }
}

void SvgItem::SetRawImage(const std::string& _fileName, const std::string& localName) {
    myLocalname = localName;
    if (svgImage) {
        // The placeholder goes in before the request, so a recycled cell does not keep its former
        // picture while the new one loads.
        svgImage->setTexture(loading_t);
    }
    if (ResLoad* loader = ResLoad::EnsureInstance()) {
        loader->ReceiveGetTextureCommand(_fileName, svgImage.get(), false);
    }
}

void SvgItem::Clear() {
    // The button's listener is the scene's binding and stays with the recycled cell; the
    // cell adds none of its own.
    if (svgImage) {
        svgImage->setTexture(nullptr);
    }
}

// ---- Taps -------------------------------------------------------------------------------

void SvgItem::ReportChoice(const std::string& eventName, const std::string& position) const {
    // The type sent is the one fixed at binding: after an ad has unlocked the picture,
    // start_editor still reports "reward".
    TGAEvent::TrackAttributeGroupCommonEvent(eventName, false, PicStringType, "", id, 0.0f, 0, "normal",
                                             position);
}

void SvgItem::OpenContinueDialog(panelType mode) const {
    if (EndAndCountineCanvas* dialog = EndAndCountineCanvas::Instance()) {
        dialog->InitBaseInfo(filename, svginfo, id, PicStringType, mode);
    } else {
        Debug::LogWarning("SvgItem: no continue dialog in this scene for " + filename);
    }
}

void SvgItem::MainContuine() {
    GameState::currentPicPostion = "home";
    ReportChoice("choose_template", "home");
    PlayerPrefs::SetInt(StoredKeys::CurrentPicId, id);
    if (picType == 0) {
        OnClickState();
        return;
    }
    // A type that is neither 0 nor a reward lock, such as 3, ends the tap here, after the choice
    // was reported and the id stored.
    if (!IsRewardLock(picType)) {
        return;
    }
    AdsReflection::AddRewardCloseAction(Delegate<>(this, &SvgItem::OnRewardCompleteCallback));
    if (UIMain* menu = UIMain::Instance()) {
        menu->RewardPopupUIState(true);
    }
    if (RewardPopupUI* popup = RewardPopupUI::Instance()) {
        popup->InitRewardPopupUI(filename, svginfo, id);
    } else {
        Debug::LogError("SvgItem: the scene has no reward popup");
    }
}

void SvgItem::OnClickState() {
    GameRoot* root = GameRoot::inst();
    if (root) {
        root->RefreshPlayerData();
        const std::vector<std::string>& records = root->playerSaveData;
        // Only an exact name counts: a bare template name does not match a record that carries a
        // time stamp, so it starts the picture without the dialog.
        if (!records.empty() && std::find(records.begin(), records.end(), filename) != records.end()) {
            OpenContinueDialog(panelType::home);
            return;
        }
    }
    StartCoroutine(WaitEnterGame());
    ReportChoice("start_editor", "home");
}

Routine SvgItem::WaitEnterGame() {
    ShowLoadingOverlay();
    // One frame passes so that the overlay can be drawn before EnterGame does its work.
    co_await NextFrame{};
    OnEnterGame();
}

void SvgItem::OnEnterGame() {
    Debug::Log("[on enter game --- ]");
    ShowLoadingOverlay();
    UIMain* menu = UIMain::Instance();
    if (menu) {
        menu->EnterGame(filename, svginfo, false);
    }
    PlayerPrefs::SetString(StoredKeys::CurrentPlayingId, filename);
    PlayerPrefs::Save();
    Debug::Log("[CurrentPlayingId]   " + PlayerPrefs::GetString(StoredKeys::CurrentPlayingId));
    if (isGiudeItem) {
        TGAEvent::BaseTrackProductNameEvent("guide_step_complete", "step", 1);
        if (menu) {
            menu->Guide1FinishAction.Invoke();
        }
    }
}

void SvgItem::OnRewardCompleteCallback() {
    Debug::Log("激励广告关闭 -- ");
    TGAEvent::TrackSetUserAddProperty("reward_frequency", 1);
    TGAEvent::BaseTrackProductNameEvent("reward_show", "position", "template");
    // Stored before the picture opens; EffectiveLockType reads it back at the next binding and
    // returns 0.
    PlayerPrefs::SetString(StoredKeys::PicState(id), "unlocked");
    // Taken off again so that the close of a later ad, watched for another picture, does not
    // unlock and open this one.
    AdsReflection::RemoveRewardCloseAction(Delegate<>(this, &SvgItem::OnRewardCompleteCallback));
    // The cell's own lock type and badge change when the grid is next rebuilt.
    OnClickState();
}

void SvgItem::MyContuine() {
    // The state says "myPic" while the analytics event says "mypic": two separate strings, not
    // interchangeable.
    GameState::currentPicPostion = "myPic";
    ReportChoice("choose_template", "mypic");
    PlayerPrefs::SetInt(StoredKeys::CurrentPicId, id);
    // My works never checks the lock.
    OpenContinueDialog(panelType::mypic);
}
