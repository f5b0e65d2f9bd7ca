// The computed style of one SVG element: paints, opacities, stroke settings, visibility.
// Inherit() gives a child's starting point (opacity and display are not inherited).
#pragma once

#include "platform/core/Color.h"
#include "platform/svg/SolidFill.h"
#include "platform/svg/Stroke.h"

#include <vector>

struct SvgPaint {
    enum class Kind { None, Solid, CurrentColor };
    Kind kind = Kind::None;
    Color color;

    static SvgPaint Solid(Color c) { return {Kind::Solid, c}; }
};

struct SvgStyle {
    SvgPaint fill = SvgPaint::Solid(Color::black());
    float fillOpacity = 1.0f;
    FillRule fillRule = FillRule::NonZero;
    SvgPaint stroke;
    float strokeOpacity = 1.0f;
    float strokeWidth = 1.0f;
    LineCap lineCap = LineCap::Butt;
    LineJoin lineJoin = LineJoin::Miter;
    float miterLimit = 4.0f;
    std::vector<float> dashes;
    float dashOffset = 0.0f;
    Color color = Color::black();
    bool visible = true;
    // Not inherited.
    float opacity = 1.0f;
    bool displayNone = false;

    SvgStyle Inherit() const {
        SvgStyle child = *this;
        child.opacity = 1.0f;
        child.displayNone = false;
        return child;
    }
};
