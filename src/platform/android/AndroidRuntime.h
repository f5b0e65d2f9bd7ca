// The Android classes the bridge can reach, by full name. On the desktop the stand-in
// SDK registers its classes here; a JNI backend would answer FindClass from the VM
// instead. Main thread only.
#pragma once

#include "platform/android/AndroidClassDefinition.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class AndroidRuntime {
  public:
    // Adds or replaces the class of that name.
    static void Register(std::shared_ptr<AndroidClassDefinition> definition);
    static void Unregister(const std::string& className);
    static void Clear();
    // The class, or null when there is none of that name.
    static std::shared_ptr<const AndroidClassDefinition> FindClass(const std::string& className);
    // Changes whenever a class is registered or removed, so that cached handles know to
    // look again (see AndroidCached).
    static uint64_t generation() { return generation_; }

  private:
    static inline uint64_t generation_ = 0;
    static std::map<std::string, std::shared_ptr<const AndroidClassDefinition>>& Classes();
};
