/*
 * Ties each scene name to a function that builds its objects in code; the consent, splash and main
 * scenes put the SDK objects in place before their own.
 */
#include "scenes/GameScenes.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "scenes/MainSceneBuilder.h"
#include "scenes/PictureSceneBuilder.h"
#include "scenes/SdkDebugScene.h"
#include "scenes/SdkObjectsBuilder.h"
#include "scenes/StartupScreensBuilder.h"
#include "startup/GameState.h"

void GameScenes::Register(const Settings& settings) {
    SceneManager::RegisterScene(kConsentScene, [](Scene&) {
        SdkObjectsBuilder::EnsureBuilt();
        StartupScreensBuilder::BuildConsentScene();
    });
    SceneManager::RegisterScene(kSplashScene, [](Scene&) {
        SdkObjectsBuilder::EnsureBuilt();
        StartupScreensBuilder::BuildSplashScene();
    });
    // The settings are captured by value here and for the picture scene, so the stored builders do
    // not depend on the caller's object still existing.
    SceneManager::RegisterScene(kMainScene, [settings](Scene&) {
        SdkObjectsBuilder::EnsureBuilt();
        StartupScreensBuilder::EnsureConfig();
        GameObject::Create("GameState")->AddComponent<GameState>();
        MainSceneBuilder::Build(settings);
        StartupScreensBuilder::BuildLoadingScreen();
    });
    SceneManager::RegisterScene(kPictureScene, [settings](Scene&) { PictureSceneBuilder::Build(settings); });
    SceneManager::RegisterScene(SdkDebugScene::kName, [](Scene&) { SdkDebugScene::Build(); });
}
