#include "platform/physics/Physics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {
constexpr int kPieceLayer = 9;
constexpr int kPieceMask = 1 << kPieceLayer;
constexpr float kTapRadius = 0.1f;
constexpr float kCameraZ = -10.0f;

enum class Facing { Camera, Away };

// A square of side `size` centred on its object, flat at z = 0 of the object, like a piece.
// Facing the camera means its front looks down -z, towards a camera that looks along +z.
std::shared_ptr<Mesh> SquareMesh(float size, Facing facing) {
    const float h = size * 0.5f;
    auto mesh = std::make_shared<Mesh>("square");
    mesh->setVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    if (facing == Facing::Camera) {
        mesh->setTriangles({0, 3, 2, 0, 2, 1});
    } else {
        mesh->setTriangles({0, 1, 2, 0, 2, 3});
    }
    return mesh;
}

class PhysicsQueries : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Physics::queriesHitBackfaces = false;
    }
    void TearDown() override {
        Physics::queriesHitBackfaces = false;
        EngineFixture::TearDown();
    }

    MeshCollider* Piece(const std::string& name, Vector3 centre, float size, Facing facing = Facing::Camera,
                        int layer = kPieceLayer, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->setLayer(layer);
        object->transform()->setLocalPosition(centre);
        auto* collider = object->AddComponent<MeshCollider>();
        collider->setSharedMesh(SquareMesh(size, facing));
        return collider;
    }

    // A tap: the camera's ray at (x, y), straight down +z, as the colouring screen casts it.
    static std::vector<RaycastHit> Tap(float x, float y, int mask = kPieceMask, float maxDistance = 500.0f) {
        return Physics::SphereCastAll(Ray({x, y, kCameraZ}, {0, 0, 1}), kTapRadius, maxDistance, mask);
    }

    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) {
            names.push_back(hit.collider->gameObject()->name());
        }
        return names;
    }

    static const RaycastHit* HitOn(const std::vector<RaycastHit>& hits, const std::string& name) {
        auto it = std::find_if(hits.begin(), hits.end(),
                               [&](const RaycastHit& h) { return h.collider->gameObject()->name() == name; });
        return it == hits.end() ? nullptr : &*it;
    }

    static float PlanarDistance(const RaycastHit& hit, float x, float y) {
        return std::hypot(hit.point.x - x, hit.point.y - y);
    }
};

using StringList = std::vector<std::string>;
} // namespace

