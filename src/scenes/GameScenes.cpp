#include "scenes/GameScenes.h"

#include "data/GameRoot.h"
#include "picture/PictureViewer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "scenes/ColoringScreenBuilder.h"
#include "scenes/PictureRootBuilder.h"
#include "scenes/SdkDebugScene.h"
#include "settings/AudioController.h"

namespace {
void BuildMainScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->setTag(Camera::kMainCameraTag);
    cameraObject->transform()->setPosition({0.0f, 0.0f, PictureRootBuilder::kCameraDepth});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->setBackgroundColor(Color{0.98f, 0.96f, 0.93f, 1.0f});
    GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    if (!AudioController::Instance()) {
        AudioController::Create();
    }
}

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
    SceneManager::RegisterScene(kMainScene, [](Scene&) { BuildMainScene(); });
    SceneManager::RegisterScene(kPictureScene, [settings](Scene&) { BuildPictureScene(settings); });
    SceneManager::RegisterScene(SdkDebugScene::kName, [](Scene&) { SdkDebugScene::Build(); });
}
