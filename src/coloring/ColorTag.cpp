/*
 * Handles the clicks and the lock image of a tag button. The tag bar writes index and page and
 * then calls RefreshUI, which sets the lock at once and again after a short wait. ClickTag has
 * GamingUI drop the selected colour before it turns the pages.
 */
#include "coloring/ColorTag.h"

#include "analytics/TGAEvent.h"
#include "coloring/ColorSelectPageView.h"
#include "coloring/GamingUI.h"
#include "coloring/PaletteLock.h"
#include "data/StoredKeys.h"
#include "platform/core/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "settings/AudioController.h"

void ColorTag::Start() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    auto* root = dynamic_cast<RectTransform*>(transform()->root());
    if (rect && root) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, root->rect().width / 2.0f);
    }
}

void ColorTag::ClickTag() {
    // A button that has not been given its tag yet still has index -1 and ignores clicks.
    if (index < 0) {
        return;
    }
    Debug::Log("click tag");
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayChangePalette();
    }
    GamingUI* ui = GamingUI::Instance();
    if (ui) {
        ui->OnToggleSetDefault();
    }
    TGAEvent::BaseTrackProductNameEvent("change_palette", "id", ui ? ui->levelName : std::string());
    if (!PlayerPrefs::HasKey(StoredKeys::Step5ClickTag)) {
        PlayerPrefs::SetString(StoredKeys::Step5ClickTag, "true");
    }
    if (ColorSelectPageView* pages = ColorSelectPageView::Instance()) {
        pages->ScrollToPage(page);
    }
}

bool ColorTag::ColorTagArrayCanUse() const {
    return PaletteLock::PageUsable(index);
}

void ColorTag::ShowLock() {
    if (lock_image) {
        // Tag 0 holds the picture's own colours, so it shows no lock.
        lock_image->SetActive(index > 0 && !ColorTagArrayCanUse());
    }
}

void ColorTag::RefreshUI() {
    ShowLock();
    if (index > 0 && isActiveAndEnabled()) {
        StartCoroutine(RecheckLock());
    }
}

Routine ColorTag::RecheckLock() {
    co_await WaitForSeconds{kLockRecheckSeconds};
    // The index is read after the wait, so a button recycled meanwhile shows the lock of its new
    // tag.
    ShowLock();
}
