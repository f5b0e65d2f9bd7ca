// A boxed value crossing the bridge to Android classes: null, a string, a bool, an int
// (32 bits), a long (64 bits), a double, or an object. Arguments and results of bridge
// calls are AndroidValues. Floats, chars and arrays are left out: no caller needs them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class AndroidInstance;

enum class AndroidKind { Null, String, Bool, Int, Long, Double, Object };

// The Java spelling of a kind ("String", "boolean", "int", ...), for signatures in log lines.
const char* AndroidKindName(AndroidKind kind);

class AndroidValue {
  public:
    AndroidValue() = default;
    AndroidValue(std::string value) : value_(std::move(value)) {}
    AndroidValue(const char* value) : value_(std::string(value)) {}
    AndroidValue(bool value) : value_(value) {}
    AndroidValue(int32_t value) : value_(value) {}
    AndroidValue(int64_t value) : value_(value) {}
    AndroidValue(double value) : value_(value) {}
    // A null pointer gives the null value.
    AndroidValue(std::shared_ptr<AndroidInstance> object);

    AndroidKind kind() const;
    bool isNull() const { return kind() == AndroidKind::Null; }

    // The value of the matching kind; the kind's zero value otherwise (bridge calls check
    // kinds against the signature before a method body reads its arguments).
    std::string AsString() const;
    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    std::shared_ptr<AndroidInstance> AsObject() const;

    // A short form for log lines: strings quoted, objects by class name.
    std::string Describe() const;

  private:
    std::variant<std::monostate, std::string, bool, int32_t, int64_t, double,
                 std::shared_ptr<AndroidInstance>>
        value_;
};

using AndroidArgs = std::vector<AndroidValue>;
