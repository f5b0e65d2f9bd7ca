/*
 * Looks the class up once, when the handle is made, and forwards static calls and field reads to
 * the definition it shares, even if the runtime later drops or replaces that class.
 */
#include "platform/android/AndroidJavaClass.h"

#include "platform/android/AndroidClassDefinition.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/core/Debug.h"

AndroidJavaClass::AndroidJavaClass(const std::string& className)
    : name_(className), definition_(AndroidRuntime::FindClass(className)) {
    if (!definition_) {
        Debug::LogWarning("ClassNotFoundException: " + className);
    }
}

AndroidValue AndroidJavaClass::CallStaticWith(const std::string& method, const AndroidArgs& args) const {
    // Dereferenced unchecked because CallStatic returns early for a null handle.
    return definition_->CallStatic(method, args);
}

AndroidValue AndroidJavaClass::GetStaticValue(const std::string& field) const {
    return definition_->GetStatic(field);
}
