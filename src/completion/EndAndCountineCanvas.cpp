/*
 * Runs one panel in two roles: the completion screen after a picture, and the continue dialog for
 * a picture from the catalogue or My works. InitBaseInfo stores the record and the panel type,
 * lays out the buttons and opens the panel; from then on the type decides what each button does.
 * The completion screen leaves through ads, whose close callbacks finish the step, while the
 * dialogs pass their commands to the menu. Saving and sharing use either the record's progress
 * image or a fresh capture of the main camera, and hand the file to native methods found by name.
 */
#include "completion/EndAndCountineCanvas.h"

#include "ads/AdsContract.h"
#include "ads/AdsReflection.h"
#include "analytics/TGAEvent.h"
#include "coloring/GamingUI.h"
#include "completion/CompletionMenu.h"
#include "data/AndroidConfig.h"
#include "data/GameRoot.h"
#include "data/InterfaceLanguage.h"
#include "data/ResLoad.h"
#include "data/StoredKeys.h"
#include "data/Utils.h"
#include "data/XMLRoot.h"
#include "data/levelXML.h"
#include "effects/ConfirmPopupUI.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"
#include "platform/device/Permission.h"
#include "platform/device/Screen.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/files/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "settings/AudioController.h"
#include "startup/GameState.h"
#include "tutorial/GuideEndPanel.h"
#include "tutorial/TutorialGroup.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Phone layout of the main button: y = (h / 2 - 620) / 2 + 620 below the panel's centre,
// the decoration 98 further down.
constexpr float kButtonMinDrop = 620.0f;
constexpr float kNextAnimBelowButton = 98.0f;
// Side padding of the button row; it is smallest for My works, where both delete and restart are
// shown.
constexpr float kMypicMargin = 200.0f;
constexpr float kHomeMargin = 300.0f;
constexpr float kShareMargin = 350.0f;
constexpr float kStarTurnDegrees = -45.0f;
constexpr float kStarTurnSeconds = 4.0f;
constexpr float kStarFadeSeconds = 1.2f;
// The fade runs from 3.0 to 4.2 seconds, so the star vanishes just after its 4-second turn ends.
constexpr float kStarFadeDelay = 3.0f;
constexpr float kEntranceFadeSeconds = 0.25f;
constexpr float kEntranceScaleSeconds = 0.35f;
constexpr float kEntranceScale = 0.86f;
constexpr int kRandomPrefixMax = 999;

// Looks the method up at each call. When it is not registered the result is an empty function, so
// callers must test it before calling.
template <class Sig> std::function<Sig> Sdk(const std::string& className, const std::string& method) {
    auto fn = MethodRegistry::Find<Sig>(className, method);
    if (!fn) {
        Debug::LogWarning("EndAndCountineCanvas: no native SDK for " + method);
    }
    return fn;
}

// Hidden means transparent and not blocking raycasts; the object itself stays active. A null group
// is ignored.
void SetShown(CanvasGroup* group, bool shown) {
    if (group) {
        group->setAlpha(shown ? 1.0f : 0.0f);
        group->setBlocksRaycasts(shown);
    }
}

// Null for a null component and also for one whose transform is not a RectTransform.
RectTransform* RectOf(const Component* component) {
    return component ? dynamic_cast<RectTransform*>(component->transform()) : nullptr;
}

void SetAnchoredY(RectTransform* rect, float y) {
    if (rect) {
        rect->setAnchoredPosition({rect->anchoredPosition().x, y});
    }
}

const XMLRoot::EntryDict* Catalogue() {
    XMLRoot* root = XMLRoot::inst();
    return root ? &root->levelXMLDict : nullptr;
}

// Null without a catalogue, for an unknown key and for an empty entry, so callers need only one
// test.
const levelXML* EntryAt(int key) {
    const XMLRoot::EntryDict* catalogue = Catalogue();
    if (!catalogue) {
        return nullptr;
    }
    auto it = catalogue->find(key);
    return it == catalogue->end() ? nullptr : it->second.get();
}

} // namespace

// ---------------------------------------------------------------- lifecycle

void EndAndCountineCanvas::Awake() {
    // These callback names are also passed to the native calls together with ObjectName(), which
    // is how their results find the way back here.
    RegisterMessageHandler(kSaveCallback, [this](const std::string& toast) { GetGameFuncName(toast); });
    RegisterMessageHandler(kShareCallback, [this](const std::string& toast) { GetGameFuncShareName(toast); });
    if (callbackImage) {
        // The banner's height is noted before any notice enlarges it; OnSaveCallBackAnim adds the
        // notch to this value.
        noticeHeight_ = RectOf(callbackImage.get())->sizeDelta().y;
    }
}

