#include "platform/physics/ColliderPlacement.h"

#include <algorithm>
#include <cmath>

namespace {
Vector3 Column(const Matrix4x4& m, int column) {
    return {m.at(0, column), m.at(1, column), m.at(2, column)};
}

// The largest singular value of the linear part is the square root of the largest
// eigenvalue of its Gram matrix, which no row sum of absolute values falls short of.
float StretchBound(Vector3 c0, Vector3 c1, Vector3 c2) {
    const Vector3 columns[3] = {c0, c1, c2};
    float largest = 0.0f;
    for (const Vector3& row : columns) {
        float sum = 0.0f;
        for (const Vector3& other : columns) {
            sum += std::fabs(Vector3::Dot(row, other));
        }
        largest = std::max(largest, sum);
    }
    return std::sqrt(largest);
}

// Rounding of turns and scales made of floats stays well inside this share of a length.
constexpr float kShapeKeepingTolerance = 1e-5f;

float UniformScale(Vector3 c0, Vector3 c1, Vector3 c2) {
    const float scale = c0.magnitude();
    const float lengthSlack = kShapeKeepingTolerance * scale;
    const float angleSlack = lengthSlack * scale;
    const bool alike =
        std::fabs(c1.magnitude() - scale) <= lengthSlack && std::fabs(c2.magnitude() - scale) <= lengthSlack;
    const bool square = std::fabs(Vector3::Dot(c0, c1)) <= angleSlack &&
                        std::fabs(Vector3::Dot(c1, c2)) <= angleSlack &&
                        std::fabs(Vector3::Dot(c2, c0)) <= angleSlack;
    return alike && square && std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}
} // namespace

const ColliderPlacement::Derived& ColliderPlacement::derived() const {
    if (derivedKnown_) {
        return derived_;
    }
    derivedKnown_ = true;
    Derived& d = derived_;
    const Vector3 c0 = Column(localToWorld_, 0);
    const Vector3 c1 = Column(localToWorld_, 1);
    const Vector3 c2 = Column(localToWorld_, 2);
    const float determinant = Vector3::Dot(c0, Vector3::Cross(c1, c2));
    d.handedness = determinant < 0.0f ? -1.0f : 1.0f;
    d.maxStretch = StretchBound(c0, c1, c2);
    d.uniformScale = UniformScale(c0, c1, c2);
    // Relative to the product of the column lengths (the largest the determinant can be),
    // so that a tiny but uniform scale still counts as invertible.
    const float largest = c0.magnitude() * c1.magnitude() * c2.magnitude();
    d.invertible = std::isfinite(determinant) && std::fabs(determinant) > 1e-6f * largest;
    if (!d.invertible) {
        return d;
    }
    // The rows of the inverse are the cross products of the columns over the determinant.
    const Vector3 rows[3] = {Vector3::Cross(c1, c2), Vector3::Cross(c2, c0), Vector3::Cross(c0, c1)};
    for (int r = 0; r < 3; ++r) {
        d.inverse[r][0] = rows[r].x / determinant;
        d.inverse[r][1] = rows[r].y / determinant;
        d.inverse[r][2] = rows[r].z / determinant;
    }
    return d;
}

Vector3 ColliderPlacement::ToLocalVector(Vector3 world) const {
    const auto& inverse = derived().inverse;
    return {inverse[0][0] * world.x + inverse[0][1] * world.y + inverse[0][2] * world.z,
            inverse[1][0] * world.x + inverse[1][1] * world.y + inverse[1][2] * world.z,
            inverse[2][0] * world.x + inverse[2][1] * world.y + inverse[2][2] * world.z};
}

Vector3 ColliderPlacement::ToLocalPoint(Vector3 world) const {
    return ToLocalVector(world - Column(localToWorld_, 3));
}

Vector3 ColliderPlacement::LocalExtentsOfSphere(float radius) const {
    // The sphere maps to an ellipsoid; its extent along local axis i is radius times the
    // length of row i of the inverse.
    const auto& inverse = derived().inverse;
    auto rowLength = [&](int r) {
        return std::sqrt(inverse[r][0] * inverse[r][0] + inverse[r][1] * inverse[r][1] +
                         inverse[r][2] * inverse[r][2]);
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
