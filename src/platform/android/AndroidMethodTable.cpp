/*
 * Keeps the overloads of each method name in the order they were added, and runs the first one
 * whose parameter kinds fit the boxed arguments.
 */
#include "platform/android/AndroidMethodTable.h"

#include "platform/core/Debug.h"

void AndroidMethodTable::Add(const std::string& name, std::vector<AndroidKind> parameters,
                             std::function<AndroidValue(const AndroidArgs&)> body) {
    methods_[name].push_back({std::move(parameters), std::move(body)});
}

bool AndroidMethodTable::Matches(const std::vector<AndroidKind>& parameters, const AndroidArgs& args) {
    if (parameters.size() != args.size()) {
        return false;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        AndroidKind given = args[i].kind();
        bool nullable = parameters[i] == AndroidKind::String || parameters[i] == AndroidKind::Object;
        // Kinds must be equal, with no widening: an Int argument does not fit a Long or Double
        // parameter. Null fits (Object, String) in either place but never a Bool.
        if (given != parameters[i] && !(given == AndroidKind::Null && nullable)) {
            return false;
        }
    }
    return true;
}

AndroidValue AndroidMethodTable::Invoke(const std::string& owner, const std::string& name,
                                        const AndroidArgs& args) const {
    // The first match wins, so a lone null given to overloads (String) and (Object) runs whichever
    // was added first. An unknown name and a wrong signature end in the same error.
    if (auto it = methods_.find(name); it != methods_.end()) {
        for (const AndroidMethod& method : it->second) {
            if (Matches(method.parameters, args)) {
                return method.body(args);
            }
        }
    }
    Debug::LogError("NoSuchMethodError: " + owner + "." + Signature(name, args));
    return {};
}

std::string AndroidMethodTable::Signature(const std::string& name, const AndroidArgs& args) {
    std::string text = name + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        text += (i ? ", " : "") + std::string(AndroidKindName(args[i].kind()));
    }
    return text + ")";
}