TEST_F(PhysicsQueries, OverlappingPiecesAreAllHitOnTheirFaces) {
    Piece("outer", {0, 0, 0}, 2.0f);
    Piece("inner", {0.2f, 0.1f, 0}, 0.5f);
    auto hits = Tap(0.25f, 0.15f);
    EXPECT_EQ(Names(hits), (StringList{"outer", "inner"})) << "one hit each, in the order they were enabled";
    for (const RaycastHit& hit : hits) {
        EXPECT_NEAR(hit.distance, -kCameraZ - kTapRadius, 1e-4f);
        EXPECT_NEAR(PlanarDistance(hit, 0.25f, 0.15f), 0.0f, 1e-5f) << "the face under the finger";
        EXPECT_NEAR(hit.point.z, 0.0f, 1e-6f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
        EXPECT_EQ(hit.transform(), hit.collider->transform());
    }
}

// Two pieces side by side (left: x in [-1, 0], right: x in [0, 1]). The sphere reaches a
// neighbour within its radius of the finger; the hit points let the caller keep the piece
// under the finger: its point is the finger's own x and y.
TEST_F(PhysicsQueries, HitPointsTellThePieceUnderTheFingerFromItsNeighbour) {
    Piece("left", {-0.5f, 0, 0}, 1.0f);
    Piece("right", {0.5f, 0, 0}, 1.0f);
    struct Case {
        float x;
        StringList hit;
        const char* nearest;
        float neighbourDistance;
    };
    const Case cases[] = {
        {-0.5f, {"left"}, "left", 0.0f},
        {-0.04f, {"left", "right"}, "left", 0.04f},
        {0.07f, {"left", "right"}, "right", 0.07f},
        {0.3f, {"right"}, "right", 0.0f},
    };
    for (const Case& c : cases) {
        auto hits = Tap(c.x, 0.2f);
        ASSERT_EQ(Names(hits), c.hit) << "tap at x " << c.x;
        auto nearest =
            std::min_element(hits.begin(), hits.end(), [&](const RaycastHit& a, const RaycastHit& b) {
                return PlanarDistance(a, c.x, 0.2f) < PlanarDistance(b, c.x, 0.2f);
            });
        EXPECT_EQ(nearest->collider->gameObject()->name(), c.nearest) << "tap at x " << c.x;
        EXPECT_NEAR(PlanarDistance(*nearest, c.x, 0.2f), 0.0f, 1e-5f);
        for (const RaycastHit& hit : hits) {
            if (&hit != &*nearest) {
                EXPECT_NEAR(PlanarDistance(hit, c.x, 0.2f), c.neighbourDistance, 1e-4f) << "edge point";
                EXPECT_NEAR(hit.point.x, 0.0f, 1e-5f) << "on the shared edge";
                EXPECT_GT(hit.distance, nearest->distance) << "the edge is reached later than the face";
            }
        }
    }
}

// A finger a hair beside the diagonal that splits a square into its two triangles (laid
// out as the picture importer lays them): from a camera far away the face under the finger
// and the edge beside it are reached at the same distance in single precision, and the
// hit is still the point under the finger, not the nearest point of the diagonal.
TEST_F(PhysicsQueries, AFingerBesideTheDiagonalHitsTheFaceUnderIt) {
    MeshCollider* square = Piece("square", {-1.0f, 1.6f, -0.1f}, 1.8f);
    auto mesh = std::make_shared<Mesh>("imported square");
    mesh->setVertices({{0.9f, 0.9f, 0}, {-0.9f, -0.9f, 0}, {-0.9f, 0.9f, 0}, {0.9f, -0.9f, 0}});
    mesh->setTriangles({1, 0, 3, 0, 1, 2});
    square->setSharedMesh(mesh);
    for (float offset : {0.0002f, 0.0004f, 0.0008f}) {
        const float x = -1.0f - offset;
        const float y = 1.6f + offset;
        auto hits = Physics::SphereCastAll(Ray({x, y, -79.7f}, {0, 0, 1}), kTapRadius, 500.0f, kPieceMask);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(PlanarDistance(hits[0], x, y), 0.0f, 1e-5f)
            << "finger " << offset << " beside the diagonal";
    }
}

TEST_F(PhysicsQueries, BackFacesCountOnlyWhenSwitchedOn) {
    Piece("away", {0, 0, 0}, 1.0f, Facing::Away);
    // The front turns with the transform as a normal would: a depth scale of -1 turns a
    // flat piece around, a mirror in x does not (though its corners now run the other way).
    Piece("turned", {3, 0, 0}, 1.0f)->transform()->setLocalScale({1, 1, -1});
    Piece("mirrored", {6, 0, 0}, 1.0f)->transform()->setLocalScale({-1, 1, 1});
    Piece("facing", {9, 0, 0}, 1.0f);
    struct Case {
        bool hitBackfaces;
        float x;
        bool hit;
    };
    const Case cases[] = {
        {false, 0, false}, {true, 0, true}, {false, 3, false}, {true, 3, true},
        {false, 6, true},  {true, 6, true}, {false, 9, true},  {true, 9, true},
    };
    for (const Case& c : cases) {
        Physics::queriesHitBackfaces = c.hitBackfaces;
        auto hits = Tap(c.x, 0);
        EXPECT_EQ(hits.size(), c.hit ? 1u : 0u) << "back faces " << c.hitBackfaces << ", x " << c.x;
        if (!hits.empty()) {
            EXPECT_NEAR(hits[0].distance, -kCameraZ - kTapRadius, 1e-4f);
            EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-5f) << "the normal faces the sphere on either side";
        }
    }
    // Culling goes by the cast's direction: from the other side the roles swap.
    Physics::queriesHitBackfaces = false;
    auto fromBehind = Physics::SphereCastAll(Ray({0, 0, 10}, {0, 0, -1}), kTapRadius, 100, kPieceMask);
    EXPECT_EQ(Names(fromBehind), StringList{"away"});
}

