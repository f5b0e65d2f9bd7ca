// A class or object handle taken once and kept, the way the game's static fields keep
// theirs ("taken when first used"). It is taken again only when the registered classes
// have changed since (a new host was installed), so a handle never outlives its host.
#pragma once

#include "platform/android/AndroidRuntime.h"

#include <cstdint>
#include <functional>
#include <utility>

template <class T> class AndroidCached {
  public:
    explicit AndroidCached(std::function<T()> take) : take_(std::move(take)) {}

    const T& Get() {
        if (!taken_ || seenGeneration_ != AndroidRuntime::generation()) {
            value_ = take_();
            seenGeneration_ = AndroidRuntime::generation();
            taken_ = true;
        }
        return value_;
    }

  private:
    std::function<T()> take_;
    T value_{};
    uint64_t seenGeneration_ = 0;
    bool taken_ = false;
};
