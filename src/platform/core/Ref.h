// A weak reference to a scene object: reads as null once the object is destroyed.
// Everything that is not the owner (components referring to each other, routines,
// tweens, callbacks) holds a Ref instead of a raw pointer.
#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <type_traits>

template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
        reset(other.get());
    }

    Ref& operator=(T* object) {
        reset(object);
        return *this;
    }

    T* get() const { return (ptr_ && life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

  private:
    void reset(T* object) {
        ptr_ = object;
        life_ = object ? static_cast<const Object*>(object)->life() : nullptr;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};
