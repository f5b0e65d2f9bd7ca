// The catalogue loader: when the main scene starts it reads the catalogue document (the
// cached copy of the remote one, else the remote one fetched once, else the copy built into
// StreamingAssets), draws the player's group, releases the update list day by day, and
// builds `levelXMLDict`, the ordered entries the menu, My works, the completion screen and
// the tutorial read. It then hands over to GameRoot.xmlFinfish.
//
// Remote source states, kept across launches: never tried; cached (the cache file exists,
// used for good, never fetched again); failed ("RequestNetState" = "failed", the built-in
// copy is used for good).
#pragma once

#include "data/Datas.h"
#include "data/VelSingleMono.h"
#include "platform/core/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

class levelXML;

class XMLRoot : public VelSingleMono<XMLRoot> {
  public:
    using EntryDict = std::map<int, std::shared_ptr<levelXML>>;

    static constexpr const char* kRemotePath =
        "/resource/file/fennick-coloring/fennick-template-android-cn-v2.json";
    static constexpr const char* kCacheFileName = "svgConfig_net_v2.txt";
    static constexpr const char* kBuiltInFileName = "svgConfig.txt";

    // The resource server's base address ("https://host[:port]"), a build setting the
    // program passes on (--server). Empty (the default): no remote catalogue.
    static void SetServerHost(const std::string& host);
    static const std::string& serverHost();

    static XMLRoot* inst() { return Instance(); }

    // The catalogue: keys 0, 1, 2, ... without gaps, each equal to its entry's id. Entries
    // are shared with waitUpdateDict, so a released update's new id shows in both.
    EntryDict levelXMLDict;
    // The whole update list, keys 0, 1, ... in document order (oldest release first).
    EntryDict waitUpdateDict;
    std::string net_url;

    // Registers and starts loading; GameRoot calls it once when its scene starts.
    void InitXml();
    void LoadBaseConfig();
    // The remote catalogue's address for a Chinese interface with a server; else empty.
    std::string GetiOSUrlWithLanguage() const;
    Routine RequestNetConfig();
    void LoadResoureFile();
    Routine HttpOrLocalGet(std::string url);

    // Builds the catalogue from a document and hands it over. False (with an error line)
    // when no catalogue comes of it: the text is not a JSON object, or the player's group
    // list is malformed. A remote or cached document then gives way to the built-in copy.
    bool ReadGroupNetJson(const std::string& jsontxt);
    void InitUpdateList(const nlohmann::json& recommend);
    void AddUpdateItems();
    // The group of the stored draw ("RandTotal", drawn first when it reads 0 or anything
    // outside 1 to 100, which would name no group).
    std::string RandPlayerInfo();
    // Adds the entries of {"data": [...]} under the next free keys, leaving out entries the
    // player cannot be shown; nullopt (with "Config 数据错误:") for a malformed list.
    std::optional<Datas> ReadJson(const std::string& jsontxt, EntryDict& readList);

    // Where the cached remote catalogue lives: the persistent data folder.
    static std::string CachePath();
    static std::string BuiltInUrl();

  private:
    // A remote or cached text stands for the catalogue only when it holds the template
    // lists ("Test"): an error told in JSON with status 200 must not empty the menu for good.
    static bool HoldsTemplateLists(const std::string& text);
    // Builds and hands over the catalogue of a remote or cached text; why it is no catalogue
    // otherwise (nothing is handed over then). A text that yields no picture at all is no
    // catalogue: kept, it would show an empty menu at every later launch.
    std::optional<std::string> ReadAnswer(const std::string& text);
    // ReadGroupNetJson without the hand-over.
    bool BuildCatalogue(const std::string& jsontxt);
    void HandOver();
    void FallBackAfterFailedRequest(const std::string& reason);
    static void ApplyGroupPolicy(const nlohmann::json& test);
    static std::string WrapAsDatas(const nlohmann::json& list);
    static bool CanBeShown(const levelXML& entry);
    static std::string& serverHostSetting();
};
