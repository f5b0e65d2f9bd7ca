// Flattens the cubic segments of a contour into straight pieces within the tessellation
// options. Tolerances come in the contour's own space (the caller converts them through
// the world transform), so a scaled-up shape is flattened more finely.
#pragma once

#include "platform/svg/PathContour.h"
#include "platform/svg/Polyline.h"
#include "platform/svg/TessellationOptions.h"

#include <cstddef>

class CurveFlattener {
  public:
    CurveFlattener(const TessellationOptions& options, float localCordDeviation, float localStepDistance);

    // Appends the contour's points to out; false when out would grow past maxPoints.
    bool Flatten(const PathContour& contour, Polyline& out, size_t maxPoints) const;

  private:
    bool FlattenCubic(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float span, Polyline& out,
                      size_t maxPoints) const;
    bool IsFlatEnough(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) const;

    float cordDeviation_;
    float stepDistance_;
    float maxAngle_;
    float minSpan_;
};
