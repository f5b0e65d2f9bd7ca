// Base of the scene components that exist once: T::Instance() reaches the one instance.
//
// LastCreatedWins (the usual rule): a component registers when it is created (added to its
// object), and a later component of the same T takes over the registration. Instance() is
// never cleared by hand; it reads null once the registered component is destroyed.
//
// KeepFirst (ABTestConfig, AndroidConfig, Config): the first one stays. The derived Awake
// starts with `if (!KeepFirstInstance()) { return; }`: a duplicate is switched off at once
// and its object destroyed at the end of the frame (destroying it inside its own Awake
// would free the component while the engine is still waking it); the first registers and
// survives scene changes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"

enum class SingletonRule { LastCreatedWins, KeepFirst };

template <class T, SingletonRule Rule = SingletonRule::LastCreatedWins>
class VelSingleMono : public Component {
  public:
    static T* Instance() { return static_cast<T*>(instance_.get()); }

  protected:
    VelSingleMono() {
        if constexpr (Rule == SingletonRule::LastCreatedWins) {
            instance_ = this;
        }
    }

    // KeepFirst only. True when this component is (now) the instance; false for a
    // duplicate, which the caller's Awake must leave at once.
    bool KeepFirstInstance() requires(Rule == SingletonRule::KeepFirst) {
        if (instance_ && instance_.get() != this) {
            setEnabled(false);
            gameObject()->SetActive(false);
            Object::Destroy(gameObject());
            return false;
        }
        instance_ = this;
        SceneManager::DontDestroyOnLoad(gameObject());
        return true;
    }

  private:
    static inline Ref<VelSingleMono> instance_;
};
