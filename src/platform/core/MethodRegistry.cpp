/*
 * Keeps registered callables in one map ordered by class name, then method name, created on first
 * use so that registration also works during static initialisation.
 */
#include "platform/core/MethodRegistry.h"

std::map<std::pair<std::string, std::string>, std::any>& MethodRegistry::Methods() {
    static std::map<std::pair<std::string, std::string>, std::any> methods;
    return methods;
}

bool MethodRegistry::HasClass(const std::string& className) {
    // An empty method name sorts first, so this lands on the class's first entry if it has one.
    auto it = Methods().lower_bound({className, std::string()});
    return it != Methods().end() && it->first.first == className;
}

bool MethodRegistry::Has(const std::string& className, const std::string& method) {
    return Methods().count({className, method}) > 0;
}

void MethodRegistry::Unregister(const std::string& className) {
    auto& m = Methods();
    for (auto it = m.begin(); it != m.end();) {
        it = it->first.first == className ? m.erase(it) : std::next(it);
    }
}

void MethodRegistry::Clear() {
    Methods().clear();
}
