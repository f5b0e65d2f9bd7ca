// Run-time lookup of optional modules by name: a module registers its static methods
// under a class name ("AdsMethod.AdsRoot") and method name ("ShowBannerAd"); callers
// that must work without the module look them up and fall back when absent.
#pragma once

#include "platform/core/Debug.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>

class MethodRegistry {
  public:
    template <class Sig>
    static void Register(const std::string& className, const std::string& method, std::function<Sig> fn) {
        Methods()[{className, method}] = std::move(fn);
    }

    static bool HasClass(const std::string& className);
    static bool Has(const std::string& className, const std::string& method);
    static void Unregister(const std::string& className);
    static void Clear();

    // The registered callable, or an empty function when the class or method is missing
    // or was registered with another signature (logged: that is a programming error).
    template <class Sig>
    static std::function<Sig> Find(const std::string& className, const std::string& method) {
        auto it = Methods().find({className, method});
        if (it == Methods().end()) {
            return {};
        }
        if (auto* fn = std::any_cast<std::function<Sig>>(&it->second)) {
            return *fn;
        }
        Debug::LogError("MethodRegistry: " + className + "." + method + " has another signature");
        return {};
    }

  private:
    static std::map<std::pair<std::string, std::string>, std::any>& Methods();
};
