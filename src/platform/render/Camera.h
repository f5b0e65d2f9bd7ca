// A view of the world: a camera looks down its +z axis (a camera at z = -10 sees objects
// at z = 0; larger z is farther), with an orthographic or perspective projection, and
// draws into the screen or into its target texture. Screen points are in pixels with the
// origin at the bottom-left, y up; their z is the distance from the camera along its view.
// No viewport rectangles, no skybox, no depth buffer (drawing order decides).
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ray.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/render/KeptImage.h"

#include <cstdint>
#include <memory>
#include <vector>

class RenderTexture;
class Transform;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();

    // The first enabled camera tagged "MainCamera" (in the order cameras were enabled).
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras() { return enabled_; }

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic);
    // Half the height of the view in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size);
    // The vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float distance);
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float distance);

    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color);
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags);
    // Cameras draw in increasing depth; the later one draws over the earlier.
    float depth() const { return depth_; }
    void setDepth(float depth);
    // Bit n set: objects on layer n are drawn.
    uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(uint32_t mask);

    // Null: the camera draws to the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void setTargetTexture(std::shared_ptr<RenderTexture> texture);

    // The size of what the camera draws into: its target texture or the screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;

    // Draws the camera into its target (or the screen) now, outside the frame's order.
    void Render();

    // Keeps what the camera drew (orthographic cameras that clear to a colour): later
    // frames redraw only the regions that changed, and moving panRoot scrolls the kept
    // image instead of redrawing it. In the kept image panRoot sits at whole pixels of the
    // target, so that a scroll shows the same pixels as a redraw; captures at other sizes
    // draw directly. panRoot may be null (nothing scrolls). margin: how far beyond the
    // target the image reaches, for pans; 0 for a camera that moves with panRoot.
    void KeepImage(Transform* panRoot, int margin = KeptImage::kMargin);
    // Null unless KeepImage was called.
    KeptImage* keptImage() const { return keptImage_.get(); }
    // For a camera with a kept image and a target texture that is switched on only to be
    // read (a capture): in frames with nothing to draw, the renderer prepares its kept
    // image a band at a time, so that the next read has little left to draw.
    void setPreparedWhenIdle(bool prepared);
    // The cameras that asked for it, switched on or not, in the order they asked.
    static const std::vector<Camera*>& preparedWhenIdle() { return preparedWhenIdle_; }
    Transform* panRoot() const { return panRoot_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

  private:
    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    Color backgroundColor_{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 0.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0.0f;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    std::shared_ptr<RenderTexture> targetTexture_;
    std::unique_ptr<KeptImage> keptImage_;
    Ref<Transform> panRoot_;
    static inline std::vector<Camera*> enabled_;
    static inline std::vector<Camera*> preparedWhenIdle_;
};
