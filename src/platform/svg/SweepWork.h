// Bounds what GLU's triangulation and Clipper's stroke offsetting may cost. Both sweep a
// line across their segments and pay for every segment the line crosses at each vertex
// and for every crossing of two segments; the sweep is replayed here first, cheaply, and
// charged to a budget that one scene shares, so that a tangled shape is refused in
// milliseconds instead of taking minutes and gigabytes.
#pragma once

#include "platform/svg/Polyline.h"

#include <cstddef>
#include <vector>

class SweepWork {
  public:
    // Past this many points one triangulation is refused: GLU slows down faster than the
    // number of its vertices grows.
    static constexpr size_t kMaxPoints = 100'000;

    struct Budget {
        size_t crossings; // segments of the same sweep that cross or touch
        size_t steps;     // segments under the sweep line, summed over the vertices
        bool overrun = false;
    };

    // One triangulation of the given contours (GLU sweeps along x). False, and the budget
    // marked overrun, when it would cost more than is left.
    static bool ChargeFill(const std::vector<Polyline>& contours, const std::vector<size_t>& which,
                           Budget& budget);

    // One stroke piece offset by halfWidth to both sides (Clipper sweeps along y).
    static bool ChargeOutline(const Polyline& piece, double halfWidth, Budget& budget);
};
