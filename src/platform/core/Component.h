// A behaviour attached to a GameObject. The engine calls its hooks in this order:
//   Awake      once, when the component is added to an active object, or when its object
//              first becomes active in the hierarchy.
//   OnEnable   after Awake, and whenever the component or its object becomes active again.
//   Start      once, before the component's first Update (in the next update phase).
//   Update     every frame, components in creation order.
//   LateUpdate every frame, after every Update and after the routines of the frame.
//   OnDisable  when the component or its object is disabled, and before OnDestroy.
//   OnDestroy  when the component or its object is destroyed (Destroy: end of the frame).
//   OnApplicationPause(bool) when the application is paused or resumed.
// Routines started here stop when the component is disabled, its object deactivated, or
// either is destroyed. Adding or destroying objects during an update is safe.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

class GameObject;
class Transform;

class Component : public Object {
  public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

    // Starts a routine owned by this component. The routine runs until its first wait at
    // once, like the engine does. Returns a handle for StopCoroutine.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // A method that the native side can reach by SendMessage(objectName, method, text).
    void RegisterMessageHandler(const std::string& method, std::function<void(const std::string&)> handler);
    bool DeliverMessage(const std::string& method, const std::string& text);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  protected:
    void DestroyNow() override;

  private:
    friend class GameObject;
    friend class Engine;
    // Lifecycle transitions, driven by GameObject and Engine.
    void EnsureAwake();
    void RefreshActive();

    // Which per-frame hooks the component's class overrides (set by AddComponent): the
    // engine visits a component only in the passes it takes part in.
    struct FrameHooks {
        bool start = true;
        bool update = true;
        bool lateUpdate = true;
    };
    template <class T> static constexpr FrameHooks HooksOf() {
        return {!std::is_same_v<decltype(&T::Start), void (Component::*)()>,
                !std::is_same_v<decltype(&T::Update), void (Component::*)()>,
                !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>};
    }
    // The component's places in the engine's lists (see Engine), kNoSlot when not in one.
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    struct Slots {
        size_t all = kNoSlot;
        size_t starting = kNoSlot;
        size_t updating = kNoSlot;
        size_t lateUpdating = kNoSlot;
    };

    GameObject* gameObject_ = nullptr;
    FrameHooks hooks_;
    Slots slots_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool activeNow_ = false;       // OnEnable has been called and OnDisable not since
    bool startedRoutines_ = false; // stopping is a no-op for the many that never start one
    std::unordered_map<std::string, std::function<void(const std::string&)>> messageHandlers_;
};

// GameObject.h defines GetComponent and is needed by everything that uses a Component.
#include "platform/core/GameObject.h"
