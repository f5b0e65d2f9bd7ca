/*
 * Puts the art for the game's current language on a title banner, either directly or on the first
 * panel found under a container. A missing panel or image logs a warning and changes nothing.
 */
#include "settings/UITitlePanel.h"

#include "data/InterfaceLanguage.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/ui/RawImage.h"

#include <vector>

void UITitlePanel::InitTitleUnder(Transform& container) {
    std::vector<UITitlePanel*> panels = container.gameObject()->GetComponentsInChildren<UITitlePanel>(true);
    if (panels.empty()) {
        Debug::LogWarning("UITitlePanel: no title panel under \"" + container.gameObject()->name() + "\"");
        return;
    }
    panels.front()->InitTitle();
}

void UITitlePanel::InitTitle() {
    if (!_bannerImage) {
        Debug::LogWarning("UITitlePanel: no banner image on \"" + gameObject()->name() + "\"");
        return;
    }
    // Only zh selects the Chinese art; every other language gets the English one.
    _bannerImage->setTexture(InterfaceLanguage::Current() == Lang::zh ? banner_CN : banner_EN);
}
