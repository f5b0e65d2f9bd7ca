// A handle to an Android class by its full name: calls its static methods and reads its
// static fields, with the typed results of AndroidJavaObject. A class that cannot be
// found gives a null handle (with a warning); calls on it answer the type's default.
#pragma once

#include "platform/android/AndroidJavaObject.h"

#include <memory>
#include <string>

class AndroidClassDefinition;

class AndroidJavaClass {
  public:
    AndroidJavaClass() = default;
    explicit AndroidJavaClass(const std::string& className);

    bool isNull() const { return !definition_; }
    explicit operator bool() const { return !isNull(); }
    const std::string& name() const { return name_; }
    const std::shared_ptr<const AndroidClassDefinition>& definition() const { return definition_; }

    template <class R = void, class... A> R CallStatic(const std::string& method, A&&... args) const {
        if (isNull()) {
            return AndroidResult<R>::Default();
        }
        AndroidValue result = CallStaticWith(method, {AndroidJavaObject::Box(std::forward<A>(args))...});
        return AndroidResult<R>::From(result, name_ + "." + method);
    }

    template <class R> R GetStatic(const std::string& field) const {
        if (isNull()) {
            return AndroidResult<R>::Default();
        }
        return AndroidResult<R>::From(GetStaticValue(field), name_ + "." + field);
    }

  private:
    AndroidValue CallStaticWith(const std::string& method, const AndroidArgs& args) const;
    AndroidValue GetStaticValue(const std::string& field) const;

    std::string name_;
    std::shared_ptr<const AndroidClassDefinition> definition_;
};
