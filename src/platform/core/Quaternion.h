// Rotation as a unit quaternion; Euler angles are in degrees, applied z, x, y.
#pragma once

#include "platform/core/Vector3.h"

// The default value is the identity, no rotation. The constructor stores its parts as given, so
// the caller must supply unit length or call normalized().
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);

    Vector3 eulerAngles() const;
    Quaternion normalized() const;
    // Negating the vector part inverts the rotation only at unit length; there is no division by
    // the squared length.
    Quaternion inverse() const { return {-x, -y, -z, w}; }

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Compares components, so q and -q are unequal although they rotate alike; Angle gives about 0
    // for them.
    bool operator==(const Quaternion&) const = default;
};
