// The engine's own Android class, which hosts the game: it gives the current activity,
// from which the application context is taken. The game reads both through the bridge
// like any other Android class; the host (JNI or the desktop stand-in) registers it.
#pragma once

#include "platform/android/AndroidJavaObject.h"

class AndroidPlayer {
  public:
    static constexpr const char* kClassName = "org.libsdl.app.SDLActivity";
    static constexpr const char* kCurrentActivityField = "currentActivity";
    static constexpr const char* kApplicationContextMethod = "getApplicationContext";

    // The activity from kClassName's static field; a null handle when there is no host.
    static AndroidJavaObject CurrentActivity();
};
