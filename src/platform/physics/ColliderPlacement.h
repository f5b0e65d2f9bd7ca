// Where a collider sits in the world: its local-to-world matrix, the inverse that carries a
// ray into the mesh's own space, and the sign that says whether the matrix mirrors (which
// turns a triangle's winding around). A matrix that flattens space (a zero scale) has no
// inverse; such a collider is then tested triangle by triangle. Everything but the matrix
// is worked out on first use: a pan moves thousands of colliders, a tap reaches a few.
#pragma once

#include "platform/core/Matrix4x4.h"
#include "platform/physics/Aabb.h"

class ColliderPlacement {
  public:
    ColliderPlacement() = default;
    explicit ColliderPlacement(const Matrix4x4& localToWorld) : localToWorld_(localToWorld) {}

    const Matrix4x4& localToWorld() const { return localToWorld_; }
    bool invertible() const { return derived().invertible; }
    // +1, or -1 when the matrix mirrors.
    float handedness() const { return derived().handedness; }
    // No local length grows by more than this factor in the world (an upper bound).
    float maxStretch() const { return derived().maxStretch; }
    // The factor by which every length grows when the matrix keeps shapes (it only turns,
    // mirrors, moves and scales alike on every axis, up to rounding), else 0: a sphere
    // stays a sphere in such a space.
    float uniformScale() const { return derived().uniformScale; }

    Vector3 ToWorldPoint(Vector3 local) const { return localToWorld_.MultiplyPoint3x4(local); }
    Vector3 ToWorldVector(Vector3 local) const { return localToWorld_.MultiplyVector(local); }
    Vector3 ToLocalPoint(Vector3 world) const;
    // Not normalised: a local ray made with it keeps the world ray's distances.
    Vector3 ToLocalVector(Vector3 world) const;
    // Per local axis, the half extent of a world sphere of this radius seen in local space.
    Vector3 LocalExtentsOfSphere(float radius) const;
    // The world box around a local box.
    Aabb ToWorldBox(const Aabb& local) const;

  private:
    struct Derived {
        float inverse[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        bool invertible = true;
        float handedness = 1.0f;
        float maxStretch = 1.0f;
        float uniformScale = 1.0f;
    };
    const Derived& derived() const;

    Matrix4x4 localToWorld_;
    mutable Derived derived_;
    mutable bool derivedKnown_ = false;
};
