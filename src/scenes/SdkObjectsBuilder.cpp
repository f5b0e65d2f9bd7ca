/*
 * Creates the ads manager object only when no instance exists; without FENNICK_WITH_ADS it does
 * nothing.
 */
#include "scenes/SdkObjectsBuilder.h"

#include "platform/core/GameObject.h"
#if FENNICK_WITH_ADS
#include "ads/module/AdsManager.h"
#endif

void SdkObjectsBuilder::EnsureBuilt() {
#if FENNICK_WITH_ADS
    if (VNSDK::AdsManager::instance) {
        return;
    }
    GameObject::Create("AdsManager")->AddComponent<VNSDK::AdsManager>();
#endif
}
