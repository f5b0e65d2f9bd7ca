// The main scene as the program builds it, on a headless engine with a virtual clock, a
// fresh settings store, a fixed local time and assets in a temp folder: the game's own art
// and pictures, a catalogue the test chooses, and a thumbnail per template. The ad facade,
// the remote settings' ad switch and the analytics module are answered by the test.
// Touches are played in screen pixels (origin bottom-left).
#pragma once

#include "data/GameRoot.h"
#include "data/LocalClock.h"
#include "data/XMLRoot.h"
#include "data/levelXML.h"
#include "menus/MainGridAdapter.h"
#include "menus/MyGridItem.h"
#include "menus/SvgItem.h"
#include "menus/UIMain.h"
#include "platform/core/Vector2.h"
#include "platform/input/Input.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "unit/analytics/RecordingAnalytics.h"
#include "unit/coloring/FakeAdFacade.h"

#include <filesystem>
#include <string>
#include <vector>

class Component;
class RectTransform;

class MenuFixture : public EngineFixture {
  protected:
    struct Entry {
        std::string svgname;
        int type = 0;
    };

    void SetUp() override;
    void TearDown() override;

    // The catalogue of the next launch (every group shows the same list).
    void SetCatalogue(const std::vector<Entry>& entries);
    // Saved records, oldest first, as a finished picture leaves them.
    void SetSavedRecords(const std::vector<std::string>& records);
    // Builds the main scene and runs frames until the menu is built.
    void Launch(int width = 1080, int height = 1920);
    // Draws every frame from now on (call before Launch).
    void StartRendering();

    void Touch(TouchPhase phase, Vector2 position, int finger = 0);
    void Tap(Vector2 position);
    void Tap(const Component& control);
    // A drag through the points, one move a frame, `steps` moves between two points.
    void Drag(const std::vector<Vector2>& points, int steps = 8);

    // The catalogue cell showing catalogue id `id`, while it is in view.
    SvgItem* CatalogueCell(int id) const;
    std::shared_ptr<levelXML> EntryAt(int key) const;
    VEL::Grids::MainGridAdapter& Grid() const;
    VEL::Grids::MyGridItem& MyGrid() const;
    std::vector<std::string> SavedRecords() const;
    static Vector2 CentreOf(const Component& c);

    // A record of the template stamped with the fixture's clock, which then moves on.
    std::string NewRecord(const std::string& templateName);
    std::string StampNow() const { return LocalClock::Format(now, UIMain::kRecordTimeFormat); }
    static std::string Svg(const std::string& templateName);
    // Whether a thumbnail of that name shows in the cell (its texture's name).
    static bool Shows(const SvgItem& cell, const std::string& name);

    int width = 1080;
    int height = 1920;
    bool rendering = false;
    TempDir dir;
    ScopedLogCapture log;
    RecordingAnalytics analytics;
    FakeAdFacade ads;
    LocalClock::TimePoint now = LocalClock::Make(2021, 4, 27, 10, 5, 30, 123400);
    std::vector<std::string> catalogueNames;

    // Whether an analytics event of that name was sent, with that text in its properties.
    bool Sent(const std::string& eventName, const std::string& propertiesFragment = "") const;
    int CountSent(const std::string& eventName) const;
    // Whether a counter user property was added to with exactly this property set.
    bool Added(const std::string& json) const;

    std::filesystem::path assets() const { return dir.path() / "assets"; }
    std::filesystem::path data() const { return dir.path() / "data"; }
};
