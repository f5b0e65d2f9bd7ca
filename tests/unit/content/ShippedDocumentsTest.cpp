#include "coloring/ColorTagFile.h"
#include "data/Datas.h"
#include "data/LocalizationRoot.h"
#include "platform/core/GameObject.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {
fs::path Assets() {
    return fs::path(FENNICK_SOURCE_DIR) / "assets";
}

std::string Read(const fs::path& path) {
    auto text = FileUtil::ReadAllText(path);
    EXPECT_TRUE(text) << path;
    return text.value_or("");
}

// Every object in the document that names a picture, wherever it sits.
void CollectNames(const nlohmann::json& node, std::vector<std::string>& names) {
    if (node.is_object()) {
        if (auto it = node.find("svgname"); it != node.end() && it->is_string()) {
            names.push_back(it->get<std::string>());
        }
        for (const auto& [key, value] : node.items()) {
            CollectNames(value, names);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            CollectNames(value, names);
        }
    }
}

// Every picture list of the document: the groups and the daily releases.
std::vector<nlohmann::json> PictureLists(const nlohmann::json& doc) {
    std::vector<nlohmann::json> lists;
    for (const char* group : {"GroupA", "GroupB", "GroupC", "GroupD"}) {
        lists.push_back(doc["Test"][group]);
    }
    lists.push_back(doc["Recommend"]["Item"]);
    return lists;
}
} // namespace

// The built-in catalogue reads with the game's own entry reader and offers only pictures
// that ship with the game.
TEST(ShippedDocuments, CatalogueReferencesOnlyShippedPictures) {
    auto doc = nlohmann::json::parse(Read(Assets() / "StreamingAssets/svgConfig.txt"), nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    for (const nlohmann::json& list : PictureLists(doc)) {
        ASSERT_TRUE(list.is_array());
        EXPECT_FALSE(list.empty());
        std::string error;
        // The catalogue reads each list as {"data": [...]} with its typed entry reader.
        EXPECT_TRUE(Datas::FromJsonText(nlohmann::json{{"data", list}}.dump(), error)) << error;
    }
    std::vector<std::string> names;
    CollectNames(doc, names);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::exists(Assets() / "Resources/svginfos" / (name + ".svg"))) << name;
    }
}

// The palette tag file gives at least ten fixed palettes of ten to twenty colours, each
// with both names.
TEST(ShippedDocuments, PaletteTagsParse) {
    ScopedLogCapture logs;
    auto entries = ColorTagFile::Parse(Read(Assets() / "Resources/colorTags.txt"));
    EXPECT_GE(entries.size(), 10u);
    for (const auto& e : entries) {
        EXPECT_FALSE(e.englishName.empty());
        EXPECT_FALSE(e.chineseName.empty());
        EXPECT_GE(e.pageColors.size(), 10u) << e.englishName;
        EXPECT_LE(e.pageColors.size(), 20u) << e.englishName;
    }
    EXPECT_FALSE(logs.Contains("颜色解析错误"));
}

// The remote-settings and A/B documents built into the game are JSON objects (their
// readers arrive with the remote-settings part).
TEST(ShippedDocuments, SettingsDocumentsAreJsonObjects) {
    for (const char* name : {"Android_Config_CN.txt", "Guide_ABTest.txt"}) {
        auto doc = nlohmann::json::parse(Read(Assets() / "Resources" / name), nullptr, false);
        EXPECT_TRUE(doc.is_object()) << name;
    }
}

using ShippedTexts = EngineFixture;

// Every interface text id the game's code uses is in the text table in both languages.
TEST_F(ShippedTexts, EveryTextIdHasChineseAndEnglish) {
    std::set<std::string> ids;
    std::regex id("\"(ID_[A-Za-z0-9_]+)\"");
    for (const auto& e : fs::recursive_directory_iterator(fs::path(FENNICK_SOURCE_DIR) / "src")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") {
            continue;
        }
        std::ifstream in(e.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it) {
            ids.insert((*it)[1]);
        }
    }
    Paths::SetAssetsPath(Assets().string());
    for (const char* language : {"Cn", "En"}) {
        auto* root = GameObject::Create("LocalizationRoot")->AddComponent<LocalizationRoot>();
        root->AddLcalFile(language);
        for (const std::string& key : ids) {
            EXPECT_FALSE(root->GetLocalizedValue(key).empty()) << key << " in " << language;
        }
        Object::DestroyImmediate(root->gameObject());
    }
    Paths::SetAssetsPath("");
}
