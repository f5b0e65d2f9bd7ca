/*
 * Brings the game up on a desktop, runs its frames and takes it down again. Run calls Init, one of
 * two loops, then Shutdown: the window loop paces itself against real time, while the headless one
 * steps a virtual clock and can play a script first. The script calls back into this object
 * through ScriptHost to queue input, run frames and write dumps. Touches pass a filter that may
 * give them to the SDK's overlay instead of the game. Set-up order matters, because later steps
 * use the paths, clock and scenes put in place earlier.
 */
#include "app/Program.h"

#include "analytics/BuildSettings.h"
#include "app/ScriptRunner.h"
#include "coloring/ColoringStateDump.h"
#include "data/ContentLoaders.h"
#include "data/LocalLanguage.h"
#include "data/XMLRoot.h"
#include "menus/MenuStateDump.h"
#include "platform/android/desktop/DesktopSdk.h"
#include "platform/audio/AudioDevice.h"
#if FENNICK_WITH_ADS
#include "ads/module/AdsModule.h"
#endif
#if FENNICK_WITH_ANALYTICS
#include "analytics/module/AnalyticsModule.h"
#endif
#include "platform/core/Application.h"
#include "platform/core/CaptureLogSink.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/FileLogSink.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/UrlOpener.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/input/Input.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UiDump.h"
#include "scenes/GameScenes.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

namespace {
constexpr const char* kPrefsFile = "prefs.db";
constexpr const char* kLogFile = "fennick.log";
// The step matches the rate the script runner uses to turn seconds into frames, so at 60 frames
// per second a script's wait of 2 becomes 120 frames and moves the virtual clock by two seconds.
constexpr double kHeadlessFrame = 1.0 / ScriptRunner::kFramesPerSecond;
} // namespace

Program::Program(ProgramOptions options) : options_(std::move(options)) {}

Program::~Program() {
    Shutdown();
}

bool Program::Init() {
    // The driver variables have to be in place before SDL_Init reads them. The final 0 keeps a
    // value already set in the environment, so a caller can still pick another driver.
    if (options_.headless) {
        // Headless runs need no display and no sound device, and open no browser: a web
        // address is written to the log instead.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        UrlOpener::SetOpener([](const std::string& url) {
            Debug::Log("UrlOpener: headless, not opening " + url);
            return true;
        });
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "fennick: SDL could not start: %s\n", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;

    if (!options_.scriptFile.empty()) {
        // A script's checks see every line from the start, scene loading included.
        scriptLog_ = std::make_shared<CaptureLogSink>();
        Debug::AddSink(scriptLog_);
    }
    // The log and the stored settings below build their file names from the persistent data path,
    // so it has to be set before them.
    Paths::SetAssetsPath(options_.assetsDir);
    Paths::SetPersistentDataPath(options_.dataDir);
    Debug::AddSink(std::make_shared<FileLogSink>(Paths::persistentDataPath() + "/" + kLogFile));
    PlayerPrefs::Open(Paths::persistentDataPath() + "/" + kPrefsFile);

    if (options_.headless) {
        auto clock = std::make_unique<VirtualClock>();
        // A borrowed pointer to the clock that clock_ owns. It stays null in a window, so
        // RunFrames, which advances it, belongs to headless runs only.
        virtualClock_ = clock.get();
        clock_ = std::move(clock);
    } else {
        clock_ = std::make_unique<RealClock>();
    }
    Engine::Instance().Reset(clock_.get());
    BuildSettings::Load();
    AudioDevice::Init();
    Input::Reset();
    Engine::Instance().AddFrameHook(FramePhase::Input,
                                    [] { Input::Update(Time::realtimeSinceStartupAsDouble()); });

    if (options_.headless) {
        if (!RenderSystem::Instance().InitHeadless(options_.width, options_.height)) {
            return false;
        }
    } else {
        window_ = SDL_CreateWindow("Fennick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                   options_.height, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_ || !RenderSystem::Instance().InitWindow(window_)) {
            std::fprintf(stderr, "fennick: no window: %s\n", SDL_GetError());
            return false;
        }
        SDL_StartTextInput();
        pump_ =
            std::make_unique<SdlEventPump>([this](int& w, int& h) { SDL_GetWindowSize(window_, &w, &h); });
    }
    RenderSystem::Instance().SetSafeAreaTop(static_cast<int>(options_.safeAreaTop));
    RenderSystem::Instance().AttachToEngine();
    if (!StartSdk()) {
        return false;
    }

    LocalLanguage::UseLanguage(options_.lang);
    XMLRoot::SetServerHost(options_.server);
    ContentLoaders::Register();
    GameScenes::Register(GameScenes::Settings{options_.lang, options_.server, options_.picture,
                                              options_.painted, options_.record});
    // A picture given on the command line wins over the scene option. The name can be checked only
    // after Register has run.
    std::string scene = options_.picture.empty() ? options_.scene : GameScenes::kPictureScene;
    if (!SceneManager::HasScene(scene)) {
        std::fprintf(stderr, "fennick: no scene named '%s'\n", scene.c_str());
        return false;
    }
    SceneManager::LoadScene(scene);
    return true;
}

