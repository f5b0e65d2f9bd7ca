/*
 * Runs the loading screen as a chain: Start sets the bar and begins the fade, the end of the fade
 * starts EnterMain, and that hands over to EnterNextScene, which destroys the object. Each wait
 * begins only after the one before it has ended.
 */
#include "startup/StartLoadUI.h"

#include "data/ABTestConfig.h"
#include "data/LoadRoot.h"
#include "data/MenuPanels.h"
#include "data/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <functional>

void StartLoadUI::Start() {
    if (slider) {
        slider->setValue(kStartProgress);
    }
    TextEffec();
}

void StartLoadUI::TextEffec() {
    // Moves from 0.12 to the bar's maximum at an even pace: with a maximum of 1 it stands at 0.56
    // after 1.5 seconds.
    if (Slider* bar = slider.get()) {
        // The bar runs along with the greeting, so the wait reads as progress.
        Tween::To<float>(
            bar, [bar] { return bar->value(); }, [bar](const float& v) { bar->setValue(v); }, bar->maxValue(),
            kFadeSeconds)
            .SetEase(Ease::Linear);
    }
    // With no greeting there is no fade to wait for, so the next step starts at once.
    if (!helloText) {
        NextLoad();
        return;
    }
    // The fade may outlast this object, so the callback holds a Ref and does nothing once the
    // object is gone.
    UiTweens::Fade(helloText.get(), 1.0f, kFadeSeconds).OnComplete([self = Ref<StartLoadUI>(this)] {
        if (StartLoadUI* ui = self.get()) {
            ui->NextLoad();
        }
    });
}

void StartLoadUI::NextLoad() {
    StartCoroutine(EnterMain());
}

Routine StartLoadUI::EnterMain() {
    co_await WaitUntil{[] { return LoadRoot::inst() && LoadRoot::inst()->isLoadEnd; }};
    StartCoroutine(EnterNextScene());
}

Routine StartLoadUI::EnterNextScene() {
    co_await WaitUntil{
        [] { return ABTestConfig::Instance() && ABTestConfig::Instance()->ABTestDownloadOver; }};
    // Only the key's presence counts, not its value.
    if (!PlayerPrefs::HasKey(StoredKeys::GuideSystemState)) {
        if (menuPanels) {
            menuPanels->EnterGuideStep1();
        }
    }
    Object::Destroy(gameObject());
}
