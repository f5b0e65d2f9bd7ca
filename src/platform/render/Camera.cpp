/*
 * Holds the settings of a view and two shared lists of raw camera pointers: the enabled cameras,
 * and those to prepare while idle. Setters store a value and bump SceneVersion only when it
 * differs, so repeating a setting leaves the version alone. Point and ray conversions build a new
 * CameraProjection from the current settings and target size on each call, so there is no cached
 * matrix to refresh. OnEnable and OnDisable maintain the first list, and the destructor takes the
 * camera out of both.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneVersion.h"
#include "platform/device/Screen.h"
#include "platform/render/CameraProjection.h"
#include "platform/render/KeptImage.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

#include <algorithm>

namespace {
template <class T> void SetAndBump(T& field, T value) {
    if (field != value) {
        field = value;
        SceneVersion::Bump();
    }
}
} // namespace

Camera::Camera() = default;

Camera* Camera::main() {
    for (Camera* camera : enabled_) {
        if (camera->gameObject()->tag() == kMainCameraTag) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::setOrthographic(bool orthographic) {
    SetAndBump(orthographic_, orthographic);
}
void Camera::setOrthographicSize(float size) {
    SetAndBump(orthographicSize_, size);
}
void Camera::setFieldOfView(float degrees) {
    // Stays strictly between 0 and 180 degrees, because the projection divides by the tangent of
    // half the angle, which is zero at 0. A request for 200 stores 179.
    SetAndBump(fieldOfView_, std::clamp(degrees, 0.01f, 179.0f));
}
void Camera::setNearClipPlane(float distance) {
    SetAndBump(nearClipPlane_, distance);
}
void Camera::setFarClipPlane(float distance) {
    SetAndBump(farClipPlane_, distance);
}
void Camera::setClearFlags(CameraClearFlags flags) {
    SetAndBump(clearFlags_, flags);
}
void Camera::setDepth(float depth) {
    SetAndBump(depth_, depth);
}
void Camera::setCullingMask(uint32_t mask) {
    SetAndBump(cullingMask_, mask);
}

void Camera::setBackgroundColor(Color color) {
    if (!(backgroundColor_ == color)) {
        backgroundColor_ = color;
        SceneVersion::Bump();
    }
}

void Camera::setTargetTexture(std::shared_ptr<RenderTexture> texture) {
    if (texture != targetTexture_) {
        targetTexture_ = std::move(texture);
        SceneVersion::Bump();
    }
}

int Camera::pixelWidth() const {
    return targetTexture_ ? targetTexture_->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture_ ? targetTexture_->height() : Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return CameraProjection(*this, pixelWidth(), pixelHeight()).ScreenToWorld(screen);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return CameraProjection(*this, pixelWidth(), pixelHeight()).WorldToScreen(world);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    CameraProjection projection(*this, pixelWidth(), pixelHeight());
    // With the near distance as z, the ray starts on the near plane, not at the camera.
    Vector3 nearPoint = projection.ScreenToWorld({screen.x, screen.y, nearClipPlane_});
    if (orthographic_) {
        return Ray(nearPoint, projection.forward());
    }
    // Perspective rays fan out from the camera's position, so the direction runs from there
    // through the near point; orthographic rays are parallel.
    return Ray(nearPoint, nearPoint - projection.position());
}

void Camera::Render() {
    RenderSystem::Instance().RenderCamera(*this);
}

void Camera::KeepImage(Transform* panRoot, int margin) {
    // Destroys any earlier kept image, so a pointer taken from keptImage() before this call must
    // not be used after it.
    keptImage_ = std::make_unique<KeptImage>(margin);
    panRoot_ = panRoot;
    SceneVersion::Bump();
}

void Camera::setPreparedWhenIdle(bool prepared) {
    // A repeated request changes nothing: a camera is listed at most once and keeps its place.
    auto at = std::find(preparedWhenIdle_.begin(), preparedWhenIdle_.end(), this);
    if (prepared && at == preparedWhenIdle_.end()) {
        preparedWhenIdle_.push_back(this);
    } else if (!prepared && at != preparedWhenIdle_.end()) {
        preparedWhenIdle_.erase(at);
    }
}

void Camera::OnEnable() {
    if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end()) {
        enabled_.push_back(this);
    }
    SceneVersion::Bump();
}

void Camera::OnDisable() {
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
    SceneVersion::Bump();
}

Camera::~Camera() {
    // Covers a camera destroyed while still listed, whose pointer would otherwise dangle.
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
    setPreparedWhenIdle(false);
}
