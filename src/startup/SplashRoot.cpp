/*
 * Starts loading the next scene alongside this one, then shows the tips banner and fits its width.
 * With an empty scene name it logs an error and does neither.
 */
#include "startup/SplashRoot.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void SplashRoot::Start() {
    if (nextSceneName.empty()) {
        Debug::LogError("请设置下一个要显示的场景名称");
        return;
    }
    async = SceneManager::LoadSceneAsync(nextSceneName, LoadSceneMode::Additive);
    if (RectTransform* banner = tipsRect.get()) {
        banner->gameObject()->SetActive(true);
        // A text 200 wide gives 200 + 84 + 48 = 332; without a text the banner is 132 wide. The
        // height stays as it was.
        float textWidth = tipsTxt ? tipsTxt->preferredWidth() : 0.0f;
        banner->setSizeDelta(Vector2{textWidth + kTextPadding + kIconWidth, banner->sizeDelta().y});
    }
}
