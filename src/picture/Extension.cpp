/*
 * Repaints a mesh in one flat colour by replacing its vertex colours.
 */
#include "picture/Extension.h"

#include "platform/render/Mesh.h"

void Extension::ChangeVertexColor(Mesh& mesh, Color color) {
    mesh.SetAllColors(color);
}
