/*
 * Boxes one value in a variant whose active alternative is its kind. Readers ask for exactly one
 * alternative and fall back to zero, empty or null, so a wrong kind neither throws nor converts.
 */
#include "platform/android/AndroidValue.h"

#include "platform/android/AndroidInstance.h"

const char* AndroidKindName(AndroidKind kind) {
    switch (kind) {
    case AndroidKind::Null:
        return "null";
    case AndroidKind::String:
        return "String";
    case AndroidKind::Bool:
        return "boolean";
    case AndroidKind::Int:
        return "int";
    case AndroidKind::Long:
        return "long";
    case AndroidKind::Double:
        return "double";
    case AndroidKind::Object:
        return "Object";
    }
    return "?";
}

// A null pointer leaves the variant empty, so it reports Null instead of Object. Matches and
// Describe both depend on that distinction.
AndroidValue::AndroidValue(std::shared_ptr<AndroidInstance> object) {
    if (object) {
        value_ = std::move(object);
    }
}

AndroidKind AndroidValue::kind() const {
    // The enum must list its kinds in the order of the variant's alternatives: index 3 is int32_t
    // and so Int. Reordering one list alone would mislabel values.
    return static_cast<AndroidKind>(value_.index());
}

std::string AndroidValue::AsString() const {
    const auto* v = std::get_if<std::string>(&value_);
    return v ? *v : std::string();
}

bool AndroidValue::AsBool() const {
    const auto* v = std::get_if<bool>(&value_);
    return v && *v;
}

int32_t AndroidValue::AsInt() const {
    const auto* v = std::get_if<int32_t>(&value_);
    return v ? *v : 0;
}

int64_t AndroidValue::AsLong() const {
    // An Int is not widened: a boxed int32_t 5 read as a long gives 0.
    const auto* v = std::get_if<int64_t>(&value_);
    return v ? *v : 0;
}

double AndroidValue::AsDouble() const {
    const auto* v = std::get_if<double>(&value_);
    return v ? *v : 0.0;
}

std::shared_ptr<AndroidInstance> AndroidValue::AsObject() const {
    const auto* v = std::get_if<std::shared_ptr<AndroidInstance>>(&value_);
    return v ? *v : nullptr;
}

std::string AndroidValue::Describe() const {
    switch (kind()) {
    case AndroidKind::Null:
        return "null";
    case AndroidKind::String:
        return "\"" + AsString() + "\"";
    case AndroidKind::Bool:
        return AsBool() ? "true" : "false";
    case AndroidKind::Int:
        return std::to_string(AsInt());
    case AndroidKind::Long:
        // The suffix tells a long from an int in log lines: 5L against 5.
        return std::to_string(AsLong()) + "L";
    case AndroidKind::Double:
        return std::to_string(AsDouble());
    case AndroidKind::Object:
        // Can dereference directly, since the constructor stores only non-null pointers.
        return AsObject()->className();
    }
    return "?";
}
