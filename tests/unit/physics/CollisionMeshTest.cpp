/*
 * Checks that baking a collision mesh skips unusable triangles and logs them.
 */
#include "platform/physics/CollisionMesh.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(CollisionMesh, DropsTrianglesThatPointOutsideThePointsAndSaysSo) {
    ScopedLogCapture log;
    CollisionMesh mesh;
    // The 11 indices make one good triangle, one using 7, one using -1, and two left over.
    mesh.Bake({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2, 0, 1, 7, 2, -1, 0, 1, 2}, "part3");
    ASSERT_EQ(mesh.triangleCount(), 1);
    EXPECT_EQ(mesh.triangle(0).c, (Vector3{0, 1, 0}));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "MeshCollider on part3: 2 triangles use vertex indices outside"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "not a multiple of 3"));
    EXPECT_EQ(mesh.bounds().max, (Vector3{1, 1, 0}));
}
