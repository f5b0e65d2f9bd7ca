// Hand-picked colour sets the designs draw from, and small colour helpers.
#pragma once

#include "Random.h"

#include <string>
#include <vector>

namespace picturegen {

using Colors = std::vector<std::string>;

namespace Palettes {

// All curated palettes; each has 7 harmonious colours, none of them pure white.
const std::vector<Colors>& All();
const Colors& Pick(Random& random);
// Colour `hex` mixed towards `other` by t in [0, 1].
std::string Mix(const std::string& hex, const std::string& other, double t);
std::string Lighter(const std::string& hex, double t);
std::string Darker(const std::string& hex, double t);
// `count` colours drawn from `colors` without repeats (cycling if it runs out).
Colors Shuffled(const Colors& colors, Random& random);

} // namespace Palettes

} // namespace picturegen
