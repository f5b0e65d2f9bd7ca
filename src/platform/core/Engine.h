// The frame loop and the world it runs: loaded scenes, the components in creation order,
// deferred destroys and scene loads. One frame runs, in order:
//   input → gestures → native messages → Start of new components → Update → routines
//   (next frame, seconds, conditions) → LateUpdate → render → end-of-frame routines →
//   deferred destroys → scene loads.
// Subsystems of the platform (input, gestures, renderer) plug in as frame hooks.
#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Clock;
class GameObject;
class Object;
class Scene;

enum class FramePhase { Input, Gestures, Render };

class Engine {
  public:
    static Engine& Instance();

    // Destroys every scene, object, routine and hook and starts over: tests call it
    // between cases; the program once at start.
    void Reset(Clock* clock);
    // One frame of the loop.
    void RunFrame();
    bool inFrame() const { return inFrame_; }

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // Application events, passed to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Scene plumbing behind SceneManager.
    void RegisterScene(const std::string& name, SceneManager::Builder builder);
    bool HasScene(const std::string& name) const;
    void RequestLoad(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name, LoadSceneMode mode);
    Scene* activeScene() const { return activeScene_; }
    Scene* dontDestroyScene();
    Scene* SceneByName(const std::string& name) const;
    // Visits the loaded scenes in load order. The list must not change while it is walked
    // (no scene loaded or unloaded, no first DontDestroyOnLoad): the engine asserts it.
    template <class F> void ForEachScene(F&& visit) const;
    // The place of a loaded scene in load order, -1 for one not loaded.
    int SceneIndex(const Scene* scene) const;
    // The scene new objects go to: the one being built, else the active one.
    Scene* TargetScene();

    // Object plumbing behind GameObject, Component and Object.
    void Register(Component* component);
    void Unregister(Component* component);
    bool buildingScene() const { return !buildStack_.empty(); }
    void ScheduleDestroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void DestroyChildrenImmediate(GameObject* parent);

  private:
    struct DelayedDestroy {
        Object* object;
        std::shared_ptr<struct ObjectLife> life;
        double at;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation; // null for a plain LoadScene
    };
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };

    // Components in creation order, each list holding the ones that take part in one pass;
    // a component knows its place in each, so leaving is O(1). Places left empty are
    // squeezed out between passes once they are many.
    struct ComponentList {
        std::vector<Component*> items;
        size_t empty = 0;
        size_t Component::Slots::*slot;
        void Add(Component* component);
        void Remove(Component* component);
        void Compact();
        void Clear();
    };

    void RunHooks(FramePhase phase);
    template <class F> void ForEach(ComponentList& list, F&& f);
    void StartNewComponents();
    void ProcessDestroys();
    void ProcessLoads();
    void LoadNow(const std::string& name, LoadSceneMode mode);
    Scene* AddScene(const std::string& name);
    void UnloadScene(Scene* scene);
    void Compact();

    std::vector<std::unique_ptr<Scene>> scenes_;
    mutable int scenesWalked_ = 0;
    Scene* activeScene_ = nullptr;
    Scene* dontDestroyScene_ = nullptr;
    std::vector<Scene*> buildStack_;
    ComponentList components_{{}, 0, &Component::Slots::all};
    ComponentList starting_{{}, 0, &Component::Slots::starting};
    ComponentList updating_{{}, 0, &Component::Slots::updating};
    ComponentList lateUpdating_{{}, 0, &Component::Slots::lateUpdating};
    int iterating_ = 0;
    std::vector<Component*> builtDuringLoad_;
    std::vector<DelayedDestroy> destroys_;
    std::vector<PendingLoad> loads_;
    std::unordered_map<std::string, SceneManager::Builder> builders_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    bool inFrame_ = false;
};

template <class F> void Engine::ForEachScene(F&& visit) const {
    // Counted down however the walk ends, so that a later change is not taken for one
    // made during it.
    struct Walk {
        int& walks;
        explicit Walk(int& w) : walks(++w) {}
        ~Walk() { --walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    } walk(scenesWalked_);
    for (const auto& scene : scenes_) {
        visit(*scene);
    }
}
