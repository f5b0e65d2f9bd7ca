// The objects that carry the native SDK's bridges (the ad bridge "AdsManager"), made once
// and kept across scenes. The start-up scene will own them; until it exists the scenes
// that need them make them here.
#pragma once

class SdkObjectsBuilder {
public:
    // Makes the bridge objects unless they exist already; with ads on, starts the ad SDK.
    static void EnsureBuilt(bool showAds);
};
