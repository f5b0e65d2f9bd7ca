/*
 * Turns a contour's cubics into a polyline by halving a cubic until its chord passes tests of
 * distance, length and tangent angle. Flatten writes the start point, then walks the segments;
 * FlattenCubic finishes the left half before the right, so points come out in path order and a
 * finished piece adds just its end point. Passing maxPoints unwinds with false and leaves the
 * points written so far in out.
 */
#include "platform/svg/CurveFlattener.h"

#include <algorithm>
#include <cmath>

namespace {
// The cross product over the length gives the distance; when a and b coincide there is no line, so
// the distance to a is used.
float DistanceToLine(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float length = ab.magnitude();
    if (length < 1e-12f) {
        return Vector2::Distance(p, a);
    }
    return std::fabs((p.x - a.x) * ab.y - (p.y - a.y) * ab.x) / length;
}

// Zero-length vectors count as parallel; the clamp keeps rounding just above 1 from making acos
// return NaN.
float AngleBetween(Vector2 u, Vector2 v) {
    float lengths = u.magnitude() * v.magnitude();
    if (lengths < 1e-20f) {
        return 0.0f;
    }
    return std::acos(std::clamp(Vector2::Dot(u, v) / lengths, -1.0f, 1.0f));
}

Vector2 Mid(Vector2 a, Vector2 b) {
    return (a + b) * 0.5f;
}
} // namespace

// The span starts at 1 and halves, so minSpan_ caps the depth: 0.1 stops at 0.0625, at most 16
// pieces per cubic, and the floor of 1/1024 allows 1024.
CurveFlattener::CurveFlattener(const TessellationOptions& options, float localCordDeviation,
                               float localStepDistance)
    : cordDeviation_(localCordDeviation), stepDistance_(localStepDistance),
      maxAngle_(options.maxTanAngleDeviation),
      minSpan_(std::clamp(options.samplingStepSize, 1.0f / 1024.0f, 1.0f)) {}

bool CurveFlattener::Flatten(const PathContour& contour, Polyline& out, size_t maxPoints) const {
    const std::vector<Vector2>& p = contour.points;
    if (p.empty()) {
        return true;
    }
    out.points.push_back(p[0]);
    for (size_t i = 0; i + 3 < p.size(); i += 3) {
        // Lines bypass the chord-length test, so a long one stays a single piece.
        bool straight = p[i + 1] == p[i] && p[i + 2] == p[i + 3];
        if (straight) {
            out.points.push_back(p[i + 3]);
        } else if (!FlattenCubic(p[i], p[i + 1], p[i + 2], p[i + 3], 1.0f, out, maxPoints)) {
            return false;
        }
        if (out.points.size() > maxPoints) {
            return false;
        }
    }
    if (contour.closed && out.points.size() > 1 && out.points.back() == out.points.front()) {
        out.points.pop_back();
    }
    out.closed = contour.closed;
    return true;
}

bool CurveFlattener::IsFlatEnough(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) const {
    Vector2 chord = p3 - p0;
    // A cubic stays within 3/4 of its control points' distance from the chord.
    float deviation = 0.75f * std::max(DistanceToLine(p1, p0, p3), DistanceToLine(p2, p0, p3));
    if (deviation > cordDeviation_ || chord.magnitude() > stepDistance_) {
        return false;
    }
    // A chord this short has no usable direction for the angle tests, so the distance limit is
    // halved instead.
    if (chord.sqrMagnitude() < 1e-20f) {
        return deviation <= cordDeviation_ * 0.5f;
    }
    Vector2 startTangent = p1 == p0 ? p2 - p0 : p1 - p0;
    Vector2 endTangent = p3 == p2 ? p3 - p1 : p3 - p2;
    return AngleBetween(startTangent, chord) <= maxAngle_ && AngleBetween(chord, endTangent) <= maxAngle_;
}

bool CurveFlattener::FlattenCubic(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float span, Polyline& out,
                                  size_t maxPoints) const {
    if (span <= minSpan_ || IsFlatEnough(p0, p1, p2, p3)) {
        out.points.push_back(p3);
        return out.points.size() <= maxPoints;
    }
    // de Casteljau halves.
    Vector2 a = Mid(p0, p1), b = Mid(p1, p2), c = Mid(p2, p3);
    Vector2 d = Mid(a, b), e = Mid(b, c);
    Vector2 m = Mid(d, e);
    return FlattenCubic(p0, a, d, m, span * 0.5f, out, maxPoints) &&
           FlattenCubic(m, e, c, p3, span * 0.5f, out, maxPoints);
}
