#include "data/LoadRoot.h"

#include "data/LoadUI.h"
#include "data/ResLoad.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "unit/data_catalogue/CatalogueFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CellRequest {
    Component* cell;
    std::string fileName;
    std::string localName;
    bool operator==(const CellRequest&) const = default;
};

class LoadRootTest : public CatalogueFixture {
  protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        AddPngThumbnails({"rose", "tulip"});
        WriteBuiltIn(Document({"rose", "tulip"}, {}));
        MethodRegistry::Register<LoadRoot::SetRawImageFn>(
            "SvgItem", "SetRawImage",
            [this](Component& cell, const std::string& fileName, const std::string& localName) {
                requests.push_back({&cell, fileName, localName});
            });
        MethodRegistry::Register<LoadRoot::InitGridDataFn>(
            "MainListScrollView", "InitGridData",
            [this](bool isRefresh) { gridRefreshes.push_back(isRefresh); });
        MethodRegistry::Register<LoadRoot::InitMyDataFn>("MyListScrollView", "InitMyData",
                                                         [this] { ++myRebuilds; });
    }

    void TearDown() override {
        for (const char* name : {"SvgItem", "MainListScrollView", "MyListScrollView"}) {
            MethodRegistry::Unregister(name);
        }
        CatalogueFixture::TearDown();
    }

    std::vector<CellRequest> requests;
    std::vector<bool> gridRefreshes;
    int myRebuilds = 0;
};

TEST_F(LoadRootTest, TheLaunchAddsTheLoadersAndHandsTheCatalogueToTheMenu) {
    GameRoot* root = Launch();
    EXPECT_EQ(menuBuilds, 1);
    ASSERT_NE(LoadRoot::inst(), nullptr);
    EXPECT_EQ(root->loadRoot.get(), LoadRoot::inst());
    EXPECT_EQ(LoadRoot::inst()->gameObject(), root->gameObject());
    EXPECT_EQ(root->GetComponent<XMLRoot>(), XMLRoot::inst());
    EXPECT_NE(ResLoad::Instance(), nullptr);
    EXPECT_FALSE(LoadRoot::inst()->isLoadEnd);
}

TEST_F(LoadRootTest, ACatalogueReadFromTheCacheAtOnceStillFindsItsLoadRoot) {
    UIMain::SetSystemLanguage("ChineseSimplified");
    XMLRoot::SetServerHost("http://127.0.0.1:9");
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(dataFolder() / "svgConfig_net_v2.txt", Document({"tulip"}, {})));
    GameRoot* root = CreateGameRoot();
    Step();
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_EQ(LoadRoot::inst(), root->loadRoot.get());
    EXPECT_EQ(CatalogueNames(), Names{"tulip"});
}

TEST_F(LoadRootTest, HandingOverRereadsTheSavedRecordsBeforeTheMenuIsBuilt) {
    GameRoot* root = Launch();
    PlayerPrefs::SetString(StoredKeys::PlayerData, R"(["rose-202104271005301234"])");
    std::vector<std::string> seenByMenu;
    MethodRegistry::Register<void()>("UIMain", "Init", [&] { seenByMenu = root->playerSaveData; });
    LoadRoot::inst()->svgfilesLoad(XMLRoot::inst()->levelXMLDict);
    EXPECT_EQ(seenByMenu, std::vector<std::string>{"rose-202104271005301234"});
}

TEST_F(LoadRootTest, CellsAskForTheirThumbnailsAndTheFirstCatalogueCellEndsTheLoading) {
    Launch();
    LoadRoot* loadRoot = LoadRoot::inst();
    auto* myCell = GameObject::Create("my cell")->AddComponent<LoadUI>();
    auto* homeCell = GameObject::Create("home cell")->AddComponent<LoadUI>();
    loadRoot->MyItemOneLoad("rose-202104271005301234", *myCell);
    EXPECT_FALSE(loadRoot->isLoadEnd);
    loadRoot->ItemOneLoad(*XMLRoot::inst()->levelXMLDict.at(1), *homeCell);
    EXPECT_TRUE(loadRoot->isLoadEnd);
    EXPECT_EQ(requests,
              (std::vector<CellRequest>{{myCell, "rose-202104271005301234", ""}, {homeCell, "tulip", ""}}));
}

TEST_F(LoadRootTest, ComingBackToTheMenuRefreshesBothGridsAndHidesTheLoadingOverlay) {
    Launch();
    GameObject* menuObject = GameObject::Create("UIMain");
    auto* menu = menuObject->AddComponent<UIMain>();
    menu->loading_go = GameObject::Create("loading");
    menu->EnterMenu("rose-202104271005301234");
    EXPECT_TRUE(log.Contains(LogType::Log, "Refresh item:  rose-202104271005301234"));
    EXPECT_EQ(gridRefreshes, std::vector<bool>{true});
    EXPECT_EQ(myRebuilds, 1);
    EXPECT_FALSE(menu->loading_go->activeSelf());
}

TEST_F(LoadRootTest, WithoutTheMenuYetTheStepsAreSkippedWithAWarning) {
    Launch();
    MethodRegistry::Unregister("MainListScrollView");
    MethodRegistry::Unregister("SvgItem");
    auto* cell = GameObject::Create("cell")->AddComponent<LoadUI>();
    LoadRoot::inst()->ItemOneLoad(*XMLRoot::inst()->levelXMLDict.at(0), *cell);
    LoadRoot::inst()->RefreshScollList("rose");
    EXPECT_TRUE(log.Contains(LogType::Warning, "SvgItem.SetRawImage"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "MainListScrollView.InitGridData"));
    EXPECT_EQ(myRebuilds, 1);
}

TEST_F(LoadRootTest, TheFirstLiveLoadRootStaysTheInstance) {
    GameObject* first = GameObject::Create("first");
    auto* a = first->AddComponent<LoadRoot>();
    auto* b = GameObject::Create("second")->AddComponent<LoadRoot>();
    a->InitLoadRoot();
    b->InitLoadRoot();
    EXPECT_EQ(LoadRoot::inst(), a);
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
    Step(30);
    EXPECT_EQ(spinner->x, 300);
    Quaternion expected = Quaternion::Euler({0.0f, 0.0f, 100.0f});
    Quaternion turned = image->transform()->localRotation();
    EXPECT_NEAR(std::fabs(Quaternion::Dot(turned, expected)), 1.0f, 1e-5f);
}

} // namespace
