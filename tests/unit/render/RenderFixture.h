// A headless engine with the software renderer running at a small size, and helpers that
// build the world objects the render tests draw: flat quads and an orthographic camera
// looking down +z.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>

class RenderFixture : public EngineFixture {
  protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(RenderSystem::Instance().InitHeadless(kWidth, kHeight));
    }
    void TearDown() override {
        RenderSystem::Instance().Shutdown();
        EngineFixture::TearDown();
    }

    // A camera at z = -10 whose view spans 8 x 8 world units (one unit = 8 pixels).
    Camera* MakeCamera(const std::string& name = "Main Camera", Color background = Color::white()) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition({0, 0, -10});
        go->setTag(Camera::kMainCameraTag);
        auto* camera = go->AddComponent<Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(4.0f);
        camera->setBackgroundColor(background);
        return camera;
    }

    // A size x size square centred on the object, in one colour.
    static std::shared_ptr<Mesh> Square(float size, Color color) {
        auto mesh = std::make_shared<Mesh>("square");
        float h = size * 0.5f;
        mesh->setVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
        mesh->setTriangles({0, 1, 2, 0, 2, 3});
        mesh->setUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetAllColors(color);
        return mesh;
    }

    static std::shared_ptr<Material> Plain(BlendMode mode = BlendMode::Normal) {
        return std::make_shared<Material>("plain", mode);
    }

    GameObject* MakeQuad(const std::string& name, Vector3 position, float size, Color color,
                         std::shared_ptr<Material> material, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->setPosition(position);
        go->AddComponent<MeshFilter>()->setSharedMesh(Square(size, color));
        go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
        return go;
    }

    // The screen after a frame, pixel (x, y) from the bottom-left.
    Color32 ScreenPixel(int x, int y) {
        std::shared_ptr<Texture2D> screen = RenderSystem::Instance().ReadScreen();
        return screen ? screen->GetPixel32(x, y) : Color32();
    }
};

inline std::ostream& operator<<(std::ostream& out, const Color32& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