void EndAndCountineCanvas::Update() {
    // Plays the notice banner with a fixed text, without any save taking place.
    if (Input::GetKeyDown("m")) {
        OnSaveCallBackAnim("以保存");
    }
}

// ---------------------------------------------------------------- opening and layout

void EndAndCountineCanvas::InitBaseInfo(const std::string& _levelName, const std::string& _svg, int _id,
                                        const std::string& _picType, panelType _panelType) {
    StartCoroutine(SafeAreaRoutine());
    // An unknown type is turned into share, so the layout and the buttons work with one of the
    // three known types.
    if (_panelType != panelType::share && _panelType != panelType::mypic && _panelType != panelType::home) {
        Debug::LogWarning("EndAndCountineCanvas: unknown panel type " +
                          std::to_string(static_cast<int>(_panelType)) +
                          "; opening as the completion screen");
        _panelType = panelType::share;
    }
    levelName = _levelName;
    svg = _svg;
    svgId = _id;
    picType = _picType;
    openPanelType = _panelType;
    if (InDialogMode()) {
        // The dialog's controller gets the record before the panel appears, because the button
        // handlers later pass it only the dialog type.
        if (CompletionMenu* dialogs = MenuFor("filling the continue dialog")) {
            dialogs->InitCountineUI(openPanelType, _levelName, _svg, _id, _picType);
        }
        // Later events report this position. The completion screen leaves it alone and so reports
        // the value set earlier.
        GameState::currentPicPostion = openPanelType == panelType::mypic ? "myPic" : "home";
    }
    // Laid out first, since OpenSharePanel makes the panel visible.
    UpdateLayout(openPanelType);
    OpenSharePanel(levelName);
}

Routine EndAndCountineCanvas::SafeAreaRoutine() {
    Canvas* canvas = shareCanvas ? shareCanvas->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    Rect safe = Screen::safeArea();
    // The part of the screen above the safe area, in pixels. With height 2400 and a safe top of
    // 2300 the inset is 100, which is 50 canvas units at a scale factor of 2.
    float topInset = static_cast<float>(Screen::height()) - safe.yMax();
    if (topInset > 0.0f) {
        _hasNotch = true;
        _notchSize = topInset / scale;
    }
    Debug::Log(std::string("_hasNotch====>") + (_hasNotch ? "True" : "False"));
    Debug::Log("_notchSize====>" + std::to_string(_notchSize));
    // All the work is done before this point; the await is what makes the function a coroutine.
    co_await NextFrame{};
}

void EndAndCountineCanvas::UpdateLayout(panelType type) {
    // Tablets keep the positions set in the scene.
    if (!Utils::IsPad() && mainRect) {
        float h = mainRect->rect().height;
        // Halfway between 620 and half the panel's height. For h = 1920 that is (960 - 620) / 2 +
        // 620 = 790, so the button sits at -790 and the decoration at -888.
        float y = (h * 0.5f - kButtonMinDrop) * 0.5f + kButtonMinDrop;
        SetAnchoredY(RectOf(countineBtn.get()), -y);
        if (nextAnim) {
            SetAnchoredY(dynamic_cast<RectTransform*>(nextAnim->transform()), -(y + kNextAnimBelowButton));
        }
    }
    bool showDelete = type == panelType::mypic;
    bool showRestart = type == panelType::mypic || type == panelType::home;
    float margin = type == panelType::mypic  ? kMypicMargin
                   : type == panelType::home ? kHomeMargin
                                             : kShareMargin;
    if (delectBtn) {
        delectBtn->gameObject()->SetActive(showDelete);
    }
    if (reStartBtn) {
        reStartBtn->gameObject()->SetActive(showRestart);
    }
    if (videoBtn) {
        videoBtn->gameObject()->SetActive(type == panelType::share);
    }
    if (auto* row = btnsLayoutGroup ? btnsLayoutGroup->gameObject()->GetComponent<HorizontalLayoutGroup>()
                                    : nullptr) {
        row->setPadding(RectOffset{margin, margin, 0.0f, 0.0f});
    }
}

