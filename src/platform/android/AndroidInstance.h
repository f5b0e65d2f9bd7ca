// An Android object as the bridge sees it: the name of its class and its methods. A
// backend (the desktop stand-in SDK, later JNI) makes instances; the game holds them
// through AndroidJavaObject handles.
#pragma once

#include "platform/android/AndroidMethodTable.h"

#include <string>

class AndroidInstance {
  public:
    explicit AndroidInstance(std::string className) : className_(std::move(className)) {}
    virtual ~AndroidInstance() = default;

    const std::string& className() const { return className_; }
    AndroidMethodTable& methods() { return methods_; }

    AndroidValue Invoke(const std::string& method, const AndroidArgs& args) const {
        return methods_.Invoke(className_, method, args);
    }

  private:
    std::string className_;
    AndroidMethodTable methods_;
};