TEST_F(PhysicsQueries, LayerMaskSelectsByTheObjectsLayer) {
    Piece("piece", {0, 0, 0}, 1.0f);
    MeshCollider* other = Piece("other", {0, 0, 0}, 1.0f, Facing::Camera, 0);
    EXPECT_EQ(Names(Tap(0, 0, kPieceMask)), StringList{"piece"});
    EXPECT_EQ(Names(Tap(0, 0, 1)), StringList{"other"});
    EXPECT_EQ(Names(Tap(0, 0, ~0)), (StringList{"piece", "other"}));
    EXPECT_TRUE(Tap(0, 0, 0).empty());
    other->gameObject()->setLayer(kPieceLayer);
    EXPECT_EQ(Names(Tap(0, 0, kPieceMask)), (StringList{"piece", "other"}))
        << "a layer change counts at once";
}

// Once with a plain parent, once with a root that moves as one (the colouring screen's
// picture root), whose pans and pinches carry its colliders along without telling them.
TEST_F(PhysicsQueries, MovedCollidersAreFoundWhereTheyAreNow) {
    for (bool movesAsOne : {false, true}) {
        SCOPED_TRACE(movesAsOne ? "root moving as one" : "plain root");
        GameObject* root = GameObject::Create("picture");
        root->transform()->setMovesAsOne(movesAsOne);
        GameObject* layer = GameObject::Create("layer", root->transform());
        MeshCollider* piece =
            Piece("piece", {0, 0, 0}, 1.0f, Facing::Camera, kPieceLayer, layer->transform());
        EXPECT_EQ(Tap(0, 0).size(), 1u);

        piece->transform()->setLocalPosition({2, 0, 0});
        EXPECT_TRUE(Tap(0, 0).empty());
        EXPECT_EQ(Tap(2, 0).size(), 1u);

        // A pan and a pinch move the picture root, not the pieces.
        root->transform()->setLocalPosition({0, 3, 0});
        root->transform()->setLocalScale({2, 2, 2});
        EXPECT_TRUE(Tap(2, 0).empty());
        auto hits = Tap(4.9f, 3);
        ASSERT_EQ(hits.size(), 1u) << "the piece is now 2 wide around (4, 3)";
        EXPECT_NEAR(hits[0].point.x, 4.9f, 1e-4f);
        EXPECT_TRUE(Tap(5.15f, 3).empty()) << "the radius stays in world units when zoomed";

        // A layer between the root and the piece moving, after a pan not yet drawn.
        root->transform()->setLocalPosition({0, 4, 0});
        layer->transform()->setLocalPosition({0.5f, 0, 0});
        EXPECT_EQ(Tap(5.5f, 4).size(), 1u);
        EXPECT_TRUE(Tap(3.2f, 4).empty());

        // Bling moves a piece in depth only: the contact moves with it.
        layer->transform()->setLocalPosition({0, 0, 0});
        root->transform()->setLocalPosition({0, 3, 0});
        root->transform()->setLocalScale({1, 1, 1});
        piece->transform()->setLocalPosition({2, 0, 4});
        hits = Tap(2, 3);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].distance, 4 - kCameraZ - kTapRadius, 1e-4f);

        // Taken out of the picture, the piece no longer follows its pans.
        piece->transform()->SetParent(nullptr);
        root->transform()->setLocalPosition({0, -3, 0});
        EXPECT_EQ(Tap(2, 3).size(), 1u);
        EXPECT_TRUE(Tap(2, -3).empty());
        Object::DestroyImmediate(piece->gameObject());
        Object::DestroyImmediate(root);
    }
}