void EndAndCountineCanvas::OpenSharePanel(const std::string& _levelName) {
    levelName = _levelName;
    // Empty when the record name cannot name a file; the save and share buttons check for that
    // before capturing.
    capturedName = DataFileOf(kCaptureSuffix);
    FindReportedId();
    if (dialogTitle_go) {
        dialogTitle_go->SetActive(InDialogMode());
    }
    if (InDialogMode()) {
        if (finishImage && finishImage->transform()->parent()) {
            finishImage->transform()->parent()->gameObject()->SetActive(false);
        }
        // In dialog mode this loads the record's own image, so no texture is needed. The
        // completion screen gets its picture from CaptureCamera::saveProgImage instead.
        SetUI(nullptr);
    } else {
        GameRoot* root = GameRoot::inst();
        size_t ownWorks = root ? root->playerSaveData.size() : 0;
        // The closing guide opens only for a player with at most five saved works, when there is a
        // step tutorial and no guide state is stored. Otherwise the key is written straight away
        // and the guide stays closed.
        if (ownWorks > 5 || !TutorialGroup::HasStepTutorial() ||
            PlayerPrefs::HasKey(StoredKeys::GuideSystemState)) {
            PlayerPrefs::SetInt(StoredKeys::FisterOpenEnd, 999);
        } else if (guideEndPanel) {
            guideEndPanel->StartCoroutine(guideEndPanel->OpenEndPanel());
        }
        if (finishImage) {
            // The ribbon's text is part of the sprite, so the sprite follows the interface
            // language; the native size is applied after it because the two images may differ in
            // size.
            finishImage->setSprite(InterfaceLanguage::Current() == Lang::zh ? finish_CN : finish_EN);
            finishImage->SetNativeSize();
            if (finishImage->transform()->parent()) {
                finishImage->transform()->parent()->gameObject()->SetActive(true);
            }
        }
        if (GamingUI* coloring = GamingUI::Instance()) {
            coloring->CallCompleteEvent();
        }
        ReportSharePanelEvent("enter_share");
    }
    ShowColoringScreen(false);
    ShowPanel(true);
    // Cleared while the panel covers the picture; OnClickBackGamingBtn sets it again.
    if (GamingUI* coloring = GamingUI::Instance()) {
        coloring->playing = false;
    }
    if (!InDialogMode()) {
        PlayEntrance();
    }
    StarRote();
}

// The finished picture comes in over the panel's backdrop: the picture card and its ribbon
// fade in (where they carry a canvas group) and grow to their size, to the finish chime.
void EndAndCountineCanvas::PlayEntrance() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayFinish();
    }
    for (Graphic* part : {static_cast<Graphic*>(rawImage.get()), static_cast<Graphic*>(finishImage.get())}) {
        // The parent is animated rather than the image, so whatever frames the image grows along
        // with it.
        Transform* grown = part ? part->transform()->parent() : nullptr;
        if (!grown) {
            continue;
        }
        if (auto* group = grown->gameObject()->GetComponent<CanvasGroup>()) {
            // An entrance still running from an earlier opening would fight the new one over the
            // same values, so it is stopped before the start values are set.
            Tween::Kill(group);
            group->setAlpha(0.0f);
            UiTweens::Fade(group, 1.0f, kEntranceFadeSeconds).SetEase(Ease::OutQuad);
        }
        Tween::Kill(grown);
        grown->setLocalScale(Vector3::one() * kEntranceScale);
        TransformTweens::Scale(grown, 1.0f, kEntranceScaleSeconds).SetEase(Ease::OutBack);
    }
}

// A started template's entry is named by its newest record, so an entry belongs to the
// shown record when the template parts of the two names agree. OpenSharePanel looks it up
// before the completion screen reports itself, so that every event of the panel names the
// picture shown rather than one shown earlier.
void EndAndCountineCanvas::FindReportedId() {
    if (levelName.empty()) {
        return;
    }
    std::string prefix = levelXML::TemplateNameOf(levelName);
    if (const XMLRoot::EntryDict* catalogue = Catalogue()) {
        // The search does not stop at a match, so when several entries share the template part the
        // last one in catalogue order gives the id.
        for (const auto& [key, entry] : *catalogue) {
            if (entry && levelXML::TemplateNameOf(entry->name) == prefix) {
                id = entry->id;
            }
        }
    }
}

// ---------------------------------------------------------------- shown picture and star

