// A drawable shape of the vector scene: its contours in the node's space, an optional solid
// fill and an optional stroke. Fills are mutable so the importer can recolour them.
#pragma once

#include "platform/svg/PathContour.h"
#include "platform/svg/SolidFill.h"
#include "platform/svg/Stroke.h"

#include <optional>
#include <vector>

struct Shape {
    std::vector<PathContour> contours;
    std::optional<SolidFill> fill;
    std::optional<Stroke> stroke;
};
