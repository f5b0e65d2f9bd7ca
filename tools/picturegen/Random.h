// Seeded random numbers for the generator. The sequence depends only on the seed (no
// standard-library distributions, whose results differ between libraries), so a picture
// is reproduced exactly from its seed on any machine.
#pragma once

#include <cstdint>

namespace picturegen {

class Random {
  public:
    explicit Random(std::uint64_t seed);

    std::uint64_t NextBits();
    // Uniform in [0, 1).
    double Unit();
    // Uniform in [low, high).
    double Range(double low, double high);
    // Uniform integer in [low, high] (both included).
    int Int(int low, int high);
    bool Chance(double probability);

  private:
    std::uint64_t state;
};

} // namespace picturegen