void EndAndCountineCanvas::SetUI(std::shared_ptr<Texture2D> texture2d) {
    bool dialog = InDialogMode();
    if (countinText_go) {
        countinText_go->SetActive(dialog);
    }
    if (nextText_go) {
        nextText_go->SetActive(!dialog);
    }
    if (!rawImage) {
        return;
    }
    if (dialog) {
        // Here texture2d is ignored; the image is requested by record name and delivered into
        // rawImage.
        ResLoad::EnsureInstance()->ReceiveGetTextureCommand(levelName, rawImage.get(), false);
    } else {
        rawImage->setTexture(std::move(texture2d));
    }
}

void EndAndCountineCanvas::StarRote() {
    if (!starImg) {
        return;
    }
    // The fade belongs to the image and the turn to its transform, so each needs its own Kill.
    // Alpha and rotation are then reset, which lets the effect start from the beginning at every
    // opening.
    Tween::Kill(starImg.get());
    Tween::Kill(starImg->transform());
    Color color = starImg->color();
    color.a = 1.0f;
    starImg->setColor(color);
    starImg->transform()->setLocalRotation(Quaternion::identity());
    TransformTweens::LocalRotate(starImg->transform(), {0.0f, 0.0f, kStarTurnDegrees}, kStarTurnSeconds);
    UiTweens::Fade(starImg.get(), 0.0f, kStarFadeSeconds).SetDelay(kStarFadeDelay);
}

// ---------------------------------------------------------------- main button and next picture

void EndAndCountineCanvas::OnClickCountineBtn() {
    switch (openPanelType) {
    case panelType::share:
        // Returns without hiding the panel, because ShareCountiune may first show an ad and the
        // later steps hide it themselves.
        ShareCountiune();
        return;
    case panelType::mypic:
    case panelType::home:
        if (CompletionMenu* dialogs = MenuFor("continue")) {
            dialogs->OnClickContinue(openPanelType);
        }
        break;
    }
    ShowPanel(false);
}

void EndAndCountineCanvas::ShareCountiune() {
    // With an ad available, the way to the next picture continues in this callback; without one,
    // OnEnterNextPicItem is called directly.
    AdsReflection::AddInterstitialCloseAction(
        Delegate<>(this, &EndAndCountineCanvas::OnCloseFinishedInterstitialCompleteCallback));
    if (!AdsReflection::IsAvailableInterstitial()) {
        OnEnterNextPicItem();
        return;
    }
    Debug::Log("插屏广告开始播放");
    // Set before the ad is shown, so the game state already says interstitial when the ad takes
    // over the screen.
    GameState::currentGameState = currentState::interstitial;
    TGAEvent::BaseTrackProductNameEvent("interstitial_request", "position", "share_back");
    AdsReflection::ShowInter();
}

void EndAndCountineCanvas::OnCloseFinishedInterstitialCompleteCallback() {
    Debug::Log("插屏广告关闭 -- ");
    TGAEvent::BaseTrackProductNameEvent("interstitial_show", "position", "share_back");
    TGAEvent::TrackSetUserAddProperty("interstitial_frequency", 1);
    // The delegate is built anew from the same object and method as the one added, and the removal
    // relies on the two comparing equal.
    AdsReflection::RemoveInterstitialCloseAction(
        Delegate<>(this, &EndAndCountineCanvas::OnCloseFinishedInterstitialCompleteCallback));
    // Closing leaves levelName as it is, which OnEnterNextPicItem still needs to find the
    // picture's place in the catalogue.
    CloseSharePanel();
    OnEnterNextPicItem();
}

