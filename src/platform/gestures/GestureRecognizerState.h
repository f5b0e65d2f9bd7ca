// The states a gesture recogniser passes through. A recogniser is Possible while it
// watches touches that may still become its gesture; a continuous gesture (pan, pinch,
// long press, swipe) goes Began → Executing … → Ended; a discrete one (tap) goes from
// Possible straight to Ended. Failed: the touches it watched cannot be its gesture.
#pragma once

enum class GestureRecognizerState { Possible, Began, Executing, Ended, Failed };
