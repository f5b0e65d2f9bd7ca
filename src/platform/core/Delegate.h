// A callable with an identity: bound to an object and a member function, two delegates
// compare equal when they name the same object and the same method (so a handler can be
// removed by naming it again). A delegate bound to a scene object does nothing once that
// object is destroyed. Free callables get their identity from a caller-chosen key.
#pragma once

#include "platform/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

template <class... Args> class Delegate {
  public:
    Delegate() = default;

    template <class T> Delegate(T* target, void (T::*method)(Args...)) : target_(target) {
        static_assert(sizeof(method) <= sizeof(method_), "member function pointer too large");
        std::memcpy(method_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, T>) {
            life_ = target ? static_cast<const Object*>(target)->life() : nullptr;
        }
        fn_ = [target, method](Args... args) { (target->*method)(args...); };
    }

    // A free function or lambda, identified by `key` (for example the subscriber's address).
    Delegate(const void* key, std::function<void(Args...)> fn) : target_(key), fn_(std::move(fn)) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool targetAlive() const { return !life_ || life_->alive; }

    void operator()(Args... args) const {
        if (fn_ && targetAlive()) {
            fn_(args...);
        }
    }

    bool operator==(const Delegate& o) const { return target_ == o.target_ && method_ == o.method_; }
    const void* target() const { return target_; }

  private:
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    std::shared_ptr<ObjectLife> life_;
    std::function<void(Args...)> fn_;
};