// Switching a root to move as one after its colliders were placed, and back.
TEST_F(PhysicsQueries, ARootSwitchedToMoveAsOneKeepsItsCollidersWhereTheyAre) {
    GameObject* root = GameObject::Create("picture");
    Piece("piece", {1, 0, 0}, 1.0f, Facing::Camera, kPieceLayer, root->transform());
    EXPECT_EQ(Tap(1, 0).size(), 1u);
    root->transform()->setMovesAsOne(true);
    root->transform()->setLocalPosition({0, 2, 0});
    EXPECT_TRUE(Tap(1, 0).empty());
    EXPECT_EQ(Tap(1, 2).size(), 1u);
    root->transform()->setMovesAsOne(false);
    root->transform()->setLocalPosition({0, -2, 0});
    EXPECT_TRUE(Tap(1, 2).empty());
    EXPECT_EQ(Tap(1, -2).size(), 1u);
}

// The radius is in world units whatever the piece's own scale: a piece squeezed to 0.2
// wide and turned a quarter is still caught 0.07 beyond its edge.
TEST_F(PhysicsQueries, TheRadiusStaysInWorldUnitsOnScaledAndTurnedPieces) {
    MeshCollider* piece = Piece("piece", {0, 0, 0}, 1.0f);
    piece->transform()->setLocalScale({0.2f, 1, 1});
    piece->transform()->setLocalEulerAngles({0, 0, 90});
    auto hits = Tap(0.3f, 0.17f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.y, 0.1f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 0.3f, 1e-4f);
    EXPECT_TRUE(Tap(0.3f, 0.21f).empty());
    EXPECT_EQ(Tap(0.45f, 0).size(), 1u) << "1 long along x now";

    // A depth scale of 0 leaves a flat piece as it was but has no inverse: still hit.
    piece->transform()->setLocalEulerAngles({0, 0, 0});
    piece->transform()->setLocalScale({1, 1, 0});
    hits = Tap(0.55f, 0.2f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.x, 0.5f, 1e-4f);
}

// A background-sized piece: a square of 2 x 2 cut into 800 triangles, stretched to 4 x 1
// and turned 30 degrees. Its triangles are found through its own tree, in its own space,
// where the tap's sphere is an ellipsoid: every tap must agree with the plain geometry of
// a turned rectangle (hit when within the radius of it, at the nearest point).
TEST_F(PhysicsQueries, ALargePieceIsSearchedThroughItsOwnTree) {
    constexpr int kCells = 20;
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            vertices.push_back({-1 + 2.0f * column / kCells, -1 + 2.0f * row / kCells, 0});
        }
    }
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const int corner = row * (kCells + 1) + column;
            const int above = corner + kCells + 1;
            triangles.insert(triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    auto mesh = std::make_shared<Mesh>("background");
    mesh->setVertices(vertices);
    mesh->setTriangles(triangles);
    MeshCollider* piece = Piece("background", {0.5f, -0.25f, 0}, 1.0f);
    piece->setSharedMesh(mesh);
    piece->transform()->setLocalScale({2, 0.5f, 1});
    piece->transform()->setLocalEulerAngles({0, 0, 30});

    const float angle = 30 * Mathf::Deg2Rad;
    auto toRectangle = [&](float x, float y) { // the tap in the rectangle's own frame
        const float dx = x - 0.5f;
        const float dy = y + 0.25f;
        return Vector2{dx * std::cos(angle) + dy * std::sin(angle),
                       -dx * std::sin(angle) + dy * std::cos(angle)};
    };
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        const float x = -2.5f + 5.0f * static_cast<float>(i % 20) / 19.0f;
        const float y = -2.0f + 3.5f * static_cast<float>(i / 20) / 19.0f;
        const Vector2 local = toRectangle(x, y);
        const Vector2 nearest{Mathf::Clamp(local.x, -2.0f, 2.0f), Mathf::Clamp(local.y, -0.5f, 0.5f)};
        const float away = std::hypot(local.x - nearest.x, local.y - nearest.y);
        if (std::fabs(away - kTapRadius) < 1e-3f) {
            continue; // a graze: either answer is right
        }
        auto found = Tap(x, y);
        ASSERT_EQ(found.size(), away < kTapRadius ? 1u : 0u) << "tap at " << x << ", " << y;
        if (!found.empty()) {
            ++hits;
            const Vector2 point = toRectangle(found[0].point.x, found[0].point.y);
            EXPECT_NEAR(point.x, nearest.x, 1e-3f) << "tap at " << x << ", " << y;
            EXPECT_NEAR(point.y, nearest.y, 1e-3f) << "tap at " << x << ", " << y;
        }
    }
    EXPECT_GT(hits, 50);
}