// Undoes Init. The game is told of the quit while the stored settings are still open, so its
// handlers can write to them; the renderer goes before its window, and SDL goes last. Failures in
// Init after SDL starts come later than the creation of the clock, so clock_ is set here.
void Program::Shutdown() {
    if (!sdlStarted_) {
        return;
    }
    Engine::Instance().SendApplicationQuit();
    Engine::Instance().Reset(clock_.get());
    PlayerPrefs::Close();
    RenderSystem::Instance().Shutdown();
    AudioDevice::Shutdown();
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    SDL_Quit();
    sdlStarted_ = false;
}

// Registers the modules this build includes, installs the SDK, applies the command line's settings
// in the order given and then sets the input filters. One unknown setting stops the start, and the
// program exits with 1.
bool Program::StartSdk() {
#if FENNICK_WITH_ADS
    RegisterAdsModule();
#endif
#if FENNICK_WITH_ANALYTICS
    RegisterAnalyticsModule();
#endif
    DesktopSdk& sdk = DesktopSdk::Instance();
    sdk.Install();
    for (const auto& [key, value] : options_.sdk) {
        if (!sdk.Configure(key, value)) {
            std::fprintf(stderr, "fennick: unknown SDK setting %s=%s\n", key.c_str(), value.c_str());
            return false;
        }
    }
    Input::SetTouchFilter([this](const TouchEvent& e) { return RouteTouchToSdk(e); });
    // A full-screen advertisement takes the keys too: the back key never reaches the game
    // behind it.
    Input::SetKeyFilter([](const std::string&) { return DesktopSdk::Instance().TakesAllInput(); });
    return true;
}

// Returns true when the touch belongs to the overlay and is kept from the game. Ownership is
// decided when the finger goes down: if the overlay closes while finger 0 is held, its moves and
// release still go here, so the game gets no release without a press. A finger already down when
// the overlay opens stays with the game.
bool Program::RouteTouchToSdk(const TouchEvent& e) {
    DesktopSdk& sdk = DesktopSdk::Instance();
    auto captured = std::find(sdkFingers_.begin(), sdkFingers_.end(), e.fingerId);
    if (e.phase == TouchPhase::Began && sdk.TakesAllInput()) {
        // Growing the list can invalidate captured, so this branch returns without using it again.
        sdkFingers_.push_back(e.fingerId);
        return true;
    }
    if (captured == sdkFingers_.end()) {
        // The banner strip answers taps that end on it; the game sees them too.
        if (e.phase == TouchPhase::Ended) {
            sdk.HandleTap(e.position.x, e.position.y);
        }
        return false;
    }
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
        sdkFingers_.erase(captured);
        // A canceled touch frees the finger but does not count as a tap.
        if (e.phase == TouchPhase::Ended) {
            sdk.HandleTap(e.position.x, e.position.y);
        }
    }
    return true;
}

int Program::Run() {
    if (!Init()) {
        Shutdown();
        return 1;
    }
    int code = options_.headless ? RunHeadless() : RunWindow();
    Shutdown();
    return code;
}

void Program::Frame() {
    Engine::Instance().RunFrame();
}

// The game hears of the pause first, so that settings it changes in response are part of the save.
void Program::Pause(bool paused) {
    Engine::Instance().SendApplicationPause(paused);
    if (paused) {
        PlayerPrefs::Save();
    }
}

int Program::RunWindow() {
    uint64_t frequency = SDL_GetPerformanceFrequency();
    while (!Application::quitRequested()) {
        uint64_t begin = SDL_GetPerformanceCounter();
        SdlEventPump::Result events = pump_->Poll(clock_->Now());
        if (events.quit) {
            break;
        }
        if (events.paused || events.resumed) {
            Pause(events.paused);
        }
        if (events.exposed) {
            RenderSystem::Instance().RequestRedraw();
        }
        Frame();
        int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        double elapsed =
            static_cast<double>(SDL_GetPerformanceCounter() - begin) / static_cast<double>(frequency);
        double budget = 1.0 / fps;
        // Sleeps for what is left of the frame's time. At 30 frames per second the budget is 33.3
        // ms; after 10 ms of work the remaining 23.3 is cut to 23 whole milliseconds. A frame that
        // ran over is followed by the next without a wait.
        if (elapsed < budget) {
            SDL_Delay(static_cast<Uint32>((budget - elapsed) * 1000.0));
        }
    }
    return 0;
}

