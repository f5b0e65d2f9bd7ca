/*
 * Helpers that write an SVG into the test's own folder and project a piece's world position to the
 * screen pixels that touches are played in.
 */
#include "unit/coloring/ColoringScreenFixture.h"

#include "platform/files/FileUtil.h"
#include "platform/render/Camera.h"

std::string ColoringScreenFixture::WritePicture(const std::string& name, const std::string& svg) const {
    std::string path = dir.str() + "/" + name + ".svg";
    EXPECT_TRUE(FileUtil::WriteAllTextAtomic(path, svg));
    return path;
}

Vector2 ColoringScreenFixture::ScreenOf(const ColoringPiece& piece) {
    Vector3 p = Camera::main()->WorldToScreenPoint(piece.transform()->position());
    return {p.x, p.y};
}
