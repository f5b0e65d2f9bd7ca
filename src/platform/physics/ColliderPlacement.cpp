#include "platform/physics/ColliderPlacement.h"

#include <cmath>

namespace {
Vector3 Column(const Matrix4x4& m, int column) {
    return {m.at(0, column), m.at(1, column), m.at(2, column)};
}
} // namespace

ColliderPlacement::ColliderPlacement(const Matrix4x4& localToWorld) : localToWorld_(localToWorld) {
    const Vector3 c0 = Column(localToWorld, 0);
    const Vector3 c1 = Column(localToWorld, 1);
    const Vector3 c2 = Column(localToWorld, 2);
    const float determinant = Vector3::Dot(c0, Vector3::Cross(c1, c2));
    handedness_ = determinant < 0.0f ? -1.0f : 1.0f;
    // Relative to the product of the column lengths (the largest the determinant can be),
    // so that a tiny but uniform scale still counts as invertible.
    const float largest = c0.magnitude() * c1.magnitude() * c2.magnitude();
    invertible_ = std::isfinite(determinant) && std::fabs(determinant) > 1e-6f * largest;
    if (!invertible_) {
        return;
    }
    // The rows of the inverse are the cross products of the columns over the determinant.
    const Vector3 rows[3] = {Vector3::Cross(c1, c2), Vector3::Cross(c2, c0), Vector3::Cross(c0, c1)};
    for (int r = 0; r < 3; ++r) {
        inverse_[r][0] = rows[r].x / determinant;
        inverse_[r][1] = rows[r].y / determinant;
        inverse_[r][2] = rows[r].z / determinant;
    }
}

Vector3 ColliderPlacement::ToLocalVector(Vector3 world) const {
    return {inverse_[0][0] * world.x + inverse_[0][1] * world.y + inverse_[0][2] * world.z,
            inverse_[1][0] * world.x + inverse_[1][1] * world.y + inverse_[1][2] * world.z,
            inverse_[2][0] * world.x + inverse_[2][1] * world.y + inverse_[2][2] * world.z};
}

Vector3 ColliderPlacement::ToLocalPoint(Vector3 world) const {
    return ToLocalVector(world - Column(localToWorld_, 3));
}

Vector3 ColliderPlacement::LocalExtentsOfSphere(float radius) const {
    // The sphere maps to an ellipsoid; its extent along local axis i is radius times the
    // length of row i of the inverse.
    auto rowLength = [&](int r) {
        return std::sqrt(inverse_[r][0] * inverse_[r][0] + inverse_[r][1] * inverse_[r][1] +
                         inverse_[r][2] * inverse_[r][2]);
    };
    return {radius * rowLength(0), radius * rowLength(1), radius * rowLength(2)};
}

Aabb ColliderPlacement::ToWorldBox(const Aabb& local) const {
    if (local.empty()) {
        return local;
    }
    const Vector3 centre = ToWorldPoint(local.center());
    const Vector3 half = local.size() * 0.5f;
    Vector3 extent;
    float* out[3] = {&extent.x, &extent.y, &extent.z};
    for (int r = 0; r < 3; ++r) {
        *out[r] = std::fabs(localToWorld_.at(r, 0)) * half.x + std::fabs(localToWorld_.at(r, 1)) * half.y +
                  std::fabs(localToWorld_.at(r, 2)) * half.z;
    }
    return {centre - extent, centre + extent};
}