// Returns 2 when the script cannot be read or parsed, 1 when a command or the final screenshot
// fails, and 0 otherwise. The script is parsed whole before its first command runs, so a typing
// error on the last line stops it before anything is played.
int Program::RunHeadless() {
    int code = 0;
    if (!options_.scriptFile.empty()) {
        auto text = FileUtil::ReadAllText(options_.scriptFile);
        if (!text) {
            std::fprintf(stderr, "fennick: cannot read script %s\n", options_.scriptFile.c_str());
            return 2;
        }
        std::string error;
        auto commands = ScriptRunner::Parse(*text, error);
        if (!commands) {
            std::fprintf(stderr, "fennick: %s: %s\n", options_.scriptFile.c_str(), error.c_str());
            return 2;
        }
        code = ScriptRunner::Run(*commands, *this, error);
        Debug::RemoveSink(scriptLog_);
        if (code != 0) {
            std::fprintf(stderr, "fennick: %s: %s\n", options_.scriptFile.c_str(), error.c_str());
        }
    }
    if (code == 0) {
        // Without a frames option (-1) a run with no script still plays one frame before a
        // screenshot; after a script no frame is added. An explicit 0 is honoured.
        int frames = options_.frames >= 0 ? options_.frames : (options_.scriptFile.empty() ? 1 : 0);
        RunFrames(frames);
        if (!options_.screenshot.empty() && !Screenshot(options_.screenshot)) {
            std::fprintf(stderr, "fennick: could not write %s\n", options_.screenshot.c_str());
            code = 1;
        }
    }
    return code;
}

void Program::RunFrames(int frames) {
    for (int i = 0; i < frames && !QuitRequested(); ++i) {
        virtualClock_->Advance(kHeadlessFrame);
        Frame();
    }
}

bool Program::QuitRequested() {
    // SDL turns SIGTERM and SIGINT into its quit event; headless, nothing else reads events.
    if (options_.headless && SDL_QuitRequested()) {
        Application::Quit();
    }
    return Application::quitRequested();
}

// Flips y, since scripts measure from the top and the engine from the bottom. With a height of
// 960, y = 100 becomes 860; x is unchanged.
Vector2 Program::ToEngine(Vector2 topLeft) const {
    return {topLeft.x, static_cast<float>(options_.height) - topLeft.y};
}

void Program::TouchDown(int finger, Vector2 p) {
    Input::QueueTouch({finger, ToEngine(p), TouchPhase::Began, clock_->Now()});
}
void Program::TouchMove(int finger, Vector2 p) {
    Input::QueueTouch({finger, ToEngine(p), TouchPhase::Moved, clock_->Now()});
}
void Program::TouchUp(int finger, Vector2 p) {
    Input::QueueTouch({finger, ToEngine(p), TouchPhase::Ended, clock_->Now()});
}
void Program::Scroll(Vector2 p, float delta) {
    Input::QueueScroll(ToEngine(p), delta);
}

void Program::Key(const std::string& name) {
    Input::QueueKey(name, true);
    Input::QueueKey(name, false);
}

void Program::Text(const std::string& utf8) {
    Input::QueueText(utf8);
}

bool Program::Screenshot(const std::string& path) {
    return RenderSystem::Instance().Screenshot(path);
}

// Writes the stored settings as one object sorted by key, so two dumps can be compared as text;
// ordered_json keeps that order. Values are held as text and turned back by type, so an int held
// as "5" is written as the number 5 with its type beside it.
bool Program::DumpPrefs(const std::string& path) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    auto entries = PlayerPrefs::All();
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    for (const auto& e : entries) {
        nlohmann::ordered_json value;
        if (e.type == "int") {
            value = std::stoll(e.value);
        } else if (e.type == "float") {
            value = std::stod(e.value);
        } else {
            value = e.value;
        }
        out[e.key] = {{"type", e.type}, {"value", value}};
    }
    return FileUtil::WriteAllTextAtomic(path, out.dump(2) + "\n");
}

bool Program::DumpUi(const std::string& path) {
    return FileUtil::WriteAllTextAtomic(path, UiDump::ToJson().dump(2) + "\n");
}

bool Program::DumpState(const std::string& path) {
    nlohmann::ordered_json state = ColoringStateDump::Dump();
    state["menu"] = MenuStateDump::Dump();
    return FileUtil::WriteAllTextAtomic(path, state.dump(2) + "\n");
}

// Collects the UI afresh on each call and takes the first entry whose path matches exactly. When
// none does, centre is left as it was.
bool Program::FindObjectCentre(const std::string& path, Vector2& centre) {
    for (const UiDumpEntry& e : UiDump::Collect()) {
        if (e.path == path) {
            centre = e.screenRect.center();
            return true;
        }
    }
    return false;
}

// False when no script was given, since the capturing sink exists only for one.
bool Program::LogContains(const std::string& text) {
    return scriptLog_ && scriptLog_->Contains(text);
}
