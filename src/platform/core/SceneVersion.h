// One counter for everything that can be seen: every setter that changes a visible
// property bumps it, and the renderer skips a frame whose version it has already drawn.
#pragma once

#include <cstdint>

class SceneVersion {
  public:
    static void Bump() { ++version_; }
    // Bumps and returns the new version: a stamp no other change shares, which caches
    // keep to know whether what they drew is still what is there.
    static uint64_t Stamp() { return ++version_; }
    static uint64_t Current() { return version_; }

  private:
    static inline uint64_t version_ = 1;
};
