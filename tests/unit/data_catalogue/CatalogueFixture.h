// The player data fixture plus what the catalogue, thumbnail and text loaders need: the
// loaders wired into GameRoot, a recorder for the menu (RecordingMenu), catalogue documents
// made from entry lists, real PNG thumbnails and progress images, and launches that run
// frames (with real time for the file and web requests) until the catalogue is handed over.
#pragma once

#include "data/CatalogueMenu.h"
#include "data/ContentLoaders.h"
#include "data/InterfaceLanguage.h"
#include "data/LoadRoot.h"
#include "data/PlayerInfo.h"
#include "data/StoredKeys.h"
#include "data/XMLRoot.h"
#include "data/levelXML.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureLoader.h"
#include "unit/data/DataFixture.h"
#include "unit/net/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class CatalogueFixture : public DataFixture {
  public:
    using Names = std::vector<std::string>;

    static nlohmann::json Entry(const std::string& svgname, int type = 0) {
        return {{"id", 0}, {"name", svgname}, {"type", type}, {"svgname", svgname}};
    }

  protected:
    void SetUp() override {
        DataFixture::SetUp();
        ContentLoaders::Register();
        PlayerInfo::groupA_Percent = PlayerInfo::groupB_Percent = 0;
        PlayerInfo::groupC_Percent = PlayerInfo::groupD_Percent = 0;
        XMLRoot::SetServerHost("");
        InterfaceLanguage::SetSystemLanguage("English");
        LoadRoot::SetMenu(&menu);
    }

    void TearDown() override {
        LoadRoot::SetMenu(nullptr);
        XMLRoot::SetServerHost("");
        InterfaceLanguage::SetSystemLanguage("English");
        DataFixture::TearDown();
        // Cached textures of this test's folder must not answer the next test's names.
        TextureLoader::UnloadUnused();
    }

    static nlohmann::json List(const Names& svgnames) {
        nlohmann::json list = nlohmann::json::array();
        for (const std::string& name : svgnames) {
            list.push_back(Entry(name));
        }
        return list;
    }

    // A document whose every group holds `group`, with an even split and the update list.
    static std::string Document(const Names& group, const Names& updates) {
        nlohmann::json policy = nlohmann::json::array();
        for (const char* name : {"GroupA", "GroupB", "GroupC", "GroupD"}) {
            policy.push_back({{"name", name}, {"percent", 25}});
        }
        nlohmann::json test = {{"Policy", policy}};
        for (const char* name : {"GroupA", "GroupB", "GroupC", "GroupD"}) {
            test[name] = List(group);
        }
        return nlohmann::json{{"Test", test}, {"Recommend", {{"Item", List(updates)}}}}.dump(2);
    }

    std::filesystem::path resources() const { return dir.path() / "assets" / "Resources"; }
    std::filesystem::path dataFolder() const { return dir.path() / "data"; }

    static void WritePng(const std::filesystem::path& file, int width, Color color) {
        ASSERT_TRUE(FileUtil::CreateDirectories(file.parent_path()));
        Texture2D picture(width, 1);
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, 0, color);
        }
        ASSERT_TRUE(picture.SavePNG(file));
    }

    // Built-in thumbnails are 1 pixel high and `width` wide, so a test tells them apart.
    void AddPngThumbnail(const std::string& templateName, int width = 2) {
        WritePng(resources() / "Svg" / (templateName + ".png"), width, Color{0.0f, 0.0f, 1.0f, 1.0f});
    }
    void AddPngThumbnails(const Names& templateNames) {
        for (const std::string& name : templateNames) {
            AddPngThumbnail(name);
        }
    }
    void AddProgressImage(const std::string& record, int width) {
        WritePng(dataFolder() / (record + "_save.png"), width, Color{1.0f, 0.0f, 0.0f, 1.0f});
    }

    void WriteBuiltIn(const std::string& text) {
        std::filesystem::path file = dir.path() / "assets" / "StreamingAssets" / "svgConfig.txt";
        ASSERT_TRUE(FileUtil::CreateDirectories(file.parent_path()));
        ASSERT_TRUE(FileUtil::WriteAllTextAtomic(file, text));
    }

    // The clock reads day `day` of the player (day 1 = the day of the first launch).
    void SetLoginDay(int day) {
        LocalClock::TimePoint first = now - std::chrono::days(day - 1);
        PlayerPrefs::SetString(StoredKeys::FirstEnterAppTimer,
                               LocalClock::Format(first, "yyyy-MM-dd-HH:mm:ss"));
    }

    // Starts the main scene's GameRoot and runs frames until the menu is built or `settled`
    // holds (for launches that end without a menu).
    GameRoot* Launch(const std::function<bool()>& settled = {}) {
        GameRoot* root = CreateGameRoot();
        int before = menu.builds;
        bool done =
            StepUntil([this] { Step(); }, [&] { return menu.builds > before || (settled && settled()); },
                      std::chrono::seconds(20));
        EXPECT_TRUE(done) << "the launch did not settle";
        return root;
    }

    // What the next launch of the program starts from: a fresh engine and the saved settings.
    void Relaunch() {
        Engine::Instance().Reset(&clock);
        ReopenPrefs();
    }

    Names CatalogueNames() const {
        Names names;
        int expectedKey = 0;
        for (const auto& [key, entry] : XMLRoot::inst()->levelXMLDict) {
            EXPECT_EQ(key, expectedKey++);
            EXPECT_EQ(entry->id, key);
            names.push_back(entry->svgInfoName);
        }
        return names;
    }

    // The menu as the catalogue's loader sees it.
    struct RecordingMenu : CatalogueMenu {
        int builds = 0;
        std::function<void()> onInit;
        std::vector<bool> gridRefreshes;
        int myRebuilds = 0;
        int loadingHidden = 0;

        void Init() override {
            ++builds;
            if (onInit) {
                onInit();
            }
        }
        void InitGridData(bool isRefresh) override { gridRefreshes.push_back(isRefresh); }
        void InitMyData() override { ++myRebuilds; }
        void HideLoadingOverlay() override { ++loadingHidden; }
    };
    RecordingMenu menu;
};
