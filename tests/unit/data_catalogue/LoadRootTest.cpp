/*
 * Checks how LoadRoot passes a loaded catalogue to the menu and how picture cells get their
 * thumbnails. Most tests launch a GameRoot over a two-entry built-in catalogue and then call
 * LoadRoot directly. The fixture's recording menu counts what it is told to do, and RecordingCell
 * notes thumbnail requests in a list shared by all cells. The last tests cover which LoadRoot is
 * the instance and the turning of the loading spinner.
 */
#include "data/LoadRoot.h"

#include "data/InterfaceLanguage.h"
#include "data/LoadUI.h"
#include "data/ResLoad.h"
#include "data/SvgOneBase.h"
#include "menus/UIMain.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "unit/data_catalogue/CatalogueFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Cells are compared by address, so the defaulted equality lets a test check a whole list for the
// right cell, names and order in one step.
struct CellRequest {
    const Component* cell;
    std::string fileName;
    std::string localName;
    bool operator==(const CellRequest&) const = default;
};

// A picture cell that notes the thumbnails it is asked to show.
class RecordingCell : public SvgOneBase {
  public:
    // Must be set before the cell is asked for a picture, because SetRawImage uses it unchecked;
    // Cell() does so.
    std::vector<CellRequest>* requests = nullptr;
    void SetRawImage(const std::string& fileName, const std::string& localName) override {
        requests->push_back({this, fileName, localName});
    }
};

class LoadRootTest : public CatalogueFixture {
  protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        // Thumbnails and catalogue have to be on disk before a test launches, since the launch
        // reads them.
        AddPngThumbnails({"rose", "tulip"});
        WriteBuiltIn(Document({"rose", "tulip"}, {}));
    }

    RecordingCell* Cell(const std::string& name) {
        auto* cell = GameObject::Create(name)->AddComponent<RecordingCell>();
        cell->requests = &requests;
        return cell;
    }

    std::vector<CellRequest> requests;
};

TEST_F(LoadRootTest, TheLaunchAddsTheLoadersAndHandsTheCatalogueToTheMenu) {
    GameRoot* root = Launch();
    EXPECT_EQ(menu.builds, 1);
    ASSERT_NE(LoadRoot::inst(), nullptr);
    EXPECT_EQ(root->loadRoot.get(), LoadRoot::inst());
    EXPECT_EQ(LoadRoot::inst()->gameObject(), root->gameObject());
    EXPECT_EQ(root->GetComponent<XMLRoot>(), XMLRoot::inst());
    EXPECT_NE(ResLoad::Instance(), nullptr);
    // Building the menu does not end the loading; that waits for the first catalogue cell.
    EXPECT_FALSE(LoadRoot::inst()->isLoadEnd);
}

TEST_F(LoadRootTest, ACatalogueReadFromTheCacheAtOnceStillFindsItsLoadRoot) {
    InterfaceLanguage::SetSystemLanguage("ChineseSimplified");
    XMLRoot::SetServerHost("http://127.0.0.1:9");
    // The cached document lists only "tulip" while the built-in one also has "rose", so the names
    // checked at the end show which of them was read.
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(dataFolder() / "svgConfig_net_v2.txt", Document({"tulip"}, {})));
    // Launch() would run frames until the menu is built; here a single frame has to be enough, and
    // LoadRoot must already be in place when the cached catalogue arrives.
    GameRoot* root = CreateGameRoot();
    Step();
    EXPECT_EQ(menu.builds, 1);
    EXPECT_EQ(LoadRoot::inst(), root->loadRoot.get());
    EXPECT_EQ(CatalogueNames(), Names{"tulip"});
}

TEST_F(LoadRootTest, HandingOverRereadsTheSavedRecordsBeforeTheMenuIsBuilt) {
    GameRoot* root = Launch();
    // Stored after the launch, so the menu can only see this record if the hand-over reads the
    // settings again.
    PlayerPrefs::SetString(StoredKeys::PlayerData, R"(["rose-202104271005301234"])");
    std::vector<std::string> seenByMenu;
    // Runs inside the menu's Init and copies the records at that moment; a reread that came after
    // Init would leave the copy without the new record.
    menu.onInit = [&] { seenByMenu = root->playerSaveData; };
    LoadRoot::inst()->svgfilesLoad(XMLRoot::inst()->levelXMLDict);
    EXPECT_EQ(seenByMenu, std::vector<std::string>{"rose-202104271005301234"});
}