void EndAndCountineCanvas::OnEnterNextPicItem() {
    // -1 stands for no next picture; a value from an earlier search must not survive.
    nextItemIndex = -1;
    const XMLRoot::EntryDict* catalogue = Catalogue();
    int count = catalogue ? static_cast<int>(catalogue->size()) : 0;
    if (catalogue) {
        for (auto it = catalogue->begin(); it != catalogue->end(); ++it) {
            if (!it->second || it->second->name != levelName) {
                continue;
            }
            // Takes the first later entry whose name has no hyphen. With names "a", "b-1", "c"
            // under keys 0, 1, 2 and "a" shown, key 1 is skipped and the result is 2.
            for (auto later = std::next(it); later != catalogue->end(); ++later) {
                if (later->second && later->second->name.find('-') == std::string::npos) {
                    nextItemIndex = later->first;
                    break;
                }
            }
        }
    }
    // After the last picture, or when the record is not in the catalogue under its exact name, the
    // button acts like close.
    if (nextItemIndex < 0 || nextItemIndex >= count) {
        OnClickCloseButton();
        return;
    }
    Debug::Log(" levelXMLDict count ====  " + std::to_string(count));
    const levelXML* next = EntryAt(nextItemIndex);
    // The document is read before any event or popup, so the player is not asked to unlock a
    // picture that cannot be opened.
    std::optional<std::string> text =
        next ? Resources::LoadText("svginfos/" + next->svgInfoName) : std::nullopt;
    if (!text) {
        Debug::LogError("EndAndCountineCanvas: the next picture's document \"svginfos/" +
                        (next ? next->svgInfoName : std::string()) + "\" cannot be read; closing instead");
        OnClickCloseButton();
        return;
    }
    // Kept in a member because the reward callback enters the picture later, after this function
    // has returned.
    nextSvginfo = *text;
    int type = GetNextItemPicType(nextItemIndex);
    Debug::Log("next id type:" + std::to_string(type));
    if (type == 1 || type == 2) {
        TGAEvent::BaseTrackProductNameEvent("next_click", "template_type", type == 1 ? "reward" : "sub");
        // Registered before the popup appears. The panel stays open behind the popup, and
        // OnRewardCompleteCallback closes it and enters the picture.
        AdsReflection::AddRewardCloseAction(
            Delegate<>(this, &EndAndCountineCanvas::OnRewardCompleteCallback));
        if (CompletionMenu* popup = MenuFor("the reward popup")) {
            popup->RewardPopupUIState(true);
            popup->InitRewardPopupUI(next->name, nextSvginfo, nextItemIndex);
        }
        return;
    }
    TGAEvent::BaseTrackProductNameEvent("next_click", "template_type", "free");
    if (type != 0) {
        return;
    }
    EnterNextPicture(*next);
    ShowPanel(false);
    if (rawImage) {
        // Puts the default picture back, so the next opening does not begin with the old capture.
        rawImage->setTexture(defaultTexture);
    }
}

int EndAndCountineCanvas::GetNextItemPicType(int nextIndex) const {
    // The cases run from strongest to weakest: with ads off every picture is free, then a stored
    // unlock wins over the catalogue, and only then does the entry's type count. A missing entry
    // or a negative type also gives 0.
    if (!AndroidConfig::ShouldShowADS()) {
        return 0;
    }
    if (PlayerPrefs::GetString(StoredKeys::PicState(nextIndex)).find("unlocked") != std::string::npos) {
        return 0;
    }
    const levelXML* entry = EntryAt(nextIndex);
    return entry ? std::max(entry->type, 0) : 0;
}

void EndAndCountineCanvas::OnRewardCompleteCallback() {
    Debug::Log("激励广告关闭 -- ");
    TGAEvent::TrackSetUserAddProperty("reward_frequency", 1);
    TGAEvent::BaseTrackProductNameEvent("reward_show", "position", "template");
    // Stored permanently, so GetNextItemPicType returns 0 for this picture from now on.
    PlayerPrefs::SetString(StoredKeys::PicState(nextItemIndex), "unlocked");
    AdsReflection::RemoveRewardCloseAction(Delegate<>(this, &EndAndCountineCanvas::OnRewardCompleteCallback));
    ShowColoringScreen(true);
    CloseSharePanel();
    // Looked up again by index, since only nextItemIndex and nextSvginfo are kept between the
    // popup and this callback.
    const levelXML* next = EntryAt(nextItemIndex);
    if (!next) {
        Debug::LogError("EndAndCountineCanvas: the unlocked picture " + std::to_string(nextItemIndex) +
                        " is not in the catalogue");
        return;
    }
    EnterNextPicture(*next);
}

void EndAndCountineCanvas::EnterNextPicture(const levelXML& next) {
    // Written before EnterGame, so the stored id already names the new picture while it is being
    // entered. The caller must have filled nextSvginfo.
    PlayerPrefs::SetInt(StoredKeys::CurrentPicId, next.id);
    if (CompletionMenu* entry = MenuFor("entering the next picture")) {
        entry->EnterGame(next.name, nextSvginfo, false);
    }
}

// ---------------------------------------------------------------- back, close, dialog buttons

void EndAndCountineCanvas::OnClickBackGamingBtn() {
    // In dialog mode going back is the same as closing; what follows returns to the picture being
    // coloured.
    if (InDialogMode()) {
        CloseSharePanel();
        return;
    }
    ReportSharePanelEvent("share_back_edit");
    ShowColoringScreen(true);
    ShowPanel(false);
    if (rawImage) {
        rawImage->setTexture(defaultTexture);
    }
    // Undoes the switch made by OpenSharePanel, so colouring can go on.
    if (GamingUI* coloring = GamingUI::Instance()) {
        coloring->playing = true;
    }
    Debug::Log("ShowBanner again - - ");
    AdsReflection::ShowBanner();
}

