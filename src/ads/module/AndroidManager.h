// The current Android activity and its application context, as every SDK call passes them.
#pragma once

#include "platform/android/AndroidJavaObject.h"

namespace VNSDK {

class AndroidManager {
  public:
    // currentlyActivity: read from the engine's player class when first used.
    static AndroidJavaObject GetCurrentlyActivity();
    // The activity's getApplicationContext().
    static AndroidJavaObject GetContext();
};

} // namespace VNSDK
