// Column-major 4x4 matrix for transforms and camera projections.
#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector4.h"

#include <array>

// A default-constructed matrix is the identity, which the builders rely on when they set only some
// cells. Translation sits in the last column, m[12] to m[14].
struct Matrix4x4 {
    // m[column * 4 + row]
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);

    // Takes the row first although storage runs by column: at(0, 3) is m[12]. Indices are not
    // checked.
    float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;    // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const; // affine only
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
    // Compares cells exactly, so matrices that differ only by rounding are unequal.
    bool operator==(const Matrix4x4&) const = default;
};