void EndAndCountineCanvas::OnClickCloseButton() {
    if (InDialogMode()) {
        CloseSharePanel();
        return;
    }
    AdsReflection::AddInterstitialCloseAction(
        Delegate<>(this, &EndAndCountineCanvas::OnBackHomeInterCompleteCallback));
    // With an ad the panel stays open until OnBackHomeInterCompleteCallback closes it; without one
    // it closes at once.
    if (AdsReflection::IsAvailableInterstitial()) {
        Debug::Log("插屏广告开始播放");
        GameState::currentGameState = currentState::interstitial;
        AdsReflection::ShowInter();
    } else {
        CloseSharePanel();
    }
}

void EndAndCountineCanvas::OnBackHomeInterCompleteCallback() {
    Debug::Log("插屏广告关闭 -- ");
    TGAEvent::BaseTrackProductNameEvent("interstitial_show", "position", "share_back");
    TGAEvent::TrackSetUserAddProperty("interstitial_frequency", 1);
    AdsReflection::RemoveInterstitialCloseAction(
        Delegate<>(this, &EndAndCountineCanvas::OnBackHomeInterCompleteCallback));
    CloseSharePanel();
}

void EndAndCountineCanvas::CloseSharePanel() {
    ShowPanel(false);
    if (rawImage) {
        rawImage->setTexture(defaultTexture);
    }
    // A dialog only hides itself. Leaving the colouring screen and reporting the return home
    // belong to the completion screen.
    if (InDialogMode()) {
        return;
    }
    if (GamingUI* coloring = GamingUI::Instance()) {
        coloring->BackMenuPanel();
    }
    TGAEvent::TrackAttributeGroupCommonEventAndEvents("share_back_home", false, picType, "", id, 0.0f, 0,
                                                      "normal", GameState::currentPicPostion, "close_button");
}

void EndAndCountineCanvas::OnClickDuplicate() {
    if (InDialogMode()) {
        // The controller is told before the panel closes, and the panel closes even when there is
        // no menu to tell.
        if (CompletionMenu* dialogs = MenuFor("restart")) {
            dialogs->OnClickDuplicate(openPanelType);
        }
    }
    CloseSharePanel();
}

void EndAndCountineCanvas::OnClickDelete() {
    // Without a confirmation popup nothing is deleted, since the record must not go without the
    // player's consent.
    ConfirmPopupUI* confirm = deleteConfirm.get();
    if (!confirm) {
        Debug::LogError("EndAndCountineCanvas: no delete confirmation in the scene; " + levelName +
                        " is kept");
        return;
    }
    // The answer may come after this panel is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    Ref<EndAndCountineCanvas> self(this);
    confirm->Ask([self] {
        if (EndAndCountineCanvas* panel = self.get()) {
            panel->DeleteRecord();
        }
    });
}

void EndAndCountineCanvas::DeleteRecord() {
    if (CompletionMenu* dialogs = MenuFor("delete")) {
        dialogs->OnClickDelete();
    }
    CloseSharePanel();
}

// ---------------------------------------------------------------- save and share

void EndAndCountineCanvas::OnClickSave() {
    ReportSharePanelEvent("save_click");
    TGAEvent::TrackSetUserAddProperty("save_count", 1);
    GetStoragePermission();
    if (InDialogMode()) {
        // A dialog has no picture on the colouring screen to capture, so the record's existing
        // progress image is saved.
        std::string progressImage = DataFileOf(kProgressSuffix);
        auto save = Sdk<AdsContract::GalleryFn>(AdsContract::kAdsManagerClass, AdsContract::kSaveToGallery);
        if (save && !progressImage.empty()) {
            save(ObjectName(), kSaveCallback, progressImage, levelName);
        }
        return;
    }
    if (capturedName.empty()) {
        return;
    }
    // When a capture with this name exists, the new one gets a random prefix from 0 to 999, such
    // as "17_" before the record name. The name is built from levelName each time, so prefixes do
    // not pile up, and capturedName keeps it for a later share.
    if (!FileUtil::Exists(capturedName)) {
        Debug::LogError("android11_03  : " + Paths::persistentDataPath());
    } else {
        int r = std::uniform_int_distribution<int>(0, kRandomPrefixMax)(random_);
        capturedName =
            Paths::persistentDataPath() + "/" + std::to_string(r) + "_" + levelName + kCaptureSuffix;
        Debug::LogError("android11_02  : " + capturedName);
    }
    StartCoroutine(CaptureFreeRoutine(capturedName, false));
}

