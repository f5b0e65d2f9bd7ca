// The one thing the ad rules do to another subsystem: muting the background music around
// full-screen ads (the audio controller's music source). A test replaces it to record the
// calls.
#pragma once

#include <functional>

namespace VNSDK {

struct AdsEnvironment {
    std::function<void(bool muted)> setMusicMuted;

    static AdsEnvironment Defaults();
    // The environment in use; replace its members (or the whole) to wire the program.
    static AdsEnvironment& Current();
};

} // namespace VNSDK