TEST_F(PhysicsQueries, NewGeometryAndNewMeshesAreUsed) {
    MeshCollider* piece = Piece("piece", {0, 0, 0}, 1.0f);
    piece->sharedMesh()->setVertices({{4, 0, 0}, {5, 0, 0}, {5, 1, 0}, {4, 1, 0}});
    EXPECT_TRUE(Tap(0, 0).empty());
    EXPECT_EQ(Tap(4.5f, 0.5f).size(), 1u);
    piece->sharedMesh()->SetAllColors(Color(1, 0, 0, 1));
    EXPECT_EQ(Tap(4.5f, 0.5f).size(), 1u) << "recolouring keeps the shape";

    piece->setSharedMesh(SquareMesh(0.2f, Facing::Camera));
    EXPECT_TRUE(Tap(4.5f, 0.5f).empty());
    EXPECT_EQ(Tap(0, 0).size(), 1u);
    piece->setSharedMesh(nullptr);
    EXPECT_TRUE(Tap(0, 0).empty());
}

TEST_F(PhysicsQueries, AColliderWithoutAMeshTakesTheMeshFilters) {
    GameObject* object = GameObject::Create("part0");
    object->setLayer(kPieceLayer);
    object->AddComponent<MeshFilter>()->setSharedMesh(SquareMesh(1.0f, Facing::Camera));
    auto* collider = object->AddComponent<MeshCollider>();
    EXPECT_EQ(collider->sharedMesh(), object->GetComponent<MeshFilter>()->sharedMesh());
    EXPECT_EQ(Tap(0, 0).size(), 1u);
}

TEST_F(PhysicsQueries, DestroyedDisabledAndInactiveCollidersAreGone) {
    MeshCollider* destroyed = Piece("destroyed", {0, 0, 0}, 1.0f);
    MeshCollider* disabled = Piece("disabled", {0, 0, 0}, 1.0f);
    MeshCollider* inactive = Piece("inactive", {0, 0, 0}, 1.0f);
    Piece("kept", {0, 0, 0}, 1.0f);

    Object::Destroy(destroyed->gameObject());
    EXPECT_EQ(Tap(0, 0).size(), 4u) << "Destroy takes effect at the end of the frame";
    Step();
    disabled->setEnabled(false);
    inactive->gameObject()->SetActive(false);
    EXPECT_EQ(Names(Tap(0, 0)), StringList{"kept"});

    inactive->gameObject()->SetActive(true);
    EXPECT_EQ(Names(Tap(0, 0)), (StringList{"kept", "inactive"})) << "back, entered again";
    Object::DestroyImmediate(inactive);
    EXPECT_EQ(Names(Tap(0, 0)), StringList{"kept"});
}

TEST_F(PhysicsQueries, MaxDistanceCountsTheCentresTravel) {
    Piece("piece", {0, 0, 0}, 1.0f);
    const float contact = -kCameraZ - kTapRadius;
    EXPECT_TRUE(Tap(0, 0, kPieceMask, contact - 0.01f).empty());
    EXPECT_EQ(Tap(0, 0, kPieceMask, contact + 0.01f).size(), 1u);
    EXPECT_EQ(Tap(0, 0, kPieceMask, std::numeric_limits<float>::infinity()).size(), 1u);
}

