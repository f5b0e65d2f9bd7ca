/*
 * Drives one frame at a time and owns the scenes. Components are held here as plain pointers, in
 * one list for all and one per pass, so they must be unregistered before they are freed. Hooks may
 * create, destroy or disable components while a pass runs; for that reason removal leaves holes,
 * new entries wait, and scheduled destroys and loads are queued for the end of a frame. Loading
 * builds a scene with waking held off, then wakes its components together.
 */
#include "platform/core/Engine.h"

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/NativeMessages.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace {
constexpr const char* kDontDestroyOnLoad = "DontDestroyOnLoad";
constexpr const char* kStartScene = "Untitled";
} // namespace

Engine& Engine::Instance() {
    static Engine engine;
    return engine;
}

void Engine::Reset(Clock* clock) {
    RoutineScheduler::Instance().Clear();
    // Unloading runs OnDisable and OnDestroy, so the queues are cleared only afterwards, along
    // with whatever those hooks added. Registered scene builders and the hook id counter are kept.
    while (!scenes_.empty()) {
        UnloadScene(scenes_.back().get());
    }
    for (ComponentList* list : {&components_, &starting_, &updating_, &lateUpdating_}) {
        list->Clear();
    }
    builtDuringLoad_.clear();
    destroys_.clear();
    loads_.clear();
    hooks_.clear();
    buildStack_.clear();
    dontDestroyScene_ = nullptr;
    NativeMessages::Clear();
    Time::SetClock(clock);
    Time::Reset();
    activeScene_ = AddScene(kStartScene);
}

Scene* Engine::AddScene(const std::string& name) {
    FENNICK_ASSERT(scenesWalked_ == 0, "the scene list changed while it was walked (a scene added)");
    scenes_.push_back(std::make_unique<Scene>(name));
    return scenes_.back().get();
}

Scene* Engine::dontDestroyScene() {
    if (!dontDestroyScene_) {
        dontDestroyScene_ = AddScene(kDontDestroyOnLoad);
    }
    return dontDestroyScene_;
}

Scene* Engine::SceneByName(const std::string& name) const {
    Scene* found = nullptr;
    ForEachScene([&](Scene& scene) {
        if (!found && scene.name() == name) {
            found = &scene;
        }
    });
    return found;
}

int Engine::SceneIndex(const Scene* scene) const {
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    return it == scenes_.end() ? -1 : static_cast<int>(it - scenes_.begin());
}

Scene* Engine::TargetScene() {
    if (!buildStack_.empty()) {
        return buildStack_.back();
    }
    if (!activeScene_) {
        activeScene_ = AddScene(kStartScene);
    }
    return activeScene_;
}

// Ids start at 1 and are not reused, even after Reset, so an old id cannot remove a newer hook.
int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Engine::RemoveFrameHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

void Engine::RunHooks(FramePhase phase) {
    // Copied because a hook may add or remove hooks: an added one first runs in the next pass of
    // its phase, a removed one still finishes this pass.
    auto snapshot = hooks_;
    for (const Hook& h : snapshot) {
        if (h.phase == phase) {
            h.fn();
        }
    }
}

void Engine::ComponentList::Add(Component* component) {
    component->slots_.*slot = items.size();
    items.push_back(component);
}

// Leaves a null in place instead of shifting, so the indexes of a running loop and of the other
// components stay right. A component that is not in the list changes nothing.
void Engine::ComponentList::Remove(Component* component) {
    size_t& at = component->slots_.*slot;
    if (at != Component::kNoSlot && at < items.size() && items[at] == component) {
        items[at] = nullptr;
        ++empty;
    }
    at = Component::kNoSlot;
}

// Keeps the order and rewrites each slot: [A, null, B] becomes [A, B], with B's slot going from 2
// to 1.
void Engine::ComponentList::Compact() {
    if (empty == 0) {
        return;
    }
    size_t kept = 0;
    for (Component* c : items) {
        if (c) {
            c->slots_.*slot = kept;
            items[kept++] = c;
        }
    }
    items.resize(kept);
    empty = 0;
}

void Engine::ComponentList::Clear() {
    items.clear();
    empty = 0;
}

