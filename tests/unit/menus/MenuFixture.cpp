/*
 * Gives each test its own game folder and settings store, builds the main scene on them and plays
 * it with queued input. SetUp resets shared state, lays out the assets, opens the store and writes
 * a default catalogue. SetCatalogue and SetSavedRecords replace that content and belong before
 * Launch, which loads the scene and waits for the menu. Touch queues one event and runs one frame,
 * and Tap and Drag are built on it. The remaining helpers find cells and records or search the
 * recorded analytics calls. TearDown undoes the process-wide settings, which the next test would
 * otherwise inherit.
 */
#include "unit/menus/MenuFixture.h"

#include "data/InterfaceLanguage.h"
#include "data/LoadRoot.h"
#include "data/StoredKeys.h"
#include "menus/CenterPageController.h"
#include "menus/CenterPageListAdapter.h"
#include "menus/MainListScrollView.h"
#include "menus/MyListScrollView.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureLoader.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLoader.h"
#include "scenes/MainSceneBuilder.h"
#include "startup/GameState.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Linked into each test's assets by SetUp, and read directly by Svg.
const fs::path kSourceResources = fs::path(FENNICK_SOURCE_DIR) / "assets" / "Resources";
// Thumbnails drawn by the build, when it has drawn them (they only make screenshots nicer).
const fs::path kBuiltThumbnails = fs::path(FENNICK_BINARY_DIR) / "assets" / "Resources" / "Svg";

// A small square thumbnail of one colour per template.
void WriteThumbnail(const fs::path& file, size_t index) {
    Texture2D picture(16, 16);
    // The hue steps by a twelfth of the circle: index 3 gives 0.25, and index 12 is back at 0, so
    // colours repeat after twelve templates.
    Color colour = Color::HSVToRGB(static_cast<float>(index % 12) / 12.0f, 0.4f, 0.95f);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            picture.SetPixel(x, y, colour);
        }
    }
    // A failed assertion returns only from this helper; the test is marked failed, but
    // SetCatalogue's loop goes on.
    ASSERT_TRUE(picture.SavePNG(file));
}

} // namespace

void MenuFixture::SetUp() {
    EngineFixture::SetUp();
    Input::Reset();
    Screen::SetDpi(160.0f);
    Screen::SetSafeAreaTop(0);
    GameState::Reset();
    InterfaceLanguage::SetSystemLanguage("English");
    // Reads the member at each call, so the seconds NewRecord adds are seen by the game too. The
    // lambda holds this fixture, which is why TearDown has to remove it.
    LocalClock::SetSource([this] { return now; });
    GameRoot::SetLoaderHooks({});
    SetAdsSwitch(true);

    // The game's own resources, with a folder of thumbnails and a catalogue of the test's.
    fs::create_directories(assets() / "Resources");
    fs::create_directories(assets() / "StreamingAssets");
    // Entries are linked one by one, so Resources itself stays a real folder of the test that can
    // be added to.
    for (const fs::directory_entry& entry : fs::directory_iterator(kSourceResources)) {
        fs::create_symlink(entry.path(), assets() / "Resources" / entry.path().filename());
    }
    Paths::SetAssetsPath(assets().string());
    Paths::SetPersistentDataPath(data().string());
    ASSERT_TRUE(PlayerPrefs::Open((dir.path() / "prefs.db").string()));
    // Queued touches and keys are taken up in the frame's input phase, so they have no effect
    // until a Step follows.
    Engine::Instance().AddFrameHook(FramePhase::Input,
                                    [] { Input::Update(Time::realtimeSinceStartupAsDouble()); });
    // Ids follow the order here, from 0 for animal_cat to 13 for flower_tulips. The first four
    // entries cover types 0 to 3.
    SetCatalogue({{"animal_cat", 0},
                  {"obj_tea_cup", 1},
                  {"land_mountain_lake", 2},
                  {"mandala_rose", 3},
                  {"flower_sunflower", 0},
                  {"animal_fish", 0},
                  {"mandala_sun", 0},
                  {"land_desert", 0},
                  {"glass_tree", 0},
                  {"mosaic_hexagons", 0},
                  {"obj_cupcake", 0},
                  {"animal_owl", 0},
                  {"land_sailboat", 0},
                  {"flower_tulips", 0}});
}

