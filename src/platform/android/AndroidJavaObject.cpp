/*
 * Makes objects through the constructors of their class definition and forwards method calls by
 * name to the instance the handle shares.
 */
#include "platform/android/AndroidJavaObject.h"

#include "platform/android/AndroidClassDefinition.h"
#include "platform/android/AndroidInstance.h"
#include "platform/android/AndroidJavaClass.h"

AndroidJavaObject AndroidJavaObject::NewWith(const std::string& className, const AndroidArgs& args) {
    AndroidJavaClass type(className);
    if (!type.definition()) {
        return {};
    }
    return AndroidJavaObject(type.definition()->Construct(args));
}

std::string AndroidJavaObject::className() const {
    return instance_ ? instance_->className() : std::string();
}

AndroidValue AndroidJavaObject::CallWith(const std::string& method, const AndroidArgs& args) const {
    // Needs a non-null instance, which Call has checked before boxing the arguments; className
    // checks for itself.
    return instance_->Invoke(method, args);
}
