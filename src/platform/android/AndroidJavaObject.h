// A handle to an Android object: calls its methods by name with boxed arguments and
// typed results (void, bool, int32_t for int, int64_t for long, double, std::string,
// AndroidJavaObject). A null handle (missing class or object) answers every call with
// the result type's default and does nothing else.
#pragma once

#include "platform/android/AndroidValue.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

template <class R> struct AndroidResult;

class AndroidJavaObject {
  public:
    AndroidJavaObject() = default;
    explicit AndroidJavaObject(std::shared_ptr<AndroidInstance> instance) : instance_(std::move(instance)) {}

    // A new object of the class, made by the constructor that takes these arguments; a
    // null handle when the class is missing (warning) or no constructor fits (error).
    template <class... A> static AndroidJavaObject New(const std::string& className, A&&... args) {
        return NewWith(className, {Box(std::forward<A>(args))...});
    }
    static AndroidJavaObject NewWith(const std::string& className, const AndroidArgs& args);

    bool isNull() const { return !instance_; }
    explicit operator bool() const { return !isNull(); }
    // The class name, empty for a null handle.
    std::string className() const;
    const std::shared_ptr<AndroidInstance>& instance() const { return instance_; }

    template <class R = void, class... A> R Call(const std::string& method, A&&... args) const {
        if (isNull()) {
            return AndroidResult<R>::Default();
        }
        AndroidValue result = CallWith(method, {Box(std::forward<A>(args))...});
        return AndroidResult<R>::From(result, className() + "." + method);
    }

    // One argument of a bridge call: objects by their instance, everything else as it is.
    template <class T> static AndroidValue Box(T&& value) {
        if constexpr (std::is_same_v<std::decay_t<T>, AndroidJavaObject>) {
            return AndroidValue(value.instance());
        } else {
            return AndroidValue(std::forward<T>(value));
        }
    }

  private:
    AndroidValue CallWith(const std::string& method, const AndroidArgs& args) const;

    std::shared_ptr<AndroidInstance> instance_;
};

#include "platform/android/AndroidResult.h"
