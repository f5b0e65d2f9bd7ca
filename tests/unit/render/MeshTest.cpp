/*
 * Checks the rules a Mesh keeps between its vertices and the lists that depend on them. New
 * vertices renew the bounds and move the scene version on, and lists that do not fit the vertices
 * are refused with an error. Shrinking the vertices drops stored lists that no longer fit.
 */
#include "platform/render/Mesh.h"
#include "platform/core/SceneVersion.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(Mesh, BoundsFollowTheVerticesAndEditsBumpTheSceneVersion) {
    Mesh mesh("piece");
    uint64_t before = SceneVersion::Current();
    mesh.setVertices({{-1, 0, 0}, {3, 2, 0}, {0, -2, 1}});
    EXPECT_GT(SceneVersion::Current(), before);
    // The x values run from -1 to 3, so the centre is 1 and the size 4; z runs from 0 to 1,
    // centred on 0.5.
    EXPECT_EQ(mesh.bounds().center, Vector3(1, 0, 0.5f));
    EXPECT_EQ(mesh.bounds().size(), Vector3(4, 4, 1));

    uint64_t geometry = mesh.geometryRevision();
    before = SceneVersion::Current();
    mesh.SetAllColors(Color::red());
    EXPECT_GT(SceneVersion::Current(), before);
    EXPECT_EQ(mesh.geometryRevision(), geometry) << "colours are not geometry";
    EXPECT_EQ(mesh.colors32()[2], Color32(255, 0, 0, 255));
}

TEST(Mesh, BrokenListsAreRefusedWithAnErrorAndTheMeshKeepsItsData) {
    ScopedLogCapture log;
    Mesh mesh("part0");
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.setTriangles({0, 1, 2});

    mesh.setTriangles({0, 1});
    EXPECT_TRUE(log.Contains(LogType::Error, "mesh \"part0\" refused a triangle list of 2 indices"));
    // Three indices make a whole triangle, so only the range check can refuse this list: with 3
    // vertices the highest valid index is 2.
    mesh.setTriangles({0, 1, 3});
    EXPECT_TRUE(log.Contains(LogType::Error, "with index 3 for 3 vertices"));
    mesh.setColors({Color::red()});
    EXPECT_TRUE(log.Contains(LogType::Error, "refused 1 vertex colours for 3 vertices"));
    mesh.setUv({{0, 0}});
    EXPECT_TRUE(log.Contains(LogType::Error, "refused 1 texture coordinates"));
    EXPECT_EQ(mesh.triangles(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(mesh.colors().empty());
}

TEST(Mesh, FewerVerticesDropWhatNoLongerFits) {
    ScopedLogCapture log;
    Mesh mesh;
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // Uses index 3, which the three-vertex list set below no longer has.
    mesh.setTriangles({0, 1, 3});
    mesh.SetAllColors(Color::white());
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "fewer vertices than its triangles use"));
}
