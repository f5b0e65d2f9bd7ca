// What a backend tells the bridge about one Android class: its full name ("com.vornic.ads.
// AdsManager"), its static methods, its static fields and its constructors. Instance
// methods belong to the objects the class hands out (AndroidInstance).
#pragma once

#include "platform/android/AndroidInstance.h"
#include "platform/android/AndroidMethodTable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AndroidClassDefinition {
  public:
    using Body = std::function<AndroidValue(const AndroidArgs&)>;
    using Factory = std::function<std::shared_ptr<AndroidInstance>(const AndroidArgs&)>;

    explicit AndroidClassDefinition(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    AndroidClassDefinition& AddStaticMethod(const std::string& method, std::vector<AndroidKind> parameters,
                                            Body body);
    // A field read each time it is asked for (so it can follow the backend's state).
    AndroidClassDefinition& AddStaticField(const std::string& field, std::function<AndroidValue()> getter);
    AndroidClassDefinition& AddConstructor(std::vector<AndroidKind> parameters, Factory factory);

    AndroidValue CallStatic(const std::string& method, const AndroidArgs& args) const;
    // The field's value; null after "NoSuchFieldError" when the class has no such field.
    AndroidValue GetStatic(const std::string& field) const;
    // A new object; null after "NoSuchMethodError" when no constructor takes these arguments.
    std::shared_ptr<AndroidInstance> Construct(const AndroidArgs& args) const;

  private:
    std::string name_;
    AndroidMethodTable statics_;
    AndroidMethodTable constructors_;
    std::map<std::string, std::function<AndroidValue()>> fields_;
};
