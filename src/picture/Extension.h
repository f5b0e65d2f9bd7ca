// Mesh helpers of the picture model.
#pragma once

#include "platform/core/Color.h"

class Mesh;

class Extension {
  public:
    // Gives the mesh a new colour array with `color` for every vertex.
    static void ChangeVertexColor(Mesh& mesh, Color color);
};
