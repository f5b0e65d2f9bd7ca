// 2-D affine transform (a 2x3 matrix) of the vector scene: SVG transforms, node and world
// transforms of geometries. Row-major: x' = m00 x + m01 y + m02, y' = m10 x + m11 y + m12.
#pragma once

#include "platform/core/Vector2.h"

struct Matrix2D {
    float m00 = 1.0f, m01 = 0.0f, m02 = 0.0f;
    float m10 = 0.0f, m11 = 1.0f, m12 = 0.0f;

    static constexpr Matrix2D identity() { return {}; }
    // SVG's matrix(a b c d e f).
    static constexpr Matrix2D FromSvg(float a, float b, float c, float d, float e, float f) {
        Matrix2D m;
        m.m00 = a;
        m.m10 = b;
        m.m01 = c;
        m.m11 = d;
        m.m02 = e;
        m.m12 = f;
        return m;
    }
    static Matrix2D Translate(Vector2 t);
    static Matrix2D Scale(Vector2 s);
    static Matrix2D RotateRadians(float angle);
    static Matrix2D SkewX(float angleRadians);
    static Matrix2D SkewY(float angleRadians);

    // (this * o) applies o first, then this.
    Matrix2D operator*(const Matrix2D& o) const;
    Vector2 MultiplyPoint(Vector2 p) const {
        return {m00 * p.x + m01 * p.y + m02, m10 * p.x + m11 * p.y + m12};
    }
    Vector2 MultiplyVector(Vector2 v) const { return {m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y}; }
    bool operator==(const Matrix2D&) const = default;

    float Determinant() const { return m00 * m11 - m01 * m10; }
    // The largest factor by which the transform stretches a length (largest singular value).
    float MaxScale() const;
    bool IsFinite() const;
};
