// Where a collider sits in the world: its local-to-world matrix, the inverse that carries a
// ray into the mesh's own space, and the sign that says whether the matrix mirrors (which
// turns a triangle's winding, and so its front side, around). A matrix that flattens space
// (a zero scale) has no inverse; such a collider is then tested triangle by triangle.
#pragma once

#include "platform/core/Matrix4x4.h"
#include "platform/physics/Aabb.h"

class ColliderPlacement {
public:
    ColliderPlacement() = default;
    explicit ColliderPlacement(const Matrix4x4& localToWorld);

    const Matrix4x4& localToWorld() const { return localToWorld_; }
    bool invertible() const { return invertible_; }
    // +1, or -1 when the matrix mirrors.
    float handedness() const { return handedness_; }

    Vector3 ToWorldPoint(Vector3 local) const { return localToWorld_.MultiplyPoint3x4(local); }
    Vector3 ToLocalPoint(Vector3 world) const;
    // Not normalised: a local ray made with it keeps the world ray's distances.
    Vector3 ToLocalVector(Vector3 world) const;
    // Per local axis, the half extent of a world sphere of this radius seen in local space.
    Vector3 LocalExtentsOfSphere(float radius) const;
    // The world box around a local box.
    Aabb ToWorldBox(const Aabb& local) const;

private:
    Matrix4x4 localToWorld_;
    float inverse_[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    bool invertible_ = true;
    float handedness_ = 1.0f;
};
