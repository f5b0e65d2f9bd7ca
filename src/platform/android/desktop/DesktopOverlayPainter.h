// Draws the stand-in SDK's overlay (DesktopAdOverlay) over the game through the
// renderer's overlay list: the full-screen advertisement with its countdown and close
// button, the banner strip, the native panel and the toasts. Texts are drawn with the
// game's font; without one the shapes are drawn alone.
#pragma once

#include "platform/render/Color32.h"
#include "platform/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>

class DesktopAdOverlay;
class RenderContext;
struct Rect;

class DesktopOverlayPainter {
  public:
    // Above every UI canvas.
    static constexpr int kOverlayOrder = 1000000;

    explicit DesktopOverlayPainter(const DesktopAdOverlay& overlay) : overlay_(overlay) {}
    ~DesktopOverlayPainter();
    DesktopOverlayPainter(const DesktopOverlayPainter&) = delete;
    DesktopOverlayPainter& operator=(const DesktopOverlayPainter&) = delete;

    // Adds the painter to the renderer's overlays (replacing an earlier registration).
    void Attach();
    void Detach();

    void Draw(RenderContext& context, double now);

  private:
    void DrawFullScreenAd(RenderContext& context, double now);
    void DrawBanner(RenderContext& context, const Rect& area);
    void DrawNative(RenderContext& context, const Rect& area);
    void DrawToasts(RenderContext& context);
    // The text centred on (x, y), at a pixel size.
    void DrawText(RenderContext& context, const std::string& text, float x, float y, int pixelSize,
                  Color32 color);
    const Texture2D* TextTexture(const std::string& text, int pixelSize, Color32 color);

    const DesktopAdOverlay& overlay_;
    int overlayId_ = 0;
    std::map<std::string, std::unique_ptr<Texture2D>> texts_;
};