void Engine::Register(Component* component) {
    FENNICK_ASSERT(component->slots_.all == Component::kNoSlot,
                   "a component was registered twice (it would update twice a frame)");
    components_.Add(component);
    const Component::FrameHooks& hooks = component->hooks_;
    if (hooks.start || hooks.update || hooks.lateUpdate) {
        // Start also marks the component started, which its first Update waits for.
        starting_.Add(component);
    }
    if (hooks.update) {
        updating_.Add(component);
    }
    if (hooks.lateUpdate) {
        lateUpdating_.Add(component);
    }
    if (buildingScene()) {
        builtDuringLoad_.push_back(component);
    }
}

void Engine::Unregister(Component* component) {
    for (ComponentList* list : {&components_, &starting_, &updating_, &lateUpdating_}) {
        list->Remove(component);
    }
}

void Engine::Compact() {
    // ForEach holds an index into the list, which squeezing would shift.
    if (iterating_ > 0) {
        return;
    }
    for (ComponentList* list : {&components_, &starting_, &updating_, &lateUpdating_}) {
        // Squeezing is linear: only once the empty places are a good part of the list.
        if (list->empty > 64 && list->empty * 4 > list->items.size()) {
            list->Compact();
        }
    }
}

template <class F> void Engine::ForEach(ComponentList& list, F&& f) {
    ++iterating_;
    // Components created during the loop join from the next frame.
    size_t count = list.items.size();
    // Read by index each time because a hook that adds a component may reallocate the vector. The
    // second bound matters if the list is cleared during the loop.
    for (size_t i = 0; i < count && i < list.items.size(); ++i) {
        Component* c = list.items[i];
        // Tested at the visit, so a component disabled or destroyed earlier in the pass is
        // skipped.
        if (c && c->activeNow_) {
            f(*c);
        }
    }
    --iterating_;
    Compact();
}

// A component that is not active stays in the list and gets its Start in the first frame that
// finds it active.
void Engine::StartNewComponents() {
    ForEach(starting_, [this](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            starting_.Remove(&c);
            c.Start();
        }
    });
}

void Engine::RunFrame() {
    // While set, RequestLoad only queues, so a scene is not torn down under the hooks running in
    // it.
    inFrame_ = true;
    Time::BeginFrame();
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::Gestures);
    NativeMessages::Deliver();
    StartNewComponents();
    ForEach(updating_, [](Component& c) {
        // A component created in the Start pass is already in this list, but must wait for its own
        // Start next frame.
        if (c.started_) {
            c.Update();
        }
    });
    RoutineScheduler::Instance().RunUpdatePhase(Time::timeAsDouble(), Time::realtimeSinceStartupAsDouble());
    ForEach(lateUpdating_, [](Component& c) {
        if (c.started_) {
            c.LateUpdate();
        }
    });
    RunHooks(FramePhase::Render);
    RoutineScheduler::Instance().RunEndOfFramePhase();
    ProcessDestroys();
    inFrame_ = false;
    ProcessLoads();
}

void Engine::ScheduleDestroy(Object* object, float delay) {
    object->MarkDestroyPending();
    // The shared life record outlives the object and tells later whether it still exists. A
    // negative delay counts as zero; a delay of 2 at time 10 falls due at the end of the first
    // frame whose time is 12 or more.
    destroys_.push_back({object, object->life(), Time::timeAsDouble() + std::max(0.0f, delay)});
}

void Engine::DestroyImmediate(Object* object) {
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Debug::LogError(
            "Destroying the Transform component is not allowed: destroy its GameObject instead (" +
            t->gameObject()->name() + ")");
        return;
    }
    object->DestroyNow();
    Compact();
}

void Engine::DestroyChildrenImmediate(GameObject* parent) {
    Transform* t = parent->transform();
    while (t->childCount() > 0) {
        t->GetChild(t->childCount() - 1)->gameObject()->DestroyNow();
    }
    Compact();
}

void Engine::ProcessDestroys() {
    double now = Time::timeAsDouble();
    std::vector<DelayedDestroy> due;
    // Entries still to come go to the front, due ones to the back; partition does not promise to
    // keep request order.
    auto notDue = std::partition(destroys_.begin(), destroys_.end(),
                                 [now](const DelayedDestroy& d) { return d.at > now; });
    due.assign(notDue, destroys_.end());
    // Removed before any object is destroyed, since OnDestroy may schedule more; those wait for
    // the next call.
    destroys_.erase(notDue, destroys_.end());
    for (const DelayedDestroy& d : due) {
        // The object may have been scheduled twice or have gone with its parent.
        if (d.life->alive) {
            DestroyImmediate(d.object);
        }
    }
}

