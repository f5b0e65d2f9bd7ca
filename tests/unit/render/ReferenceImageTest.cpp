#include "support/TestSupport.h"
#include "unit/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr const char* kReference = "render/reference_scene.png";

std::shared_ptr<Mesh> Polygon(int sides, float radius, Color color) {
    auto mesh = std::make_shared<Mesh>("polygon");
    std::vector<Vector3> points{{0, 0, 0}};
    std::vector<Vector2> uv{{0.5f, 0.5f}};
    std::vector<int32_t> triangles;
    for (int i = 0; i < sides; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back({radius * std::cos(a), radius * std::sin(a), 0});
        uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        triangles.insert(triangles.end(), {0, 1 + (i + 1) % sides, 1 + i});
    }
    mesh->setVertices(std::move(points));
    mesh->setTriangles(std::move(triangles));
    mesh->setUv(std::move(uv));
    mesh->SetAllColors(color);
    return mesh;
}

} // namespace

using ReferenceImageTest = RenderFixture;

// A small picture with what a colouring screen draws: flat pieces on a layer, a bling piece
// nearer the camera with a tiled glitter texture, a multiply shadow and an additive light,
// and a perspective-free orthographic camera. Compared with the stored reference image;
// FENNICK_UPDATE_REFERENCES=1 writes the reference instead.
TEST_F(ReferenceImageTest, SceneMatchesTheStoredReference) {
    Camera* camera = MakeCamera("Main Camera", Color(0.95f, 0.93f, 0.9f));
    GameObject* layer = GameObject::Create("whiteColor");
    layer->transform()->setPosition({0, 0, 2});
    auto pieces = Plain();
    struct Piece {
        Vector3 at;
        int sides;
        float radius;
        Color color;
    };
    const Piece layout[] = {{{-2, -2, 0}, 5, 1.6f, Color(0.9f, 0.3f, 0.3f)},
                            {{2, -2, 0}, 6, 1.6f, Color(0.3f, 0.7f, 0.4f)},
                            {{-2, 2, 0}, 3, 1.8f, Color(0.2f, 0.4f, 0.9f)},
                            {{0, 0, 0}, 12, 1.5f, Color(0.95f, 0.8f, 0.2f)}};
    for (const Piece& p : layout) {
        GameObject* go = GameObject::Create("part", layer->transform());
        go->transform()->setLocalPosition(p.at);
        go->AddComponent<MeshFilter>()->setSharedMesh(Polygon(p.sides, p.radius, p.color));
        go->AddComponent<MeshRenderer>()->setSharedMaterial(pieces);
    }

    auto glitter = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            glitter->SetPixel(x, y, ((x + y) % 3 == 0) ? Color::white() : Color(0.75f, 0.75f, 0.8f));
        }
    }
    glitter->setFilterMode(FilterMode::Point);
    glitter->Apply();
    auto bling = Plain();
    bling->setMainTexture(glitter);
    bling->setMainTextureScale({3, 3});
    GameObject* blingPiece = GameObject::Create("bling", layer->transform());
    blingPiece->transform()->setPosition({2, 2, 0});
    blingPiece->AddComponent<MeshFilter>()->setSharedMesh(Polygon(8, 1.7f, Color(0.8f, 0.3f, 0.8f)));
    blingPiece->AddComponent<MeshRenderer>()->setSharedMaterial(bling);

    MakeQuad("shadow", {1, 0, 1}, 3, Color(0.6f, 0.6f, 0.7f), Plain(BlendMode::Multiply));
    MakeQuad("light", {-1, 1, -1}, 2, Color(0.25f, 0.25f, 0.1f), Plain(BlendMode::Additive));

    std::shared_ptr<Texture2D> image = RenderSystem::Instance().Capture(*camera, 96, 96, 2);
    ASSERT_TRUE(image);
    // The software renderer gives the same pixels every run; the tolerance leaves room for
    // rounding differences between SDL releases, not for anything visible.
    ExpectMatchesReference(*image, FixturePath(kReference), 3, 20, true);
}
