// The completion screen in the colouring screen's scene, as the main scene puts them
// together: the colouring screen (with its menu placeholder and the picture root), the
// progress camera under the picture root and the completion panel over both. Headless,
// on a virtual clock, with a fresh data folder and settings store, the game's assets, a
// fixed local time, and recorders for the ad facade, the analytics module, the native
// SDK's save / share / toast calls and the menu's parts the panel drives.
#pragma once

#include "coloring/GamingUI.h"
#include "completion/CaptureCamera.h"
#include "completion/CompletionMenu.h"
#include "completion/EndAndCountineCanvas.h"
#include "menus/UIMain.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "unit/analytics/RecordingAnalytics.h"
#include "unit/coloring/FakeAdFacade.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class levelXML;
class XMLRoot;

// The native SDK's calls the panel makes, by name, as a test sees them.
class RecordingSdk {
  public:
    struct Call {
        std::string method;
        std::string objectName;
        std::string callback;
        std::string path;
        std::string extra;
        bool operator==(const Call&) const = default;
    };

    RecordingSdk();
    ~RecordingSdk();
    RecordingSdk(const RecordingSdk&) = delete;
    RecordingSdk& operator=(const RecordingSdk&) = delete;

    std::vector<Call> calls;
    std::vector<std::string> toasts;
};

// The panel's calls into the menu's parts (dialogs, menu, popup), recorded as
// "Class.Method(arguments)" after the part that would answer.
class RecordingParts : public CompletionMenu {
  public:
    void InitCountineUI(panelType dialog, const std::string& levelName, const std::string& svg, int id,
                        const std::string& picType) override;
    void OnClickContinue(panelType dialog) override;
    void OnClickDuplicate(panelType dialog) override;
    void OnClickDelete() override;
    void EnterGame(const std::string& levelName, const std::string& svg, bool isRestart) override;
    void RewardPopupUIState(bool state) override;
    void InitRewardPopupUI(const std::string& levelName, const std::string& svg, int id) override;

    std::vector<std::string> calls;

  private:
    static std::string DialogOf(panelType dialog);
};

class CompletionFixture : public EngineFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Draws from now on at width x height.
    void StartRendering(int width = 540, int height = 960);
    // The scene; with a picture (a built-in name) it is open and painted under `record`.
    void BuildScene(const std::string& picture = "", const std::string& record = "");
    // A catalogue of built-in pictures: current name and lock type per key 0, 1, ...
    struct Entry {
        std::string name;
        std::string svgInfoName;
        int type = 0;
    };
    void SetCatalogue(const std::vector<Entry>& entries);
    // The picture's SVG text, from the built-in resources.
    static std::string SvgOf(const std::string& picture);
    // The names of the events sent, in order.
    std::vector<std::string> EventNames() const;
    bool PanelShown() const;

    TempDir dir;
    FakeAdFacade ads;
    RecordingAnalytics analytics;
    RecordingSdk sdk;
    RecordingParts parts;
    GamingUI* coloring = nullptr;
    EndAndCountineCanvas* panel = nullptr;
    CaptureCamera* capture = nullptr;
    bool rendering = false;
};
