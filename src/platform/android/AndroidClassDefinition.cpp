/*
 * Holds one class's static methods and constructors in two separate method tables and its static
 * fields as getters in a map. A backend fills them with the chained Add calls; CallStatic,
 * GetStatic and Construct then look entries up by name, and the tables also by argument kinds. The
 * class name serves error lines here.
 */
#include "platform/android/AndroidClassDefinition.h"

#include "platform/core/Debug.h"

namespace {
constexpr const char* kConstructorName = "<init>";
}

AndroidClassDefinition& AndroidClassDefinition::AddStaticMethod(const std::string& method,
                                                                std::vector<AndroidKind> parameters,
                                                                Body body) {
    statics_.Add(method, std::move(parameters), std::move(body));
    return *this;
}

AndroidClassDefinition& AndroidClassDefinition::AddStaticField(const std::string& field,
                                                               std::function<AndroidValue()> getter) {
    // Adding a field twice replaces its getter, whereas a repeated method signature is appended to
    // the table, where the earlier one still wins.
    fields_[field] = std::move(getter);
    return *this;
}

AndroidClassDefinition& AndroidClassDefinition::AddConstructor(std::vector<AndroidKind> parameters,
                                                               Factory factory) {
    constructors_.Add(
        kConstructorName, std::move(parameters),
        [factory = std::move(factory)](const AndroidArgs& args) { return AndroidValue(factory(args)); });
    return *this;
}

AndroidValue AndroidClassDefinition::CallStatic(const std::string& method, const AndroidArgs& args) const {
    return statics_.Invoke(name_, method, args);
}

AndroidValue AndroidClassDefinition::GetStatic(const std::string& field) const {
    auto it = fields_.find(field);
    if (it == fields_.end()) {
        Debug::LogError("NoSuchFieldError: " + name_ + "." + field);
        return {};
    }
    return it->second();
}

std::shared_ptr<AndroidInstance> AndroidClassDefinition::Construct(const AndroidArgs& args) const {
    // A failed lookup answers the null value, whose AsObject is a null pointer, so no separate
    // check is needed.
    return constructors_.Invoke(name_, kConstructorName, args).AsObject();
}
