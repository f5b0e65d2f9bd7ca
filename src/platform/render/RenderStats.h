// What the last drawn frame (or capture) cost: for tests and the frame-time overlay.
#pragma once

struct RenderStats {
    int cameras = 0;
    int meshes = 0;
    int triangles = 0;
    int drawCalls = 0;
    // Overlay panels copied from their kept images, and drawn into them again.
    int keptPanels = 0;
    int redrawnPanels = 0;
};
