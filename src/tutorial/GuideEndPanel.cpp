/*
 * Plays the completion hints as a timed routine whose path is picked by one stored value. Start
 * switches both finger animations off; OpenEndPanel switches on what it needs, and a value other
 * than -1 or 1 ends it at once with no hint.
 */
#include "tutorial/GuideEndPanel.h"

#include "data/StoredKeys.h"
#include "effects/FingerDownAnim.h"
#include "effects/PZG_Base.h"
#include "platform/core/Debug.h"
#include "platform/storage/PlayerPrefs.h"

namespace {
void Enable(const Ref<FingerDownAnim>& anim, bool enabled) {
    if (anim) {
        anim->setEnabled(enabled);
    }
}
} // namespace

void GuideEndPanel::Start() {
    Enable(_saveAnim, false);
    Enable(_nextAnim, false);
}

Routine GuideEndPanel::OpenEndPanel() {
    int shown = PlayerPrefs::GetInt(StoredKeys::FisterOpenEnd, -1);
    Debug::Log("fisterOpenEnd ==> " + std::to_string(shown));
    if (shown == -1) {
        Enable(_saveAnim, true);
        Enable(_nextAnim, true);
        if (pZG_Base) {
            pZG_Base->PZG_Start();
        }
        // Stored before the first wait, so a routine cut short during the hints still counts as
        // the first showing.
        PlayerPrefs::SetInt(StoredKeys::FisterOpenEnd, 1);
        co_await WaitForSeconds{2.0f};
        if (pZG_Base) {
            pZG_Base->PZG_End();
        }
        if (pZG_Base_2) {
            pZG_Base_2->PZG_Start();
        }
        co_await WaitForSeconds{2.0f};
        if (pZG_Base_2) {
            pZG_Base_2->PZG_End();
        }
    } else if (shown == 1) {
        co_await WaitForSeconds{0.3f};
        if (_nextAnim) {
            _nextAnim->gameObject()->SetActive(true);
            _nextAnim->setEnabled(true);
        }
        co_await WaitForSeconds{2.0f};
    }
}
