/*
 * Collects the tracking panel's sections, lets the layout groups place them while the panel is
 * invisible, then fades and slides them in one after another. Start prepares the sections and
 * StagedLayout leads through the layout steps to Show, which records the resting positions the
 * slides end at. allSections and allSectionTrans are filled together, so one index means the same
 * section in both. Both ways out of the panel play the click, start the splash sequence and switch
 * the panel off.
 */
#include "startup/TrackAuthorizeController.h"

#include "data/AndroidConfig.h"
#include "data/StoredKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "startup/RequestManager.h"
#include "startup/SectionImageChild.h"
#include "startup/SectionTxtChild.h"
#include "startup/SplashAdManager.h"

namespace {

// Accepts a null rect and one without a layout group; both leave things as they are.
void SetLayoutEnabled(RectTransform* rect, bool enabled) {
    if (VerticalLayoutGroup* layout = rect ? rect->GetComponent<VerticalLayoutGroup>() : nullptr) {
        layout->setEnabled(enabled);
    }
}

// The first control of type T below `root`, not counting root itself.
template <class T> T* FirstBelow(Transform* root) {
    // Searches the children in order and returns the first match at any depth. Leaving root out
    // matters to BuildSections, which has already added root's own control and would otherwise
    // list it twice.
    for (Transform* child : root->children()) {
        if (T* found = child->gameObject()->GetComponentInChildren<T>(true)) {
            return found;
        }
    }
    return nullptr;
}

void StartSplashSequence() {
    if (SplashAdManager* splash = SplashAdManager::Instance()) {
        AndroidConfig* settings = AndroidConfig::Instance();
        // Without an AndroidConfig the flag is false, so a new player goes to the main scene
        // without a splash advertisement.
        splash->InitOMAd(settings && settings->first_into_splash);
    }
}

} // namespace

void TrackAuthorizeController::Start() {
    // Zero scale hides the panel but leaves it active, so its routine and layout groups can still
    // run.
    transform()->setLocalScale(Vector3::zero());
    BuildSections();
    // Must follow BuildSections, which reads the original colours that this overwrites.
    ClearSections();
    SetLayoutEnabled(allContent.get(), false);
    SetLayoutEnabled(middleContent.get(), false);
    StartCoroutine(StagedLayout());
}

void TrackAuthorizeController::BuildSections() {
    allSectionTrans.clear();
    allSections.clear();
    if (!allContent) {
        return;
    }
    for (Transform* child : allContent->children()) {
        allSectionTrans.emplace_back(child);
        auto section = std::make_unique<Section>();
        section->image = child->GetComponent<Image>();
        section->text = child->GetComponent<Text>();
        // A section with neither image nor text is still kept: its elements fade and it slides
        // like the others.
        if (section->image || section->text) {
            section->Init();
        }
        for (Transform* c : child->children()) {
            // Up to four elements come from each child: its own image and text, and the first of
            // each nested below it. A button with an image and a label inside gives its own image
            // here and the label through FirstBelow; further nested images or texts are not
            // collected and so do not fade.
            if (Image* image = c->GetComponent<Image>()) {
                section->allChildren.push_back(std::make_unique<SectionImageChild>(image));
            }
            if (Text* text = c->GetComponent<Text>()) {
                section->allChildren.push_back(std::make_unique<SectionTxtChild>(text));
            }
            if (Image* image = FirstBelow<Image>(c)) {
                section->allChildren.push_back(std::make_unique<SectionImageChild>(image));
            }
            if (Text* text = FirstBelow<Text>(c)) {
                section->allChildren.push_back(std::make_unique<SectionTxtChild>(text));
            }
        }
        for (const auto& element : section->allChildren) {
            element->Init();
        }
        allSections.push_back(std::move(section));
    }
}

void TrackAuthorizeController::ClearSections() {
    for (const auto& section : allSections) {
        section->DoColorClear();
        section->DoChildrenColorClear();
    }
}

// Switches the inner layout group on before the outer one, with a pause after each, so that the
// outer group arranges contents that have already settled and Show reads final positions.
Routine TrackAuthorizeController::StagedLayout() {
    co_await WaitForSeconds{kLayoutSeconds};
    VertialGroupRefresh();
    co_await WaitForSeconds{kStepSeconds};
    AllContentRefrsh();
    co_await WaitForSeconds{kStepSeconds};
    Show();
}

void TrackAuthorizeController::VertialGroupRefresh() {
    SetLayoutEnabled(middleContent.get(), true);
}

void TrackAuthorizeController::AllContentRefrsh() {
    SetLayoutEnabled(allContent.get(), true);
}

void TrackAuthorizeController::Show() {
    gameObject()->SetActive(true);
    // Has to run before DoMove shifts the sections. An entry that is not a RectTransform gets no
    // position, and its DoMove then returns without moving it.
    for (size_t i = 0; i < allSections.size() && i < allSectionTrans.size(); ++i) {
        if (auto* rect = dynamic_cast<RectTransform*>(allSectionTrans[i].get())) {
            allSections[i]->setOriginPos(rect);
        }
    }
    transform()->setLocalScale(Vector3::one());
    // The sections move on their own from here.
    SetLayoutEnabled(allContent.get(), false);
    // Start cleared them already; repeating it here makes each Show begin from transparent
    // colours.
    ClearSections();
    StartCoroutine(ShowSections());
}

// The three calls only start their animations, so the pause is counted from a section's start, not
// from its end.
Routine TrackAuthorizeController::ShowSections() {
    for (const auto& section : allSections) {
        section->DoColor();
        section->DoChildrenColor();
        section->DoMove();
        co_await WaitForSeconds{kSectionSeconds};
    }
}

void TrackAuthorizeController::PlayClick() {
    if (AudioSource* click = audioSource.get()) {
        click->Play();
    }
}

void TrackAuthorizeController::SendIDFARequest() {
    PlayClick();
    // Not a routine of this panel: the panel is switched off at once, the request follows.
    Sequence::Create()
        .AppendInterval(kRequestDelaySeconds)
        .AppendCallback([self = Ref<TrackAuthorizeController>(this)] {
            // The panel may be destroyed during the delay; the request is then dropped.
            if (TrackAuthorizeController* panel = self.get()) {
                panel->requestIDFAUI();
            }
        });
    gameObject()->SetActive(false);
}

void TrackAuthorizeController::requestIDFAUI() {
    // The tracking permission is an iOS prompt; the Android SDK has nothing to ask.
    PlayerPrefs::SetString(StoredKeys::RequestIDFAState, "Done");
    // Comes after the stored "Done", so the answer is recorded before the splash sequence begins.
    StartSplashSequence();
}

void TrackAuthorizeController::HideWindow() {
    PlayClick();
    SceneManager::LoadScene(RequestManager::kSplashScene);
    StartSplashSequence();
    gameObject()->SetActive(false);
}
