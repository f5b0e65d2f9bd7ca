// A returning launch that has agreed to the terms, headless at 1080 x 1920 on a fresh data
// folder: the consent scene passes straight on, the splash reads the settings (no server:
// the built-in copy), starts the SDKs (the desktop stand-in, which answers after half a
// second) and shows no advertisement to the new player, the main scene loads behind it,
// and the loading screen stays for its 3-second fade and until the first cell and the A/B
// group are ready. Counts the frames to the usable menu, the frames until the catalogue is
// listed behind the loading screen, and the frames of the fade (time the Part itself waits).
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "BenchSupport.h"
#include "data/StoredKeys.h"
#include "menus/MenuStateDump.h"
#include "platform/android/desktop/DesktopSdk.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/files/Paths.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "startup/StartLoadUI.h"
#if FENNICK_WITH_ADS
#include "ads/module/AdsModule.h"
#endif
#if FENNICK_WITH_ANALYTICS
#include "analytics/module/AnalyticsModule.h"
#endif

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {
VirtualClock benchClock;
constexpr int kMaxLaunchFrames = 1200;
constexpr double kFrame = 1.0 / 60.0;

void StartStartupBench() {
    static bool started = false;
    if (!started) {
        StartHeadless();
        Paths::SetAssetsPath(FENNICK_BINARY_DIR "/assets");
#if FENNICK_WITH_ADS
        RegisterAdsModule();
#endif
#if FENNICK_WITH_ANALYTICS
        RegisterAnalyticsModule();
#endif
        started = true;
    }
}

bool CatalogueListed() {
    const auto state = MenuStateDump::Dump();
    return state.value("screen", "") == "menu" && state.contains("catalogue") && !state["catalogue"].empty();
}

struct LaunchFrames {
    int total = 0;
    int catalogueListed = 0;
    // Wall time until the catalogue is listed behind the loading screen: the start-up's own
    // work, before the loading screen's fade is all that is left to wait for.
    double catalogueMs = 0.0;
};

LaunchFrames Launch(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Paths::SetPersistentDataPath(data.string());
    PlayerPrefs::Open((data / "prefs.db").string());
    PlayerPrefs::SetInt(StoredKeys::UserPermission, 1);
    Engine::Instance().Reset(&benchClock);
    Engine::Instance().AddFrameHook(FramePhase::Input,
                                    [] { Input::Update(Time::realtimeSinceStartupAsDouble()); });
    RenderSystem::Instance().AttachToEngine();
    DesktopSdk::Instance().Install();
    GameScenes::Register({"en", "", "", false, ""});
    SceneManager::LoadScene(GameScenes::kConsentScene);
    LaunchFrames frames;
    auto begin = std::chrono::steady_clock::now();
    bool loadingScreenSeen = false;
    while (frames.total < kMaxLaunchFrames) {
        benchClock.Advance(kFrame);
        Engine::Instance().RunFrame();
        ++frames.total;
        loadingScreenSeen = loadingScreenSeen || StartLoadUI::Instance();
        if (frames.catalogueListed == 0 && CatalogueListed()) {
            frames.catalogueListed = frames.total;
            frames.catalogueMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        }
        if (loadingScreenSeen && !StartLoadUI::Instance() && frames.catalogueListed > 0) {
            break;
        }
    }
    PlayerPrefs::Close();
    return frames;
}

void BM_LaunchThroughStartUpToMenu(benchmark::State& state) {
    StartStartupBench();
    auto data = std::filesystem::temp_directory_path() / "fennick-bench-startup";
    LaunchFrames frames;
    for (auto _ : state) {
        frames = Launch(data);
    }
    state.counters["frames"] = frames.total;
    state.counters["catalogue_frames"] = frames.catalogueListed;
    state.counters["catalogue_ms"] = frames.catalogueMs;
    state.counters["fade_frames"] = StartLoadUI::kFadeSeconds / kFrame;
    if (frames.total >= kMaxLaunchFrames) {
        state.SkipWithError("the menu never became usable");
    }
}
} // namespace

BENCHMARK(BM_LaunchThroughStartUpToMenu)->Unit(benchmark::kMillisecond)->Iterations(3);
