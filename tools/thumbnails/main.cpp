// Renders the thumbnail of every built-in picture ("Svg/" + name) with the game's own
// importer and renderer: target colours, lines and shading, smooth edges, square PNGs.
//
//   thumbnails --assets DIR --out DIR [--size 512]       one PNG per svginfos/*.svg
//   thumbnails --assets DIR --contact-sheet FILE.png      every thumbnail on one sheet
//
// The build runs the first form into the built assets folder, so thumbnails are never
// stale and never committed.
#include "picture/PictureViewer.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "scenes/PictureRootBuilder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Options {
    fs::path assets;
    fs::path out;
    fs::path contactSheet;
    int size = 512;
};

constexpr int kSupersample = 4;
constexpr int kSheetColumns = 8;
constexpr int kSheetCell = 192;
constexpr int kSheetGap = 8;

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        std::string value = argv[i + 1];
        if (key == "--assets") {
            o.assets = value;
        } else if (key == "--out") {
            o.out = value;
        } else if (key == "--contact-sheet") {
            o.contactSheet = value;
        } else if (key == "--size") {
            o.size = std::max(16, std::atoi(value.c_str()));
        } else {
            return false;
        }
    }
    return !o.assets.empty() && (!o.out.empty() || !o.contactSheet.empty());
}

std::vector<fs::path> Pictures(const fs::path& assets) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(assets / "Resources" / "svginfos", ec)) {
        if (e.path().extension() == ".svg") {
            files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// One picture, painted, framed exactly by the camera and captured supersampled.
std::shared_ptr<Texture2D> RenderThumbnail(const fs::path& svg, int size, VirtualClock& clock) {
    Engine::Instance().Reset(&clock);
    PictureRootBuilder::Built built = PictureRootBuilder::Build();
    auto* viewer = GameObject::Create("PictureViewer")->AddComponent<PictureViewer>();
    viewer->path = svg.string();
    viewer->svgImport = built.svgImport;
    viewer->camera = built.camera;
    clock.Advance(1.0 / 60.0);
    Engine::Instance().RunFrame();
    return RenderSystem::Instance().Capture(*built.camera, size, size, kSupersample);
}

// Every thumbnail scaled into a cell of a grid on a light background.
std::shared_ptr<Texture2D> ContactSheet(const std::vector<std::shared_ptr<Texture2D>>& thumbs) {
    int rows = (static_cast<int>(thumbs.size()) + kSheetColumns - 1) / kSheetColumns;
    int width = kSheetColumns * (kSheetCell + kSheetGap) + kSheetGap;
    int height = rows * (kSheetCell + kSheetGap) + kSheetGap;
    auto sheet = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            sheet->SetPixel(x, y, Color{0.93f, 0.92f, 0.90f, 1.0f});
        }
    }
    for (size_t i = 0; i < thumbs.size(); ++i) {
        const Texture2D& t = *thumbs[i];
        int col = static_cast<int>(i) % kSheetColumns;
        int row = static_cast<int>(i) / kSheetColumns;
        int ox = kSheetGap + col * (kSheetCell + kSheetGap);
        // Texture rows run bottom-up: the first row of thumbnails is at the top.
        int oy = height - (kSheetGap + (row + 1) * (kSheetCell + kSheetGap)) + kSheetGap;
        for (int y = 0; y < kSheetCell; ++y) {
            for (int x = 0; x < kSheetCell; ++x) {
                int sx = x * t.width() / kSheetCell;
                int sy = y * t.height() / kSheetCell;
                sheet->SetPixel(ox + x, oy + y, t.GetPixel(sx, sy));
            }
        }
    }
    return sheet;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: thumbnails --assets DIR (--out DIR | --contact-sheet FILE.png) [--size N]\n");
        return 2;
    }
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !RenderSystem::Instance().InitHeadless(options.size, options.size)) {
        std::fprintf(stderr, "thumbnails: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    Debug::SetConsoleEnabled(false);
    VirtualClock clock;
    std::vector<std::shared_ptr<Texture2D>> thumbs;
    int failures = 0;
    if (!options.out.empty()) {
        fs::create_directories(options.out);
    }
    for (const fs::path& svg : Pictures(options.assets)) {
        auto thumb = RenderThumbnail(svg, options.size, clock);
        if (!thumb) {
            std::fprintf(stderr, "thumbnails: %s could not be drawn\n", svg.filename().c_str());
            ++failures;
            continue;
        }
        if (!options.out.empty() && !thumb->SavePNG(options.out / (svg.stem().string() + ".png"))) {
            ++failures;
        }
        thumbs.push_back(std::move(thumb));
    }
    if (!options.contactSheet.empty() && !ContactSheet(thumbs)->SavePNG(options.contactSheet)) {
        ++failures;
    }
    Engine::Instance().Reset(&clock);
    RenderSystem::Instance().Shutdown();
    SDL_Quit();
    std::printf("thumbnails: %zu pictures drawn\n", thumbs.size());
    return failures == 0 ? 0 : 1;
}
