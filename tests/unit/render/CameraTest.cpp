/*
 * Checks how a camera turns screen points into world points and rays and back, which camera counts
 * as the main one, and where its pixel size comes from. The fixture fixes the screen at 1080 x
 * 1920 and MakeCamera fixes the view, so the expected values can be worked out by hand. Screen
 * points start at the bottom left, and their z is the distance from the camera along its view, not
 * a world z.
 */
#include "platform/device/Screen.h"
#include "platform/render/RenderTexture.h"
#include "unit/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}
} // namespace

class CameraTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // With an orthographic size of 9.6, half the view's width is 9.6 * 1080 / 1920 = 5.4
        // units.
        Screen::SetSize(1080, 1920);
    }

    // Sets both the orthographic size and the field of view whatever the projection, so a test can
    // switch the projection later and still have a known view.
    Camera* MakeCamera(bool orthographic, Vector3 position) {
        GameObject* go = GameObject::Create("Main Camera");
        go->setTag(Camera::kMainCameraTag);
        go->transform()->setPosition(position);
        auto* camera = go->AddComponent<Camera>();
        camera->setOrthographic(orthographic);
        camera->setOrthographicSize(9.6f);
        camera->setFieldOfView(60.0f);
        return camera;
    }
};

TEST_F(CameraTest, OrthographicScreenPointsMapToTheViewRectangle) {
    Camera* camera = MakeCamera(true, {1, 2, -10});
    // Size 9.6 over 1920 pixels: 100 pixels per unit; the screen centre is the camera's x, y.
    ExpectNear(camera->ScreenToWorldPoint({540, 960, 10}), {1, 2, 0}, 1e-4f, "centre");
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {1 - 5.4f, 2 - 9.6f, 0}, 1e-4f, "bottom-left");
    // Distance 5 from a camera at z = -10 gives world z = -5; in this projection the distance
    // leaves x and y alone.
    ExpectNear(camera->ScreenToWorldPoint({1080, 1920, 5}), {1 + 5.4f, 2 + 9.6f, -5}, 1e-4f, "top-right");
    // One unit right of and above the camera is 100 pixels from the centre: 540 + 100 and 960 +
    // 100.
    ExpectNear(camera->WorldToScreenPoint({2, 3, 0}), {640, 1060, 10}, 1e-3f, "world to screen");
}

TEST_F(CameraTest, PerspectiveScreenPointsSpreadWithDistance) {
    Camera* camera = MakeCamera(false, {0, 0, -10});
    // The field of view is the full vertical angle, so half of its 60 degrees spans from the
    // centre to the top edge: about 5.77 units at distance 10.
    float halfHeight = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    ExpectNear(camera->ScreenToWorldPoint({540, 1920, 10}), {0, halfHeight, 0}, 1e-4f, "top centre at 10");
    ExpectNear(camera->ScreenToWorldPoint({540, 1920, 20}), {0, 2 * halfHeight, 10}, 1e-4f,
               "top centre at 20");
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 euler;
    };
    const Case cases[] = {
        {true, {0, 0, -10}, {0, 0, 0}},
        {true, {3, -2, -80}, {0, 0, 30}},
        {false, {0, 0, -10}, {0, 0, 0}},
        {false, {1, 1, -25}, {10, -20, 5}},
    };
    const Vector3 screens[] = {{0, 0, 5}, {540, 960, 10}, {1000, 100, 30}, {17, 1900, 0.5f}};
    for (const Case& c : cases) {
        // Clears away the camera of the case before, so each case has just its own.
        Engine::Instance().Reset(&clock);
        Camera* camera = MakeCamera(c.orthographic, c.position);
        camera->transform()->setEulerAngles(c.euler);
        for (Vector3 screen : screens) {
            Vector3 world = camera->ScreenToWorldPoint(screen);
            // The tolerance grows with the distance: 0.01 up to distance 1, 0.3 at distance 30.
            ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2f * std::max(1.0f, screen.z),
                       std::string(c.orthographic ? "ortho" : "perspective"));
        }
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndFollowTheView) {
    Camera* ortho = MakeCamera(true, {0, 0, -10});
    Ray r = ortho->ScreenPointToRay({640, 960, 0});
    ExpectNear(r.origin, {1, 0, -10 + ortho->nearClipPlane()}, 1e-4f, "ortho origin");
    ExpectNear(r.direction, {0, 0, 1}, 1e-6f, "ortho direction");

    ortho->setOrthographic(false);
    Ray p = ortho->ScreenPointToRay({1080, 960, 0});
    // Every point under one pixel lies on the same line through the camera, so any distance would
    // do for finding the expected direction.
    Vector3 farPoint = ortho->ScreenToWorldPoint({1080, 960, 10});
    Vector3 towards = (farPoint - ortho->transform()->position()).normalized();
    ExpectNear(p.direction, towards, 1e-5f, "perspective direction through the point");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera(true, {0, 0, -10});
    Camera* second = MakeCamera(true, {0, 0, -10});
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // The first camera is still disabled, so removing the second leaves no candidate.
    Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, PixelSizeIsTheTargetTextureOrTheScreen) {
    Camera* camera = MakeCamera(true, {0, 0, -10});
    EXPECT_EQ(camera->pixelWidth(), 1080);
    camera->setTargetTexture(std::make_shared<RenderTexture>(480, 854));
    EXPECT_EQ(camera->pixelWidth(), 480);
    EXPECT_EQ(camera->pixelHeight(), 854);
    // Measured against the screen instead of the target, this point would land at about (-3,
    // -5.33).
    ExpectNear(camera->ScreenToWorldPoint({240, 427, 10}), {0, 0, 0}, 1e-4f, "centre of the target");
}
