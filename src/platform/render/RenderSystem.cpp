/*
 * Decides when a picture is drawn and in which order: cameras with a render texture, then the
 * screen's cameras by depth, then the overlays by their order. RenderFrame runs from an engine
 * frame hook and draws only when the scene version has changed or a redraw was requested;
 * otherwise it uses the frame to prepare kept images. InitHeadless or InitWindow must succeed
 * before anything can be drawn or read. Captures and reads use the same collected world and stats_
 * as frames do, so they replace the figures of the last frame.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneVersion.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraProjection.h"
#include "platform/render/DrawList.h"
#include "platform/render/KeptImage.h"
#include "platform/render/KeptPanels.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/Texture2D.h"
#include "platform/render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>

namespace {
std::shared_ptr<Texture2D> MakeTexture(int width, int height, TextureFormat format,
                                       std::vector<Color32> pixels) {
    auto texture = std::make_shared<Texture2D>(width, height, format);
    // A refused pixel list gives null, which the capture and read methods hand on to their
    // callers.
    if (!texture->SetPixelsTopDown(std::move(pixels))) {
        return nullptr;
    }
    texture->Apply();
    return texture;
}

// What an idle frame draws of a prepared kept image: 32 rows of the 1024 x 1024 progress
// image, which is then ready in 32 frames (about half a second). At 5 000 pieces such a
// band costs a third of a frame with the software renderer.
constexpr int64_t kPreparedPixelsPerFrame = 1024 * 32;

// The largest supersampling that keeps a capture of that size inside the texture limit.
int FitSupersample(int width, int height, int supersample) {
    int s = std::max(supersample, 1);
    // Counts down until both sides fit: if the limit were 8192, 3000 x 2000 at 4 would try 12000
    // and 9000 and settle on 2, which is 6000 wide. At 1 the size is returned unchecked, and
    // binding the target decides.
    while (s > 1 && (width * s > SdlRenderBackend::kMaxTextureSize ||
                     height * s > SdlRenderBackend::kMaxTextureSize)) {
        --s;
    }
    return s;
}
} // namespace

RenderSystem& RenderSystem::Instance() {
    static RenderSystem system;
    return system;
}

RenderSystem::RenderSystem()
    : backend_(std::make_unique<SdlRenderBackend>()), world_(std::make_unique<WorldRenderer>()),
      overlayDraws_(std::make_unique<DrawList>()), panels_(std::make_unique<KeptPanels>()) {}

// Defined here because the owned pointers need the complete types, which the includes above
// supply.
RenderSystem::~RenderSystem() = default;

bool RenderSystem::InitHeadless(int width, int height) {
    // Starting again first takes down the old hook, kept panels and backend. If the start below
    // fails, no hook is left to call RenderFrame.
    StopBackend();
    if (!backend_->InitHeadless(width, height)) {
        return false;
    }
    Screen::SetSize(backend_->pointWidth(), backend_->pointHeight());
    AttachToEngine();
    return true;
}

bool RenderSystem::InitWindow(SDL_Window* window) {
    StopBackend();
    if (!backend_->InitWindow(window)) {
        return false;
    }
    Screen::SetSize(backend_->pointWidth(), backend_->pointHeight());
    float dpi = 0.0f;
    // SDL returns 0 on success; otherwise the screen keeps the dpi it had.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0) {
        Screen::SetDpi(dpi);
    }
    AttachToEngine();
    return true;
}

void RenderSystem::Shutdown() {
    StopBackend();
    // Only a shutdown drops the overlays. Starting another backend goes through StopBackend alone
    // and keeps them.
    overlays_.clear();
}

void RenderSystem::StopBackend() {
    if (hookId_ != 0) {
        Engine::Instance().RemoveFrameHook(hookId_);
        hookId_ = 0;
    }
    // The kept panels are dropped while the backend they were drawn with is still running.
    panels_->Drop();
    backend_->Shutdown();
    drawnVersion_ = 0;
    // Makes the next start draw its first frame whatever the scene version is.
    redrawRequested_ = true;
}

bool RenderSystem::initialized() const {
    return backend_->ready();
}

bool RenderSystem::headless() const {
    return backend_->headless();
}

void RenderSystem::AttachToEngine() {
    // At most one hook is held, so a frame is not rendered twice.
    if (hookId_ != 0) {
        Engine::Instance().RemoveFrameHook(hookId_);
    }
    hookId_ = Engine::Instance().AddFrameHook(FramePhase::Render, [this] { RenderFrame(); });
}

bool RenderSystem::Started() {
    // The public draws and reads use this check and log an error. RenderFrame asks ready() itself
    // and stays quiet, since it is called every frame.
    if (backend_->ready()) {
        return true;
    }
    Debug::LogError("render: the renderer is not running (InitHeadless or InitWindow first)");
    return false;
}

void RenderSystem::SyncScreenSize() {
    if (backend_->RefreshOutputSize()) {
        Screen::SetSize(backend_->pointWidth(), backend_->pointHeight());
        // Asked for directly, so the frame is drawn at the new size even if nothing in the scene
        // has changed.
        redrawRequested_ = true;
    }
}

bool RenderSystem::RenderFrame() {
    if (!backend_->ready()) {
        return false;
    }
    SyncScreenSize();
    // Read once before drawing, so a change made while the frame is being drawn gives a different
    // version next time and is not missed.
    uint64_t version = SceneVersion::Current();
    if (version == drawnVersion_ && !redrawRequested_) {
        PrepareKeptImages(version);
        return false;
    }
    // Cleared before the cameras draw, because DrawCamera may set it again for a kept image that
    // wants another frame. Clearing it afterwards would lose that request.
    redrawRequested_ = false;
    drawnVersion_ = version;
    stats_ = {};
    world_->Collect();
    collectedVersion_ = version;
    // Comes before the screen so that whatever shows these textures there gets this frame's
    // picture. It can leave a render texture bound, hence the bind that follows.
    DrawTargetCameras(version);
    backend_->BindScreen();
    // Drawing pixels per screen point: an output 2400 wide over 1200 points gives 2.
    DrawScreen(static_cast<float>(backend_->outputWidth()) / static_cast<float>(backend_->pointWidth()),
               true);
    backend_->Present();
    ++framesDrawn_;
    return true;
}

std::vector<Camera*> RenderSystem::CamerasInOrder(bool withTarget) const {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::allCameras()) {
        if (static_cast<bool>(camera->targetTexture()) == withTarget) {
            cameras.push_back(camera);
        }
    }
    // Lower depths come first and are drawn over by higher ones; the stable sort leaves cameras of
    // equal depth in the order of allCameras.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

void RenderSystem::DrawCamera(Camera& camera, int targetWidth, int targetHeight, bool kept) {
    CameraProjection projection(camera, targetWidth, targetHeight);
    // The kept image is tried first. When it declines by returning false, or kept is off, the
    // camera is cleared and drawn in the ordinary way below.
    if (kept && camera.keptImage() &&
        camera.keptImage()->Draw(*world_, camera, projection, *backend_, stats_)) {
        // Combined with the old value so that one camera's kept image does not cancel the request
        // of an earlier one.
        redrawRequested_ = redrawRequested_ || camera.keptImage()->wantsAnotherFrame();
        return;
    }
    // Other clear modes leave the target as it is, so the camera draws over what earlier cameras
    // put there.
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
        Color background = camera.backgroundColor();
        if (!camera.targetTexture()) {
            // The screen has no transparency.
            background.a = 1.0f;
        }
        backend_->Clear(background);
    }
    world_->Draw(camera, projection, *backend_, stats_);
}

void RenderSystem::DrawTargetCameras(uint64_t version) {
    for (Camera* camera : CamerasInOrder(true)) {
        RenderTexture& texture = *camera->targetTexture();
        // If the texture cannot be bound, its camera is skipped and the texture is not marked as
        // drawn for this version.
        if (backend_->BindRenderTexture(texture)) {
            DrawCamera(*camera, backend_->targetWidth(), backend_->targetHeight(), true);
            backend_->MarkDrawn(texture, version);
        }
    }
}

// The same drawing as DrawTargetCameras, limited to the cameras of one texture, for a read that
// cannot wait for the next frame.
void RenderSystem::DrawCamerasInto(RenderTexture& texture, uint64_t version) {
    for (Camera* camera : CamerasInOrder(true)) {
        if (camera->targetTexture().get() == &texture && backend_->BindRenderTexture(texture)) {
            DrawCamera(*camera, backend_->targetWidth(), backend_->targetHeight(), true);
            backend_->MarkDrawn(texture, version);
        }
    }
}

void RenderSystem::PrepareKeptImages(uint64_t version) {
    bool bound = false;
    for (Camera* camera : Camera::preparedWhenIdle()) {
        KeptImage* kept = camera->keptImage();
        const std::shared_ptr<RenderTexture>& texture = camera->targetTexture();
        // Passes over cameras with no kept image or texture, on inactive objects, or whose image
        // is already finished for this version. The rest move on by one limited band per idle
        // frame.
        if (!kept || !texture || kept->readyAt() == version || !camera->gameObject()->activeInHierarchy()) {
            continue;
        }
        // What the last drawn frame collected still holds while the version is the same.
        if (collectedVersion_ != version) {
            world_->Collect();
            collectedVersion_ = version;
        }
        // Set before the attempt, so the screen is bound again even when binding the texture
        // fails.
        bound = true;
        if (backend_->BindRenderTexture(*texture)) {
            CameraProjection projection(*camera, backend_->targetWidth(), backend_->targetHeight());
            // Its own figures: lastStats stays what the last drawn frame drew.
            RenderStats prepared;
            kept->Prepare(*world_, *camera, projection, *backend_, prepared, kPreparedPixelsPerFrame);
        }
    }
    if (bound) {
        backend_->BindScreen();
    }
}

void RenderSystem::DrawScreen(float scale, bool kept) {
    std::vector<Camera*> cameras = CamerasInOrder(false);
    // The front camera has the lowest depth and draws first. If it does not fill the background,
    // or there is no camera, the target is cleared to black so that no old picture shows through.
    if (cameras.empty() || cameras.front()->clearFlags() != CameraClearFlags::SolidColor) {
        backend_->Clear(Color::black());
    }
    for (Camera* camera : cameras) {
        DrawCamera(*camera, backend_->targetWidth(), backend_->targetHeight(), kept);
    }
    if (kept && keepsPanels_) {
        DrawOverlaysKept(scale);
        return;
    }
    RenderContext context(*backend_, Screen::width(), Screen::height(), scale);
    DrawOverlays(context);
}

void RenderSystem::DrawOverlays(RenderContext& context) {
    // By index: an overlay that (wrongly) adds or removes overlays cannot break the loop.
    for (size_t i = 0; i < overlays_.size(); ++i) {
        context.ResetClip();
        overlays_[i].draw(context);
    }
}

void RenderSystem::DrawOverlaysKept(float scale) {
    overlayDraws_->Clear(backend_->targetWidth(), backend_->targetHeight());
    {
        // The inner block matters: the context's destructor writes its last clip reset into the
        // list, and that has to happen before the panels read the list.
        RenderContext context(*backend_, Screen::width(), Screen::height(), scale, overlayDraws_.get());
        DrawOverlays(context);
    }
    KeptPanels::Counts counts = panels_->Draw(*overlayDraws_, *backend_);
    stats_.keptPanels = counts.kept;
    stats_.redrawnPanels = counts.redrawn;
}

void RenderSystem::setKeepsPanels(bool keeps) {
    if (keeps != keepsPanels_) {
        keepsPanels_ = keeps;
        // Images from before the switch must not come back when keeping is turned on again later.
        panels_->Drop();
        redrawRequested_ = true;
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (!Started()) {
        return;
    }
    stats_ = {};
    world_->Collect();
    if (const auto& texture = camera.targetTexture()) {
        if (backend_->BindRenderTexture(*texture)) {
            DrawCamera(camera, backend_->targetWidth(), backend_->targetHeight(), true);
            backend_->MarkDrawn(*texture, SceneVersion::Current());
        }
    } else {
        // Draws into the screen target without presenting it; that is left to RenderFrame.
        backend_->BindScreen();
        DrawCamera(camera, backend_->targetWidth(), backend_->targetHeight(), true);
    }
    backend_->BindScreen();
}

std::shared_ptr<Texture2D> RenderSystem::Capture(Camera& camera, int width, int height, int supersample) {
    if (!Started()) {
        return nullptr;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    int s = FitSupersample(width, height, supersample);
    stats_ = {};
    world_->Collect();
    // The scratch target is s times larger each way, and ReadPixels(s) brings the picture back to
    // width x height: 400 x 300 at 2 is drawn as 800 x 600.
    if (!backend_->BindScratch(width * s, height * s)) {
        return nullptr;
    }
    // Kept images are passed over, so the capture is drawn afresh at its own size.
    DrawCamera(camera, width * s, height * s, false);
    std::vector<Color32> pixels = backend_->ReadPixels(s);
    backend_->ReleaseScratch();
    return pixels.empty() ? nullptr : MakeTexture(width, height, TextureFormat::RGBA32, std::move(pixels));
}

std::shared_ptr<Texture2D> RenderSystem::CaptureScreen(int supersample) {
    if (!Started()) {
        return nullptr;
    }
    int width = Screen::width();
    int height = Screen::height();
    int s = FitSupersample(width, height, supersample);
    stats_ = {};
    world_->Collect();
    if (!backend_->BindScratch(width * s, height * s)) {
        return nullptr;
    }
    // Kept images and panels are used only at 1; a supersampled picture is drawn afresh at the
    // larger scale.
    DrawScreen(static_cast<float>(s), s == 1);
    std::vector<Color32> pixels = backend_->ReadPixels(s);
    backend_->ReleaseScratch();
    return pixels.empty() ? nullptr : MakeTexture(width, height, TextureFormat::RGB24, std::move(pixels));
}

bool RenderSystem::Screenshot(const std::string& path, int supersample) {
    std::shared_ptr<Texture2D> image = CaptureScreen(supersample);
    if (!image || !image->SavePNG(path)) {
        Debug::LogError("render: could not write the screenshot " + path);
        return false;
    }
    return true;
}

std::shared_ptr<Texture2D> RenderSystem::ReadScreen() {
    if (!Started()) {
        return nullptr;
    }
    if (!backend_->headless()) {
        // A window's back buffer is undefined after it was shown: draw the frame again.
        return CaptureScreen(1);
    }
    // May draw nothing when the scene is unchanged; the headless target then still holds the
    // picture of the last frame, and that is what is read.
    RenderFrame();
    backend_->BindScreen();
    std::vector<Color32> pixels = backend_->ReadPixels(1);
    return pixels.empty() ? nullptr
                          : MakeTexture(backend_->outputWidth(), backend_->outputHeight(),
                                        TextureFormat::RGB24, std::move(pixels));
}

std::shared_ptr<Texture2D> RenderSystem::ReadRenderTexture(RenderTexture& texture) {
    if (!Started()) {
        return nullptr;
    }
    uint64_t version = SceneVersion::Current();
    // Draws only if the texture's picture is from another scene version, so repeated reads of an
    // unchanged scene cost no drawing. A texture that no camera targets is read as it stands.
    if (backend_->DrawnVersion(texture) != version) {
        stats_ = {};
        world_->Collect();
        DrawCamerasInto(texture, version);
    }
    if (!backend_->BindRenderTexture(texture)) {
        return nullptr;
    }
    int s = texture.supersampling();
    // The bound target counts supersampled pixels: 2048 wide at a supersampling of 2 gives a
    // texture 1024 wide.
    int width = backend_->targetWidth() / s;
    int height = backend_->targetHeight() / s;
    std::vector<Color32> pixels = backend_->ReadPixels(s);
    backend_->BindScreen();
    return pixels.empty() ? nullptr : MakeTexture(width, height, TextureFormat::RGBA32, std::move(pixels));
}

int RenderSystem::AddOverlay(int order, std::function<void(RenderContext&)> draw) {
    int id = nextOverlayId_++;
    // Finds the place after all overlays of the same order, so later ones are drawn on top: adding
    // 5 to 0, 5, 10 puts it just before 10.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const Overlay& overlay) { return o < overlay.order; });
    overlays_.insert(at, Overlay{order, id, std::move(draw)});
    redrawRequested_ = true;
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    overlays_.erase(
        std::remove_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; }),
        overlays_.end());
    // An unknown id removes nothing but still costs one redraw.
    redrawRequested_ = true;
}

void RenderSystem::SetSafeAreaTop(int pixels) {
    Screen::SetSafeAreaTop(pixels);
}
