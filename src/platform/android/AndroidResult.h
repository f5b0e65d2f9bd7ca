// Typed results of bridge calls: converts the boxed answer of a method to the type the
// caller asked for. A null answer gives the empty string or a null object; any other
// mismatch logs an error naming the call and gives the type's default.
#pragma once

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidValue.h"

#include <cstdint>
#include <string>

namespace android_detail {
// Logs "<call> answered <kind>, not <wanted>".
void LogResultMismatch(const std::string& call, const AndroidValue& value, AndroidKind wanted);
} // namespace android_detail

template <class R> struct AndroidResult;

template <> struct AndroidResult<void> {
    static void Default() {}
    static void From(const AndroidValue&, const std::string&) {}
};

template <class T, AndroidKind K, T (AndroidValue::*Read)() const> struct AndroidPrimitiveResult {
    static T Default() { return T{}; }
    static T From(const AndroidValue& value, const std::string& call) {
        if (value.kind() != K) {
            android_detail::LogResultMismatch(call, value, K);
            return T{};
        }
        return (value.*Read)();
    }
};

template <>
struct AndroidResult<bool> : AndroidPrimitiveResult<bool, AndroidKind::Bool, &AndroidValue::AsBool> {};
template <>
struct AndroidResult<int32_t> : AndroidPrimitiveResult<int32_t, AndroidKind::Int, &AndroidValue::AsInt> {};
template <>
struct AndroidResult<int64_t> : AndroidPrimitiveResult<int64_t, AndroidKind::Long, &AndroidValue::AsLong> {};
template <>
struct AndroidResult<double> : AndroidPrimitiveResult<double, AndroidKind::Double, &AndroidValue::AsDouble> {
};

template <> struct AndroidResult<std::string> {
    static std::string Default() { return {}; }
    static std::string From(const AndroidValue& value, const std::string& call) {
        if (value.kind() != AndroidKind::String && !value.isNull()) {
            android_detail::LogResultMismatch(call, value, AndroidKind::String);
        }
        return value.AsString();
    }
};

template <> struct AndroidResult<AndroidJavaObject> {
    static AndroidJavaObject Default() { return {}; }
    static AndroidJavaObject From(const AndroidValue& value, const std::string& call) {
        if (value.kind() != AndroidKind::Object && !value.isNull()) {
            android_detail::LogResultMismatch(call, value, AndroidKind::Object);
        }
        return AndroidJavaObject(value.AsObject());
    }
};