TEST_F(PhysicsQueries, ASphereStartingOnAPieceHitsAtDistanceZero) {
    Piece("under", {0, 0, 0}, 1.0f);
    Piece("beside", {1.04f, 0, 0}, 1.0f); // its edge at x 0.54, within the radius of x 0.47
    auto hits = Physics::SphereCastAll(Ray({0.47f, 0.2f, -0.05f}, {0, 0, 1}), kTapRadius, 10, kPieceMask);
    ASSERT_EQ(Names(hits), (StringList{"under", "beside"}));
    const RaycastHit* under = HitOn(hits, "under");
    EXPECT_EQ(under->distance, 0.0f);
    EXPECT_NEAR(PlanarDistance(*under, 0.47f, 0.2f), 0.0f, 1e-5f) << "the closest point, not zero";
    EXPECT_NEAR(under->normal.z, -1.0f, 1e-6f);
    const RaycastHit* beside = HitOn(hits, "beside");
    EXPECT_EQ(beside->distance, 0.0f);
    EXPECT_NEAR(beside->point.x, 0.54f, 1e-5f);
}

// Colliders below a root that moves as one are tested in the root's space when the root
// keeps shapes, and carried into the world when it does not. Either way a tap must find
// what the same pieces give outside any such root: the same pieces, distances and points,
// for roots zoomed and turned, mirrored, stretched, and scaled flat.
TEST_F(PhysicsQueries, EveryKindOfPictureRootGivesTheHitsOfThePlainWorld) {
    constexpr int kOtherLayer = 10;
    struct Frame {
        const char* name;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    const Frame frames[] = {
        {"zoomed and turned", {0.3f, -0.2f, 0}, {0, 0, 30}, {2.5f, 2.5f, 2.5f}},
        {"mirrored", {0, 0.1f, 0}, {0, 0, 0}, {-1.5f, 1.5f, 1.5f}},
        {"stretched and turned", {0.1f, 0, 0}, {0, 0, 20}, {3, 1, 1}},
        {"scaled flat in depth", {0, 0, 0}, {0, 0, 0}, {2, 2, 0}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        GameObject* picture = GameObject::Create("picture");
        picture->transform()->setMovesAsOne(true);
        GameObject* plain = GameObject::Create("plain");
        for (GameObject* root : {picture, plain}) {
            root->transform()->setLocalPosition(frame.position);
            root->transform()->setLocalEulerAngles(frame.euler);
            root->transform()->setLocalScale(frame.scale);
            const int layer = root == picture ? kPieceLayer : kOtherLayer;
            Piece("a", {0, 0, 0}, 0.4f, Facing::Camera, layer, root->transform());
            MeshCollider* turned =
                Piece("b", {0.35f, 0.1f, 0}, 0.3f, Facing::Camera, layer, root->transform());
            turned->transform()->setLocalEulerAngles({0, 0, 45});
            turned->transform()->setLocalScale({0.5f, 1.5f, 1});
            Piece("c", {-0.3f, 0.3f, -0.05f}, 0.25f, Facing::Camera, layer, root->transform());
        }
        for (float x = -1.5f; x <= 1.5f; x += 0.13f) {
            for (float y = -1.5f; y <= 1.5f; y += 0.17f) {
                const auto inPicture = Tap(x, y, kPieceMask);
                const auto inWorld = Tap(x, y, 1 << kOtherLayer);
                ASSERT_EQ(Names(inPicture), Names(inWorld)) << "at " << x << ", " << y;
                for (size_t i = 0; i < inPicture.size(); ++i) {
                    EXPECT_NEAR(inPicture[i].distance, inWorld[i].distance, 1e-4f);
                    EXPECT_NEAR((inPicture[i].point - inWorld[i].point).magnitude(), 0.0f, 1e-4f);
                    EXPECT_NEAR((inPicture[i].normal - inWorld[i].normal).magnitude(), 0.0f, 1e-3f);
                }
            }
        }
        Object::DestroyImmediate(picture);
        Object::DestroyImmediate(plain);
    }
}

// A collider's layer is read when it changes, not at every tap: a piece moved to another
// layer, and nothing else changed, is found on its new layer only.
TEST_F(PhysicsQueries, APieceMovedToAnotherLayerIsFoundOnItOnly) {
    MeshCollider* piece = Piece("piece", {0, 0, 0}, 1.0f);
    ASSERT_EQ(Tap(0, 0).size(), 1u);
    piece->gameObject()->setLayer(kPieceLayer + 1);
    EXPECT_TRUE(Tap(0, 0).empty());
    EXPECT_EQ(Tap(0, 0, 1 << (kPieceLayer + 1)).size(), 1u);
}

// A 20 x 20 grid of pieces 0.25 wide: a tap at a piece's centre reaches only that piece
// (its neighbours are 0.125 away, beyond the radius), after building, after a pan that
// refits the tree, and after half the pieces are gone and the tree is rebuilt.
TEST_F(PhysicsQueries, TheBroadPhaseFindsTheRightPieceInAGrid) {
    constexpr int kSide = 20;
    constexpr float kCell = 0.25f;
    GameObject* root = GameObject::Create("picture");
    std::vector<MeshCollider*> pieces;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            pieces.push_back(Piece(
                "part" + std::to_string(pieces.size()),
                {(static_cast<float>(column) + 0.5f) * kCell, (static_cast<float>(row) + 0.5f) * kCell, 0},
                kCell, Facing::Camera, kPieceLayer, root->transform()));
        }
    }
    auto expectEachCentreHitsItsPiece = [&](Vector3 offset, const char* when) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i]) {
                continue;
            }
            Vector3 centre = pieces[i]->transform()->position();
            ASSERT_NEAR(centre.x - offset.x, (static_cast<float>(i % kSide) + 0.5f) * kCell, 1e-5f);
            auto hits = Tap(centre.x, centre.y);
            ASSERT_EQ(hits.size(), 1u) << when << ", piece " << i;
            ASSERT_EQ(hits[0].collider, pieces[i]) << when << ", piece " << i;
        }
    };
    expectEachCentreHitsItsPiece({}, "built");
    root->transform()->setLocalPosition({-1.3f, 0.7f, 0});
    expectEachCentreHitsItsPiece({-1.3f, 0.7f, 0}, "panned");
    for (size_t i = 0; i < pieces.size(); i += 2) {
        Object::DestroyImmediate(pieces[i]->gameObject());
        pieces[i] = nullptr;
    }
    expectEachCentreHitsItsPiece({-1.3f, 0.7f, 0}, "half destroyed");
}

