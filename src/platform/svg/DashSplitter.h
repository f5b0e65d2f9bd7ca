// Cuts a flattened line into the dashes of a stroke-dasharray pattern (lengths in the
// line's own space), starting stroke-dashoffset into the pattern.
#pragma once

#include "platform/svg/Polyline.h"

#include <cstddef>
#include <optional>
#include <vector>

class DashSplitter {
  public:
    // nullopt when the pattern would cut the line into more than maxDashes pieces.
    static std::optional<std::vector<Polyline>> Split(const Polyline& line, const std::vector<float>& dashes,
                                                      float offset, size_t maxDashes);
};
