// The fill of a shape: one solid colour (gradients are reduced to a colour by the parser),
// its opacity and the rule that decides which areas of self-overlapping contours are inside.
#pragma once

#include "platform/core/Color.h"

enum class FillRule { NonZero, EvenOdd };

struct SolidFill {
    Color color = Color::black();
    // fill-opacity; the tessellator multiplies it (and the node opacities) into the alpha.
    float opacity = 1.0f;
    FillRule rule = FillRule::NonZero;
};
