// The enabled root canvases, and the render overlays they draw through: one overlay per
// sorting order in use, which draws the canvases of that order in hierarchy order. The UI
// raycast and the dump read the canvases from here, front first or back first.
// RenderSystem::Shutdown drops every overlay: a program that restarts the renderer while
// canvases live calls ReattachOverlays afterwards.
#pragma once

#include <map>
#include <vector>

class Canvas;
class RenderContext;

class CanvasRegistry {
  public:
    static void Add(Canvas* canvas);
    static void Remove(Canvas* canvas);
    // A registered canvas changed its sorting order.
    static void Reorder(Canvas* canvas);
    // Back to front: sorting order, then hierarchy order.
    static std::vector<Canvas*> CanvasesInDrawOrder();
    // Adds the overlays again (after the renderer was restarted).
    static void ReattachOverlays();

  private:
    static void DrawOrder(int order, RenderContext& context);
    static void EnsureOverlay(int order);
    static void DropUnusedOverlays();

    static inline std::vector<Canvas*> canvases_;
    static inline std::map<int, int> overlays_; // sorting order -> overlay id
};
