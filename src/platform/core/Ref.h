// A weak reference to a scene object: reads as null once the object is destroyed.
// Everything that is not the owner (components referring to each other, routines,
// tweens, callbacks) holds a Ref instead of a raw pointer.
#pragma once

#include "platform/core/Assert.h"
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
    // Dereferencing is for a Ref known to be live: test it (or use get()) first.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

  private:
    T* Live() const {
        FENNICK_ASSERT(ptr_ == nullptr || get() != nullptr,
                       "a destroyed object was dereferenced through a Ref");
        FENNICK_ASSERT(ptr_ != nullptr, "an empty Ref was dereferenced");
        return get();
    }

    void reset(T* object) {
        ptr_ = object;
        life_ = object ? static_cast<const Object*>(object)->life() : nullptr;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};
