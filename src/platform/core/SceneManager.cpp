/*
 * Static front for the engine, which holds the scenes and carries out the loads; the work done
 * here is counting scenes and moving objects into the kept-objects scene.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <algorithm>

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    Engine::Instance().RegisterScene(name, std::move(builder));
}

bool SceneManager::HasScene(const std::string& name) {
    return Engine::Instance().HasScene(name);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Engine::Instance().RequestLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Engine::Instance().RequestLoadAsync(name, mode);
}

Scene* SceneManager::GetActiveScene() {
    return Engine::Instance().activeScene();
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    return Engine::Instance().SceneByName(name);
}

// The kept-objects scene is left out, so two loaded scenes plus that one give 2.
int SceneManager::sceneCount() {
    // Asked for before the walk: the first ask creates the kept-objects scene, which adds
    // it to the list being walked.
    const Scene* keep = Engine::Instance().dontDestroyScene();
    int count = 0;
    Engine::Instance().ForEachScene([&](const Scene& scene) { count += &scene != keep ? 1 : 0; });
    return count;
}

// Keeps the whole tree the object belongs to, not just the object, because ownership moves from
// the root down. MoveObjectTree leaves the root lists alone, so the root is taken out of one and
// appended to the other here.
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    Transform* root = object->transform()->root();
    Scene* keep = Engine::Instance().dontDestroyScene();
    Scene* from = root->gameObject()->scene();
    if (from == keep) {
        return;
    }
    auto& roots = from->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    from->MoveObjectTree(root->gameObject(), keep);
    keep->roots_.push_back(root);
}