void MenuFixture::TearDown() {
    // Set only once the renderer has started, so tests that never draw skip the shutdown.
    if (rendering) {
        RenderSystem::Instance().Shutdown();
    }
    // The engine goes down while the store, the clock source and the paths are still in place;
    // they are released after it.
    EngineFixture::TearDown();
    Input::Reset();
    PlayerPrefs::Close();
    UIMain::SuccessSaveDataEvent.Clear();
    GameRoot::SetLoaderHooks({});
    XMLRoot::SetServerHost("");
    LocalClock::SetSource({});
    InterfaceLanguage::SetSystemLanguage("English");
    // Textures and art of this test's folder must not answer the next test's names.
    TextureLoader::UnloadUnused();
    SpriteLoader::Clear();
    Paths::SetAssetsPath("");
    Paths::SetPersistentDataPath("");
}

// May be called again before Launch: the config file is replaced, while thumbnails of earlier
// entries stay in the folder.
void MenuFixture::SetCatalogue(const std::vector<Entry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    catalogueNames.clear();
    fs::path thumbnails = assets() / "Resources" / "Svg";
    fs::create_directories(thumbnails);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // The id is the entry's position, so reordering a catalogue changes which cell
        // CatalogueCell(id) finds.
        list.push_back({{"id", i}, {"name", e.svgname}, {"type", e.type}, {"svgname", e.svgname}});
        catalogueNames.push_back(e.svgname);
        fs::path thumbnail = thumbnails / (e.svgname + ".png");
        fs::path built = kBuiltThumbnails / thumbnail.filename();
        // A name listed twice, or already written by SetUp's catalogue, keeps its first thumbnail.
        // Without the skip, create_symlink would throw on the existing path.
        if (fs::exists(thumbnail)) {
            continue;
        }
        if (fs::exists(built)) {
            fs::create_symlink(built, thumbnail);
        } else {
            WriteThumbnail(thumbnail, i);
        }
    }
    nlohmann::json test = nlohmann::json::object();
    for (const char* group : {"GroupA", "GroupB", "GroupC", "GroupD"}) {
        test[group] = list;
    }
    nlohmann::json document = {{"Test", test}, {"Recommend", {{"Item", nlohmann::json::array()}}}};
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic((assets() / "StreamingAssets" / "svgConfig.txt").string(),
                                             document.dump()));
}

void MenuFixture::SetSavedRecords(const std::vector<std::string>& records) {
    // One string holding a JSON array, the same form SavedRecords parses back.
    PlayerPrefs::SetString(StoredKeys::PlayerData, nlohmann::json(records).dump());
    PlayerPrefs::Save();
}

void MenuFixture::StartRendering() {
    // Uses the width and height held at this moment, 1080 x 1920 unless the test changed them;
    // Launch stores its own size only later.
    ASSERT_TRUE(RenderSystem::Instance().InitHeadless(width, height));
    RenderSystem::Instance().AttachToEngine();
    rendering = true;
}

