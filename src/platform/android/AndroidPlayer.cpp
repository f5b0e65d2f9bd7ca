/*
 * Looks the class up anew on each call, so nothing is cached here.
 */
#include "platform/android/AndroidPlayer.h"

#include "platform/android/AndroidJavaClass.h"

AndroidJavaObject AndroidPlayer::CurrentActivity() {
    return AndroidJavaClass(kClassName).GetStatic<AndroidJavaObject>(kCurrentActivityField);
}
