#include "scenes/SdkObjectsBuilder.h"

#include "platform/core/GameObject.h"
#if FENNICK_WITH_ADS
#include "ads/module/AdsEnvironment.h"
#include "ads/module/AdsManager.h"
#endif

void SdkObjectsBuilder::EnsureBuilt([[maybe_unused]] bool showAds) {
#if FENNICK_WITH_ADS
    if (VNSDK::AdsManager::instance) {
        return;
    }
    GameObject::Create("AdsManager")->AddComponent<VNSDK::AdsManager>();
    if (showAds) {
        VNSDK::AdsEnvironment::Current().shouldShowADS = [] { return true; };
    }
#endif
}