TEST_F(PhysicsQueries, BadCastsFindNothingAndSaySo) {
    Piece("piece", {0, 0, 0}, 1.0f);
    ScopedLogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Ray ray;
        float radius;
        float maxDistance;
        const char* message;
    };
    const Case cases[] = {
        {Ray({0, 0, kCameraZ}, {0, 0, 1}), -0.1f, 100, "radius must be 0 or more"},
        {Ray({0, 0, kCameraZ}, {0, 0, 1}), nan, 100, "radius must be 0 or more"},
        {Ray({0, 0, kCameraZ}, {0, 0, 1}), 0.1f, -1, "distance must be 0 or more"},
        {Ray({0, 0, kCameraZ}, {0, 0, 1}), 0.1f, nan, "distance must be 0 or more"},
        {Ray({0, 0, kCameraZ}, {0, 0, 0}), 0.1f, 100, "no direction"},
        {Ray({nan, 0, kCameraZ}, {0, 0, 1}), 0.1f, 100, "no finite point"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Physics::SphereCastAll(c.ray, c.radius, c.maxDistance, kPieceMask).empty()) << c.message;
        EXPECT_TRUE(log.Contains(LogType::Warning, c.message)) << c.message;
    }
    Ray unnormalised;
    unnormalised.origin = {0, 0, kCameraZ};
    unnormalised.direction = {0, 0, 5};
    auto hits = Physics::SphereCastAll(unnormalised, kTapRadius, 100, kPieceMask);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, -kCameraZ - kTapRadius, 1e-4f) << "distances stay in world units";
}
