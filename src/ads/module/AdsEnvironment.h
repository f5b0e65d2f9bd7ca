// What the ad rules read from subsystems outside the ad module (the remote settings, the
// A/B group, the number of own pictures) and the one thing they do to another (muting the
// background music). The program points the remote settings and the picture count at
// their components once those exist; until then the defaults hold: ads switched off (as
// the remote switch is until it is read), the default cool-down and end count, no own
// pictures. The group is the stored "PlayerABState"; muting acts on the audio
// controller's music source.
#pragma once

#include <functional>
#include <string>

namespace VNSDK {

struct AdsEnvironment {
    std::function<bool()> shouldShowADS;
    std::function<int()> interCdTime;
    std::function<int()> firstInitialEndCount;
    std::function<std::string()> playerABState;
    std::function<int()> ownPictureCount;
    std::function<void(bool muted)> setMusicMuted;

    static AdsEnvironment Defaults();
    // The environment in use; replace its members (or the whole) to wire the program.
    static AdsEnvironment& Current();
};

} // namespace VNSDK