void EndAndCountineCanvas::OnClickShareImage() {
    ReportSharePanelEvent("share_click");
    TGAEvent::TrackSetUserAddProperty("share_count", 1);
    if (!InDialogMode()) {
        // Captures the picture again under the current capturedName, which may be the prefixed one
        // left by OnClickSave.
        if (!capturedName.empty()) {
            StartCoroutine(CaptureFreeRoutine(capturedName, true));
        }
        return;
    }
    std::string progressImage = DataFileOf(kProgressSuffix);
    auto share = Sdk<AdsContract::GalleryFn>(AdsContract::kAdsManagerClass, AdsContract::kShareGallery);
    if (share && !progressImage.empty()) {
        share(ObjectName(), kShareCallback, progressImage, kShareTitle);
    }
}

void EndAndCountineCanvas::GetStoragePermission() {
    bool granted = true;
    for (const char* permission : kStoragePermissions) {
        // A single missing permission is enough to request the whole list below.
        granted = granted && Permission::HasUserAuthorizedPermission(permission);
    }
    if (granted) {
        return;
    }
    for (const char* permission : kStoragePermissions) {
        Permission::RequestUserPermission(permission);
    }
}

// Captures to a path chosen by the caller, leaving capturedName untouched.
void EndAndCountineCanvas::CaptureOriginScreenShot(const std::string& _capturedName, bool isShare) {
    StartCoroutine(CaptureFreeRoutine(_capturedName, isShare));
}

// The name is taken by value because the coroutine outlives the call: a reference to capturedName
// could change or dangle while it waits.
Routine EndAndCountineCanvas::CaptureFreeRoutine(std::string _CaptureName, bool isShare) {
    Ref<Camera> camera = Camera::main();
    if (!camera) {
        Debug::LogError("EndAndCountineCanvas: no main camera to capture " + _CaptureName);
        co_return;
    }
    auto target = std::make_shared<RenderTexture>(kCaptureWidth, kCaptureHeight, kCaptureSupersampling);
    camera->setTargetTexture(target);
    camera->Render();
    // The pixels are read only after the frame has ended, when the camera's draw into the target
    // is complete.
    co_await WaitForEndOfFrame{};

    RenderTexture::setActive(target.get());
    Texture2D image(kCaptureWidth, kCaptureHeight, TextureFormat::RGB24);
    bool read = image.ReadPixels(
        Rect{0.0f, 0.0f, static_cast<float>(kCaptureWidth), static_cast<float>(kCaptureHeight)}, 0, 0);
    image.Apply();
    // The camera may have been destroyed during the wait, hence the second test. Detaching it lets
    // it draw to the screen again, and both links to the target are cut before it is released.
    if (camera) {
        camera->setTargetTexture(nullptr);
    }
    RenderTexture::setActive(nullptr);
    target.reset();
    // A failed read or write ends here, so the native side is not given the path of a file that
    // was not written.
    if (!read || !image.SavePNG(_CaptureName)) {
        Debug::LogError("EndAndCountineCanvas: the capture " + _CaptureName + " could not be written");
        co_return;
    }
    co_await WaitForEndOfFrame{};

    // One capture ends in exactly one native call: sharing, or saving to the gallery.
    if (isShare) {
        if (auto share =
                Sdk<AdsContract::ShareNativeFn>(AdsContract::kCommonUtilsClass, AdsContract::kShareNative)) {
            share(ObjectName(), kShareCallback, _CaptureName, kShareTitle);
        }
    } else if (auto save =
                   Sdk<AdsContract::SaveMediaFn>(AdsContract::kAdsManagerClass, AdsContract::kSaveMedia)) {
        constexpr int kPicture = 0;
        save(ObjectName(), kSaveCallback, _CaptureName, kPicture);
    }
}

// Saves and shares an image that already exists, without capturing; each call is skipped on its
// own when its native method is missing.
void EndAndCountineCanvas::ShareImageOnOther(const std::string& _CaptureName) {
    if (auto save = Sdk<AdsContract::GalleryFn>(AdsContract::kAdsManagerClass, AdsContract::kSaveToGallery)) {
        save(ObjectName(), kSaveCallback, _CaptureName, levelName);
    }
    if (auto share =
            Sdk<AdsContract::ShareNativeFn>(AdsContract::kCommonUtilsClass, AdsContract::kShareNative)) {
        share(ObjectName(), kShareCallback, _CaptureName, kShareTitle);
    }
}

