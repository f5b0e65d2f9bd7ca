/*
 * Keeps the class registry and raises the generation with each change, which makes AndroidCached
 * take its handles again.
 */
#include "platform/android/AndroidRuntime.h"

// The map is built on first use, so it exists even for a registration made during static
// initialization.
std::map<std::string, std::shared_ptr<const AndroidClassDefinition>>& AndroidRuntime::Classes() {
    static std::map<std::string, std::shared_ptr<const AndroidClassDefinition>> classes;
    return classes;
}

void AndroidRuntime::Register(std::shared_ptr<AndroidClassDefinition> definition) {
    // Copied first, because the next statement moves the definition away.
    std::string name = definition->name();
    Classes()[name] = std::move(definition);
    ++generation_;
}

void AndroidRuntime::Unregister(const std::string& className) {
    Classes().erase(className);
    ++generation_;
}

void AndroidRuntime::Clear() {
    Classes().clear();
    ++generation_;
}

std::shared_ptr<const AndroidClassDefinition> AndroidRuntime::FindClass(const std::string& className) {
    auto it = Classes().find(className);
    return it == Classes().end() ? nullptr : it->second;
}
