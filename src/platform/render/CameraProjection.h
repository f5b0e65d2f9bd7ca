// The arithmetic of one camera drawing into a target of a given pixel size: world to
// camera space (x right, y up, z forward), and camera space to target pixels, both for
// the camera's screen points (origin bottom-left) and for SDL drawing (origin top-left).
#pragma once

#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector3.h"

class Camera;

class CameraProjection {
  public:
    CameraProjection(const Camera& camera, int targetWidth, int targetHeight);

    bool orthographic() const { return orthographic_; }
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    const Matrix4x4& worldToCamera() const { return worldToCamera_; }

    // Local points of an object to target pixels: row 0 and 1 give x and y (top-left
    // origin), row 2 the depth, row 3 the divisor (1 for orthographic cameras).
    Matrix4x4 LocalToTarget(const Matrix4x4& localToWorld) const {
        return cameraToTarget_ * worldToCamera_ * localToWorld;
    }

    // Screen points: pixels from the bottom-left, z the distance along the view.
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    Vector3 position() const { return position_; }
    Vector3 forward() const { return forward_; }

  private:
    bool orthographic_;
    float width_;
    float height_;
    float halfWidth_;  // orthographic: world units; perspective: tan(fov / 2) * aspect
    float halfHeight_; // orthographic: world units; perspective: tan(fov / 2)
    float near_;
    float far_;
    Vector3 position_;
    Vector3 forward_;
    Matrix4x4 worldToCamera_;
    Matrix4x4 cameraToWorld_;
    Matrix4x4 cameraToTarget_;
};
