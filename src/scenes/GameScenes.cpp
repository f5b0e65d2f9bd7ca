#include "scenes/GameScenes.h"

#include "picture/PictureViewer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "scenes/ColoringScreenBuilder.h"
#include "scenes/MainSceneBuilder.h"
#include "scenes/PictureRootBuilder.h"
#include "scenes/SdkDebugScene.h"
#include "scenes/SdkObjectsBuilder.h"
#include "settings/AudioController.h"

namespace {
// --picture: the colouring screen on that file; with --painted the picture alone in its
// target colours, framed exactly (the look of thumbnails, for comparisons).
void BuildPictureScene(const GameScenes::Settings& settings) {
    if (!AudioController::Instance()) {
        AudioController::Create();
    }
    if (!settings.painted) {
        ColoringScreenBuilder::Build({settings.picture, settings.record});
        return;
    }
    PictureRootBuilder::Built built = PictureRootBuilder::Build();
    auto* viewer = GameObject::Create("PictureViewer")->AddComponent<PictureViewer>();
    viewer->path = settings.picture;
    viewer->svgImport = built.svgImport;
    viewer->camera = built.camera;
}
} // namespace

void GameScenes::Register(const Settings& settings) {
    SceneManager::RegisterScene(kMainScene, [settings](Scene&) {
        SdkObjectsBuilder::EnsureBuilt(false);
        MainSceneBuilder::Build(settings);
    });
    SceneManager::RegisterScene(kPictureScene, [settings](Scene&) { BuildPictureScene(settings); });
    SceneManager::RegisterScene(SdkDebugScene::kName, [](Scene&) { SdkDebugScene::Build(); });
}
