// The methods of one Android class (static methods, constructors) or of one object, by
// name and signature. A call picks the overload whose parameter kinds match the
// arguments (null passes for String and Object), as JNI resolves a method by signature.
#pragma once

#include "platform/android/AndroidValue.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct AndroidMethod {
    std::vector<AndroidKind> parameters;
    std::function<AndroidValue(const AndroidArgs&)> body;
};

class AndroidMethodTable {
  public:
    void Add(const std::string& name, std::vector<AndroidKind> parameters,
             std::function<AndroidValue(const AndroidArgs&)> body);
    bool Has(const std::string& name) const { return methods_.count(name) > 0; }

    // Runs the matching overload. Without one, logs "NoSuchMethodError: <owner>.<name>(<kinds>)"
    // and gives null.
    AndroidValue Invoke(const std::string& owner, const std::string& name, const AndroidArgs& args) const;

    // "name(String, int)" for log lines.
    static std::string Signature(const std::string& name, const AndroidArgs& args);

  private:
    static bool Matches(const std::vector<AndroidKind>& parameters, const AndroidArgs& args);

    std::map<std::string, std::vector<AndroidMethod>> methods_;
};