TEST_F(LoadRootTest, CellsAskForTheirThumbnailsAndTheFirstCatalogueCellEndsTheLoading) {
    Launch();
    LoadRoot* loadRoot = LoadRoot::inst();
    RecordingCell* myCell = Cell("my cell");
    RecordingCell* homeCell = Cell("home cell");
    // A cell of the player's own pictures passes on the full record name and leaves isLoadEnd
    // alone.
    loadRoot->MyItemOneLoad("rose-202104271005301234", *myCell);
    EXPECT_FALSE(loadRoot->isLoadEnd);
    // Keys count from 0 in document order, so key 1 is "tulip".
    loadRoot->ItemOneLoad(*XMLRoot::inst()->levelXMLDict.at(1), *homeCell);
    EXPECT_TRUE(loadRoot->isLoadEnd);
    EXPECT_EQ(requests,
              (std::vector<CellRequest>{{myCell, "rose-202104271005301234", ""}, {homeCell, "tulip", ""}}));
}

TEST_F(LoadRootTest, ComingBackToTheMenuRefreshesBothGridsAndHidesTheLoadingOverlay) {
    Launch();
    auto* uiMain = GameObject::Create("UIMain")->AddComponent<UIMain>();
    uiMain->EnterMenu("rose-202104271005301234");
    EXPECT_TRUE(log.Contains(LogType::Log, "Refresh item:  rose-202104271005301234"));
    // The single true means the grid was asked to refresh once, not to be built anew.
    EXPECT_EQ(menu.gridRefreshes, std::vector<bool>{true});
    EXPECT_EQ(menu.myRebuilds, 1);
    EXPECT_EQ(menu.loadingHidden, 1);
}

TEST_F(LoadRootTest, WithoutAMenuTheStepsAreSkippedWithAWarning) {
    // The launch needs a menu to settle, so the menu is taken away only afterwards. Both calls
    // must then return with a warning, and the build count stays at the launch's 1.
    Launch();
    LoadRoot::SetMenu(nullptr);
    LoadRoot::inst()->svgfilesLoad(XMLRoot::inst()->levelXMLDict);
    LoadRoot::inst()->RefreshScollList("rose");
    EXPECT_TRUE(log.Contains(LogType::Warning, "LoadRoot: no menu yet; building the menu skipped"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "LoadRoot: no menu yet; refreshing the grids skipped"));
    EXPECT_EQ(menu.builds, 1) << "only the launch's";
    EXPECT_TRUE(menu.gridRefreshes.empty());
}

TEST_F(LoadRootTest, TheFirstLiveLoadRootStaysTheInstance) {
    GameObject* first = GameObject::Create("first");
    auto* a = first->AddComponent<LoadRoot>();
    auto* b = GameObject::Create("second")->AddComponent<LoadRoot>();
    a->InitLoadRoot();
    b->InitLoadRoot();
    EXPECT_EQ(LoadRoot::inst(), a);
    // Destroyed at once, without a frame, so the instance must read null straight away. The second
    // LoadRoot does not take over by itself; it becomes the instance when InitLoadRoot is called
    // on it again.
    Object::DestroyImmediate(first);
    EXPECT_EQ(LoadRoot::inst(), nullptr);
    b->InitLoadRoot();
    EXPECT_EQ(LoadRoot::inst(), b);
}

TEST_F(LoadRootTest, TheSpinnerTurnsThreeDegreesAFrameAboutItsOwnAxis) {
    auto* spinner = GameObject::Create("spinner")->AddComponent<LoadUI>();
    GameObject* image = GameObject::Create("load image");
    image->transform()->setLocalEulerAngles({0.0f, 0.0f, 10.0f});
    spinner->load_go = image;
    // Thirty frames of 3 degrees add 90 to the starting 10, which gives the expected 100. The
    // counter x moves on its own scale and stands at 300 after the same frames.
    Step(30);
    EXPECT_EQ(spinner->x, 300);
    Quaternion expected = Quaternion::Euler({0.0f, 0.0f, 100.0f});
    Quaternion turned = image->transform()->localRotation();
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 instead of comparing components.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(turned, expected)), 1.0f, 1e-5f);
}

} // namespace
