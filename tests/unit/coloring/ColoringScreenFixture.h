// The colouring screen as the program builds it, on a headless engine with a virtual
// clock, a fresh settings store and the game's assets; touches are played in screen
// pixels (origin bottom-left). Optionally drawn by the software renderer.
#pragma once

#include "coloring/ColorSelectPageView.h"
#include "coloring/ColorSelectTagButtonView.h"
#include "coloring/ColoringHandOver.h"
#include "coloring/GamingUI.h"
#include "data/InterfaceLanguage.h"
#include "menus/UIMain.h"
#include "picture/ColoringPiece.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/files/Paths.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"
#include "scenes/PictureSceneBuilder.h"
#include "startup/GameState.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <string>
#include <utility>
#include <vector>

// Records what the colouring screen hands over to the parts above it.
struct RecordingHandOver : ColoringHandOver {
    struct Completion {
        std::string levelName;
        std::string svg;
        int id = 0;
        std::string picType;
        bool operator==(const Completion&) const = default;
    };
    std::vector<Completion> completions;
    int captures = 0;
    std::vector<std::pair<std::string, std::string>> boardRewards;

    void OpenCompletion(const std::string& levelName, const std::string& svg, int id,
                        const std::string& picType) override {
        completions.push_back({levelName, svg, id, picType});
    }
    bool CanSaveProgImage() const override { return true; }
    void SaveProgImage(const std::string& /*levelName*/) override { ++captures; }
    void OfferBoardReward(const std::string& currentPlayingId, const std::string& currentPaletteId) override {
        boardRewards.emplace_back(currentPlayingId, currentPaletteId);
    }
};

class ColoringScreenFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseReferenceScreenWithInput();
        Paths::SetAssetsPath(std::string(FENNICK_SOURCE_DIR) + "/assets");
        PlayerPrefs::Open(dir.str() + "/prefs.db");
        GameState::Reset();
        InterfaceLanguage::SetSystemLanguage("English");
    }
    void TearDown() override {
        if (rendering) {
            RenderSystem::Instance().Shutdown();
        }
        EngineFixture::TearDown();
        Input::Reset();
        PlayerPrefs::Close();
        Paths::SetAssetsPath("");
        UIMain::SuccessSaveDataEvent.Clear();
    }

    // Draws from now on, at width x height (sets the screen's size).
    void StartRendering(int width, int height) {
        ASSERT_TRUE(RenderSystem::Instance().InitHeadless(width, height));
        RenderSystem::Instance().AttachToEngine();
        rendering = true;
    }

    // Builds the screen; with a picture it opens on the first frame.
    void BuildScreen(const std::string& picture = "", const std::string& record = "") {
        GameScenes::Settings settings{.picture = picture, .record = record};
        SceneManager::RegisterScene("Coloring", [settings](Scene&) { PictureSceneBuilder::Build(settings); });
        SceneManager::LoadScene("Coloring");
        Step(2);
        ui = GamingUI::Instance();
    }

    // Enters a picture the way the menu does: the colouring screen shows, then colouring starts.
    void OpenPicture(const std::string& record, const std::string& svg) {
        UIMain* menu = UIMain::Instance();
        menu->ShowUI(menu->gamingUI.get());
        ui->StartColor(record, svg);
        Step(2);
    }

    static std::string Picture(const std::string& name) {
        return std::string(FENNICK_SOURCE_DIR) + "/assets/Resources/svginfos/" + name + ".svg";
    }

    // Writes `svg` as a picture file in the test's folder and returns its path.
    std::string WritePicture(const std::string& name, const std::string& svg) const;

    void Touch(TouchPhase phase, Vector2 position, int finger = 0) {
        Input::QueueTouch({finger, position, phase, clock.Now()});
        Step();
    }
    void Tap(Vector2 p) {
        Touch(TouchPhase::Began, p);
        Touch(TouchPhase::Ended, p);
    }
    // A drag in `steps` moves of one frame each.
    void Drag(Vector2 from, Vector2 to, int steps = 10) {
        Touch(TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            Touch(TouchPhase::Moved,
                  from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Touch(TouchPhase::Ended, to);
    }

    // Where a piece's centre is on the screen (pixels, origin bottom-left).
    static Vector2 ScreenOf(const ColoringPiece& piece);

    TempDir dir;
    GamingUI* ui = nullptr;
    bool rendering = false;
    // Handed to the screen by RecordHandOver in place of the game's parts above it.
    RecordingHandOver handOver;
    void RecordHandOver() { ui->handOver = &handOver; }
};