// "0" means saved and "2" means failed; other codes give an empty text. Any system language other
// than "English" gets the Chinese wording.
std::string EndAndCountineCanvas::SaveNotice(const std::string& toast, const std::string& systemLanguage) {
    bool english = systemLanguage == "English";
    if (toast == "0") {
        return english ? "Saved!" : "保存成功";
    }
    if (toast == "2") {
        return english ? "Fail to save!" : "保存失败";
    }
    return "";
}

void EndAndCountineCanvas::GetGameFuncName(const std::string& toast) {
    std::string notice = SaveNotice(toast, InterfaceLanguage::SystemLanguageName());
    // An empty notice marks a result code with nothing to tell the player.
    if (notice.empty()) {
        return;
    }
    if (auto show = Sdk<AdsContract::ShowToastFn>(AdsContract::kCommonUtilsClass, AdsContract::kShowToast)) {
        show(notice);
    }
}

// Takes the share result and ignores it; no notice follows a share.
void EndAndCountineCanvas::GetGameFuncShareName(const std::string& /*toast*/) {}

// ---------------------------------------------------------------- notice banner

void EndAndCountineCanvas::OnSaveCallBackAnim(const std::string& callbackState) {
    if (callbackText) {
        callbackText->setText(callbackState);
    }
    RectTransform* banner = RectOf(callbackImage.get());
    if (!banner) {
        return;
    }
    float drop = kNoticeDrop;
    // Behind a notch the banner must slide down by its whole enlarged height. A height of 120 with
    // a notch of 50 gives a size and a drop of 170.
    if (_hasNotch) {
        // Taller by the inset once, so the text shows below the notch; it does not grow
        // again with every notice.
        banner->setSizeDelta({banner->sizeDelta().x, noticeHeight_ + _notchSize});
        drop = banner->sizeDelta().y;
    }
    // Stops both tweens of an earlier notice, including a return still waiting for its delay,
    // which would otherwise pull the new banner up too soon.
    Tween::Kill(banner);
    banner->setAnchoredPosition({0.0f, 0.0f});
    UiTweens::AnchorPos(banner, {0.0f, -drop}, kNoticeMoveSeconds);
    // Both tweens are created together, so this delay counts from the start of the drop and
    // includes the time the drop takes.
    UiTweens::AnchorPos(banner, {0.0f, 0.0f}, kNoticeMoveSeconds).SetDelay(kNoticeStaySeconds);
}

// ---------------------------------------------------------------- helpers

void EndAndCountineCanvas::ShowPanel(bool shown) {
    SetShown(shareCanvas.get(), shown);
}

// The colouring and menu canvases are switched in opposite directions, so one call swaps the two
// screens.
void EndAndCountineCanvas::ShowColoringScreen(bool shown) {
    SetShown(gamingCanvas.get(), shown);
    SetShown(menuUICanvas.get(), !shown);
}

void EndAndCountineCanvas::ReportSharePanelEvent(const std::string& eventName) const {
    TGAEvent::TrackAttributeGroupCommonEvent(eventName, false, picType, "", id, 0.0f, 0, "normal",
                                             GameState::currentPicPostion);
}

// Null when no menu is set, after a warning that names the skipped step; callers test the result
// and carry on without it.
CompletionMenu* EndAndCountineCanvas::MenuFor(const std::string& step) const {
    if (!menu) {
        Debug::LogWarning("EndAndCountineCanvas: no menu in this scene; " + step + " skipped");
    }
    return menu;
}

// Native calls receive this name as the address for their callback message.
std::string EndAndCountineCanvas::ObjectName() const {
    return gameObject()->name();
}

std::string EndAndCountineCanvas::DataFileOf(const std::string& suffix) const {
    std::string fileName = levelName + suffix;
    // The empty name is tested separately, because the suffix alone could pass as a valid file
    // name. Callers treat the empty result as "do nothing".
    if (levelName.empty() || !FileUtil::IsSafeFileName(fileName)) {
        Debug::LogError("EndAndCountineCanvas: the record name \"" + levelName +
                        "\" cannot name a file in the data folder");
        return "";
    }
    return Paths::persistentDataPath() + "/" + fileName;
}
