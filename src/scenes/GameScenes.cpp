#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/MainSceneBuilder.h"
#include "scenes/PictureSceneBuilder.h"
#include "scenes/SdkDebugScene.h"
#include "scenes/SdkObjectsBuilder.h"

void GameScenes::Register(const Settings& settings) {
    SceneManager::RegisterScene(kMainScene, [settings](Scene&) {
        SdkObjectsBuilder::EnsureBuilt(false);
        MainSceneBuilder::Build(settings);
    });
    SceneManager::RegisterScene(kPictureScene, [settings](Scene&) { PictureSceneBuilder::Build(settings); });
    SceneManager::RegisterScene(SdkDebugScene::kName, [](Scene&) { SdkDebugScene::Build(); });
}
