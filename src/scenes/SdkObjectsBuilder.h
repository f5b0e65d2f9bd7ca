// The objects that carry the native SDK's bridges (the ad bridge "AdsManager"), made with
// the first scene and kept across scenes. Every scene a run may start in makes them here
// unless they exist already.
#pragma once

class SdkObjectsBuilder {
  public:
    static void EnsureBuilt();
};
