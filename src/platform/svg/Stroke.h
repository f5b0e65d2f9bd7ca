// The outline of a shape: colour, width in the shape's own space (so it scales with the
// transform), caps, joins, miter limit and dash pattern. Only solid strokes.
#pragma once

#include "platform/core/Color.h"

#include <vector>

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct Stroke {
    Color color = Color::black();
    float opacity = 1.0f;
    float width = 1.0f;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    float miterLimit = 4.0f;
    // Alternating dash and gap lengths (an even count); empty draws a solid line.
    std::vector<float> dashes;
    float dashOffset = 0.0f;
};