void Engine::RegisterScene(const std::string& name, SceneManager::Builder builder) {
    builders_[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const {
    return builders_.count(name) > 0;
}

void Engine::RequestLoad(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    if (inFrame_) {
        loads_.push_back({name, mode, nullptr});
    } else {
        LoadNow(name, mode);
    }
}

std::shared_ptr<AsyncOperation> Engine::RequestLoadAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    op->additive = mode == LoadSceneMode::Additive;
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        // Returned as finished, so a caller waiting on isDone does not wait forever.
        op->isDone = true;
        op->progress = 1.0f;
        return op;
    }
    loads_.push_back({name, mode, op});
    return op;
}

void Engine::ProcessLoads() {
    std::vector<PendingLoad> pending;
    // Requests made while these load go to the emptied queue and wait for the next call.
    pending.swap(loads_);
    bool blocked = false;
    for (PendingLoad& p : pending) {
        // Loads complete in request order: one held back keeps the later ones waiting.
        if (blocked) {
            loads_.push_back(std::move(p));
            continue;
        }
        if (p.operation) {
            // Stays at 0.9 while activation is withheld; the load is tried again each frame, and
            // nothing is built before that.
            p.operation->progress = std::max(p.operation->progress, 0.9f);
            if (!p.operation->allowSceneActivation) {
                blocked = true;
                loads_.push_back(std::move(p));
                continue;
            }
        }
        LoadNow(p.name, p.mode);
        if (p.operation) {
            p.operation->progress = 1.0f;
            p.operation->isDone = true;
        }
    }
}

void Engine::UnloadScene(Scene* scene) {
    auto roots = scene->GetRootGameObjects();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        (*it)->DestroyNow();
    }
    // Cleared before the scene is freed, so TargetScene makes a new one instead of returning a
    // dangling pointer.
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
    }
    if (dontDestroyScene_ == scene) {
        dontDestroyScene_ = nullptr;
    }
    FENNICK_ASSERT(scenesWalked_ == 0, "the scene list changed while it was walked (a scene unloaded)");
    scenes_.erase(
        std::remove_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; }),
        scenes_.end());
    Compact();
}

void Engine::LoadNow(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Collected first, because UnloadScene must not run during the walk.
        std::vector<Scene*> old;
        ForEachScene([&](Scene& s) {
            if (&s != dontDestroyScene_) {
                old.push_back(&s);
            }
        });
        for (Scene* s : old) {
            UnloadScene(s);
        }
    }
    Scene* scene = AddScene(name);
    if (mode == LoadSceneMode::Single || !activeScene_) {
        activeScene_ = scene;
    }
    // Build the whole scene first, then wake its components in creation order, so that
    // every reference the builder sets is in place before any Awake runs.
    buildStack_.push_back(scene);
    size_t firstBuilt = builtDuringLoad_.size();
    builders_.at(name)(*scene);
    // Popped before waking, since RefreshActive does nothing while the stack is not empty.
    buildStack_.pop_back();
    std::vector<Ref<Component>> built;
    for (size_t i = firstBuilt; i < builtDuringLoad_.size(); ++i) {
        // Held as Refs, so that a component destroyed by an earlier one's Awake is skipped below.
        built.emplace_back(builtDuringLoad_[i]);
    }
    builtDuringLoad_.resize(firstBuilt);
    if (buildStack_.empty()) {
        for (auto& c : built) {
            if (c) {
                c->RefreshActive();
            }
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    // A copy taken as Refs, since handlers may create or destroy components; the test below also
    // skips empty places.
    std::vector<Ref<Component>> live(components_.items.begin(), components_.items.end());
    for (auto& c : live) {
        if (c && c->activeNow_) {
            c->OnApplicationPause(paused);
        }
    }
}

void Engine::SendApplicationQuit() {
    std::vector<Ref<Component>> live(components_.items.begin(), components_.items.end());
    for (auto& c : live) {
        if (c && c->activeNow_) {
            c->OnApplicationQuit();
        }
    }
}
