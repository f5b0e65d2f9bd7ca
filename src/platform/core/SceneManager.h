// Scenes are builder functions registered by name; loading one runs its builder into a
// fresh scene, the way a scene file would be instantiated. A single load replaces every
// loaded scene except the objects kept by DontDestroyOnLoad; an additive load adds one.
#pragma once

#include "platform/core/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);

    // Takes effect at the end of the current frame (at once outside a frame).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds the scene at the end of a later frame, once allowSceneActivation is true.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static void DontDestroyOnLoad(GameObject* object);
};
