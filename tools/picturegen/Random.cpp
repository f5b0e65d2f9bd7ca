/*
 * Derives every number from one 64-bit state; each draw takes exactly one NextBits step, so adding
 * or removing a draw shifts all values after it.
 */
#include "Random.h"

namespace picturegen {

Random::Random(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

// splitmix64: small, fast and of good quality for content generation.
std::uint64_t Random::NextBits() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::Unit() {
    // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so 1 is never
    // reached.
    return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0);
}

double Random::Range(double low, double high) {
    return low + (high - low) * Unit();
}

int Random::Int(int low, int high) {
    // Needs high >= low; equal bounds give a span of 1 and return low.
    const auto span = static_cast<std::uint64_t>(high - low + 1);
    return low + static_cast<int>(NextBits() % span);
}

bool Random::Chance(double probability) {
    return Unit() < probability;
}

} // namespace picturegen