void MenuFixture::Launch(int w, int h) {
    width = w;
    height = h;
    Screen::SetSize(w, h);
    SceneManager::RegisterScene("MainScene",
                                [](Scene&) { MainSceneBuilder::Build(GameScenes::Settings{"en"}); });
    SceneManager::LoadScene("MainScene");
    // The catalogue is read through a file request, which takes real time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Ready means the outer list holds its two items and the My Works list is active in the
    // hierarchy. Each pointer is tested before it is used, because the early frames may run before
    // the objects exist.
    auto built = [] {
        auto* page = CenterPageController::Instance();
        return page && page->gameCenterListAdapter && page->gameCenterListAdapter->GetItemsCount() == 2 &&
               MyListScrollView::Instance() &&
               MyListScrollView::Instance()->gameObject()->activeInHierarchy();
    };
    // The sleep gives the file request real time between frames, and the limit is measured on the
    // steady clock, so a menu that never appears fails after about 20 seconds instead of hanging.
    while (!built() && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(built()) << "the menu was not built";
    Step(3);
}

// One frame per event keeps a touch's start, moves and end in separate frames.
void MenuFixture::Touch(TouchPhase phase, Vector2 position, int finger) {
    Input::QueueTouch({finger, position, phase, clock.Now()});
    Step();
}

void MenuFixture::Tap(Vector2 position) {
    Touch(TouchPhase::Began, position);
    Touch(TouchPhase::Ended, position);
}

void MenuFixture::Tap(const Component& control) {
    Tap(CentreOf(control));
}

// Needs at least one point. Each move covers an equal share of its segment: two points 300 pixels
// apart with 8 steps give moves of 37.5 pixels, and the drag takes 10 frames with its start and
// end.
void MenuFixture::Drag(const std::vector<Vector2>& points, int steps) {
    Touch(TouchPhase::Began, points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        for (int s = 1; s <= steps; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(steps);
            Touch(TouchPhase::Moved, points[i - 1] + (points[i] - points[i - 1]) * t);
        }
    }
    Touch(TouchPhase::Ended, points.back());
}

Vector2 MenuFixture::CentreOf(const Component& c) {
    // The cast is unchecked, so the component must sit on a RectTransform.
    return static_cast<RectTransform*>(c.transform())->worldRect().center();
}

// Null once the cell is scrolled out of view, so check the result or keep the cell visible.
SvgItem* MenuFixture::CatalogueCell(int id) const {
    auto* holder = Grid().GetCellViewsHolderIfVisible(id);
    return holder ? holder->listItem.get() : nullptr;
}

std::shared_ptr<levelXML> MenuFixture::EntryAt(int key) const {
    auto& dict = XMLRoot::inst()->levelXMLDict;
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : it->second;
}

VEL::Grids::MainGridAdapter& MenuFixture::Grid() const {
    return *MainListScrollView::Instance()->mainAdapter;
}

VEL::Grids::MyGridItem& MenuFixture::MyGrid() const {
    return *MyListScrollView::Instance()->myAdapter;
}

std::vector<std::string> MenuFixture::SavedRecords() const {
    // A store without records reads as an empty list; text that is not valid JSON throws and fails
    // the test.
    nlohmann::json list = nlohmann::json::parse(PlayerPrefs::GetString(StoredKeys::PlayerData, "[]"));
    return list.get<std::vector<std::string>>();
}

std::string MenuFixture::NewRecord(const std::string& templateName) {
    std::string record = templateName + "-" + StampNow();
    // Moving the clock on gives a second record of the same template a later stamp, so the two
    // names can be told apart.
    now += std::chrono::seconds(1);
    return record;
}

std::string MenuFixture::Svg(const std::string& templateName) {
    // A missing picture yields an empty string rather than a failure, so a misspelt template name
    // shows up only later.
    return FileUtil::ReadAllText((kSourceResources / "svginfos" / (templateName + ".svg")).string())
        .value_or("");
}

// False while the cell has no image or texture yet. The name is matched as a substring, so a
// longer texture name containing it also counts.
bool MenuFixture::Shows(const SvgItem& cell, const std::string& name) {
    const std::shared_ptr<Texture2D>& texture = cell.svgImage ? cell.svgImage->texture() : nullptr;
    return texture && texture->name().find(name) != std::string::npos;
}

bool MenuFixture::Sent(const std::string& eventName, const std::string& propertiesFragment) const {
    for (const RecordingAnalytics::Call& call : analytics.calls) {
        // Both must match in the same call. The fragment is compared as raw text, so spacing and
        // property order matter.
        if (call.eventName == eventName && call.json.find(propertiesFragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int MenuFixture::CountSent(const std::string& eventName) const {
    int count = 0;
    for (const RecordingAnalytics::Call& call : analytics.calls) {
        count += call.eventName == eventName ? 1 : 0;
    }
    return count;
}

bool MenuFixture::Added(const std::string& json) const {
    for (const RecordingAnalytics::Call& call : analytics.calls) {
        // Matches the method and the entire JSON text, unlike Sent, which accepts a fragment.
        if (call.method == AnalyticsContract::kSetThinkUserAdd && call.json == json) {
            return true;
        }
    }
    return false;
}
