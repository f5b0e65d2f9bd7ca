// How finely curves are flattened before triangulation. A curve segment is cut in halves
// until every piece is within all limits or has reached the sampling step.
//  - stepDistance: the longest piece, in scene units (FLT_MAX: never cut by length).
//  - maxCordDeviation: the largest distance between a piece and its curve, in document
//    pixels (scene units x the scene's pixelsPerUnit), so it does not depend on the scale.
//  - maxTanAngleDeviation: the largest angle, in radians, between a piece and the curve's
//    tangent at either of its ends.
//  - samplingStepSize: the smallest piece, as a fraction of one segment's parameter range
//    (clamped to 1/1024 .. 1), which bounds the pieces of any one segment.
#pragma once

struct TessellationOptions {
    float stepDistance = 3.4028235e38f;
    float maxCordDeviation = 0.5f;
    float maxTanAngleDeviation = 0.3f;
    float samplingStepSize = 0.01f;
};
