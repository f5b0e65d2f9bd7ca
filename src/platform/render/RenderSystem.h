// Draws the game: every camera in depth order (cameras with a target texture first), then
// the overlays (UI canvases, the ad stand-in) in their order, into a window or headless into
// an offscreen surface with SDL's software renderer. A frame is drawn only when the scene
// version changed since the last drawn one or a redraw was requested. Captures and
// screenshots draw supersampled and average down, so saved pictures have smooth edges.
//
// Use: InitHeadless(w, h) or InitWindow(window) after Engine::Reset (Init adds the frame
// hook to the render phase; call AttachToEngine again after a later Engine::Reset), then the
// engine's frames draw by themselves; Shutdown() before SDL_Quit.
#pragma once

#include "platform/render/RenderStats.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Camera;
class DrawList;
class KeptPanels;
class RenderContext;
class RenderTexture;
class SdlRenderBackend;
class Texture2D;
class WorldRenderer;
struct SDL_Window;

class RenderSystem {
  public:
    static RenderSystem& Instance();

    // Headless: an offscreen surface of width x height pixels, no display needed, the same
    // pixels every run. Sets Screen's size. False (with an error line) when SDL fails.
    bool InitHeadless(int width, int height);
    // The window's own renderer (accelerated, or software when there is none). Screen's
    // size is the window's size; it follows the window when it is resized.
    bool InitWindow(SDL_Window* window);
    // Stops drawing and drops every overlay (their owners are going away with the program).
    void Shutdown();
    bool initialized() const;
    bool headless() const;

    // Adds RenderFrame to the engine's render phase (once; Engine::Reset drops it).
    void AttachToEngine();

    // Draws and shows the frame if anything visible changed or a redraw was requested;
    // returns whether it drew.
    bool RenderFrame();
    // The next RenderFrame draws even when nothing changed (window exposed, overlay
    // animation that keeps its own state).
    void RequestRedraw() { redrawRequested_ = true; }
    uint64_t framesDrawn() const { return framesDrawn_; }
    // What the last RenderFrame, RenderCamera or capture drew.
    const RenderStats& lastStats() const { return stats_; }

    // Draws one camera now into its target texture, or over the screen.
    void RenderCamera(Camera& camera);

    // The camera's view at width x height, drawn at supersample times that size and
    // averaged down. RGBA; null (with an error line) when the renderer is not running.
    std::shared_ptr<Texture2D> Capture(Camera& camera, int width, int height, int supersample = 2);
    // The whole screen (cameras and overlays) the same way, at the screen's size, RGB.
    std::shared_ptr<Texture2D> CaptureScreen(int supersample = 2);
    // CaptureScreen written as a PNG file; false (with an error line) on failure.
    bool Screenshot(const std::string& path, int supersample = 2);

    // Read-back: the screen as last drawn (drawing first if something changed), and a
    // render texture (its cameras draw first when something changed since they last did).
    std::shared_ptr<Texture2D> ReadScreen();
    std::shared_ptr<Texture2D> ReadRenderTexture(RenderTexture& texture);

    // Overlays draw after the world in increasing order (equal orders: the earlier added
    // first). They are called again for screenshots, so they only draw. Returns an id.
    int AddOverlay(int order, std::function<void(RenderContext&)> draw);
    void RemoveOverlay(int id);

    // Whether screen frames keep the overlays' opaque panels drawn (KeptPanels; on by
    // default). Off, every overlay draws whole: the reference the kept pixels must equal.
    void setKeepsPanels(bool keeps);
    bool keepsPanels() const { return keepsPanels_; }

    // Pixels at the top of the screen kept clear (a notch); sets Screen's safe area.
    void SetSafeAreaTop(int pixels);

    ~RenderSystem();

  private:
    struct Overlay {
        int order;
        int id;
        std::function<void(RenderContext&)> draw;
    };

    RenderSystem();
    void StopBackend();
    bool Started();
    void SyncScreenSize();
    std::vector<Camera*> CamerasInOrder(bool withTarget) const;
    // kept: through the camera's kept image when it has one (frames); captures at other
    // sizes draw directly.
    void DrawCamera(Camera& camera, int targetWidth, int targetHeight, bool kept);
    void DrawTargetCameras(uint64_t version);
    void DrawCamerasInto(RenderTexture& texture, uint64_t version);
    // A frame with nothing to draw prepares a band of each waiting kept image
    // (Camera::setPreparedWhenIdle); once they are complete for this version, nothing.
    void PrepareKeptImages(uint64_t version);
    // Draws the screen's cameras and overlays into the bound target, scale drawing pixels
    // per screen pixel.
    void DrawScreen(float scale, bool kept);
    void DrawOverlays(RenderContext& context);
    // The overlays written down and played through the kept panels, into the bound target.
    void DrawOverlaysKept(float scale);

    std::unique_ptr<SdlRenderBackend> backend_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<DrawList> overlayDraws_;
    std::unique_ptr<KeptPanels> panels_;
    bool keepsPanels_ = true;
    std::vector<Overlay> overlays_;
    int nextOverlayId_ = 1;
    int hookId_ = 0;
    uint64_t drawnVersion_ = 0;
    // The scene version world_ last collected at by a frame or a preparation.
    uint64_t collectedVersion_ = 0;
    bool redrawRequested_ = true;
    uint64_t framesDrawn_ = 0;
    RenderStats stats_;
};
