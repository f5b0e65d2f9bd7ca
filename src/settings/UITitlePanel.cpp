#include "settings/UITitlePanel.h"

#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "platform/core/MethodRegistry.h"
#include "platform/ui/RawImage.h"

#include <vector>

void UITitlePanel::Awake() {
    MethodRegistry::Register<void(Transform&)>(kClassName, kInitTitleMethod, &UITitlePanel::InitTitleUnder);
}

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
    _bannerImage->setTexture(UIMain::lang() == Lang::zh ? banner_CN : banner_EN);
}
