/*
 * Turns a camera's pose, lens and target size into matrices once, in the constructor; later
 * changes to the camera do not reach an existing projection. WorldToScreen goes through camera
 * space and scales by the half extents, and ScreenToWorld runs those steps backwards. Drawing uses
 * cameraToTarget_ instead, which flips y for its top-left origin.
 */
#include "platform/render/CameraProjection.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace {
// Perspective points at (or behind) the camera plane have no screen position; keep the
// division finite.
constexpr float kMinDepth = 1e-6f;
} // namespace

// Sizes below 1 count as 1, so the aspect never divides by zero.
CameraProjection::CameraProjection(const Camera& camera, int targetWidth, int targetHeight)
    : orthographic_(camera.orthographic()), width_(static_cast<float>(std::max(targetWidth, 1))),
      height_(static_cast<float>(std::max(targetHeight, 1))), near_(camera.nearClipPlane()),
      far_(camera.farClipPlane()) {
    float aspect = width_ / height_;
    if (orthographic_) {
        halfHeight_ = camera.orthographicSize();
    } else {
        halfHeight_ = std::tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    }
    halfWidth_ = halfHeight_ * aspect;

    const Transform* t = camera.transform();
    position_ = t ? t->position() : Vector3::zero();
    Quaternion rotation = t ? t->rotation() : Quaternion::identity();
    forward_ = rotation * Vector3::forward();
    cameraToWorld_ = Matrix4x4::TRS(position_, rotation, Vector3::one());
    Quaternion inverse = rotation.inverse();
    // Undoes the pose: the turned-back point plus the turned-back negative position. The
    // transform's scale is left out in both directions.
    worldToCamera_ = Matrix4x4::TRS(inverse * -position_, inverse, Vector3::one());

    Matrix4x4& s = cameraToTarget_;
    s.m.fill(0.0f);
    if (orthographic_) {
        // For a 200 x 100 target and size 5, halfWidth_ is 10 and the scale 10 pixels per unit:
        // camera y = 5 lands on -50 + 50 = row 0.
        s.at(0, 0) = width_ / (2.0f * halfWidth_);
        s.at(0, 3) = width_ * 0.5f;
        s.at(1, 1) = -height_ / (2.0f * halfHeight_);
        s.at(1, 3) = height_ * 0.5f;
        s.at(2, 2) = 1.0f;
        s.at(3, 3) = 1.0f;
    } else {
        s.at(0, 0) = width_ / (2.0f * halfWidth_);
        s.at(0, 2) = width_ * 0.5f;
        s.at(1, 1) = -height_ / (2.0f * halfHeight_);
        s.at(1, 2) = height_ * 0.5f;
        s.at(2, 2) = 1.0f;
        // The divisor becomes the depth, so the centre offsets sit in the z column to survive the
        // division.
        s.at(3, 2) = 1.0f;
    }
}

Vector3 CameraProjection::WorldToScreen(Vector3 world) const {
    Vector3 c = worldToCamera_.MultiplyPoint3x4(world);
    float x = c.x / halfWidth_;
    float y = c.y / halfHeight_;
    if (!orthographic_) {
        float d = std::fabs(c.z) < kMinDepth ? std::copysign(kMinDepth, c.z) : c.z;
        x /= d;
        y /= d;
    }
    return {(x + 1.0f) * 0.5f * width_, (y + 1.0f) * 0.5f * height_, c.z};
}

Vector3 CameraProjection::ScreenToWorld(Vector3 screen) const {
    float x = (2.0f * screen.x / width_ - 1.0f) * halfWidth_;
    float y = (2.0f * screen.y / height_ - 1.0f) * halfHeight_;
    if (!orthographic_) {
        // At z = 0 every screen point gives the camera's own position.
        x *= screen.z;
        y *= screen.z;
    }
    return cameraToWorld_.MultiplyPoint3x4({x, y, screen.z});
}
