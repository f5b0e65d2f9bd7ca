// The owner of the player's saved-records list (stored as "playerData") and of the first
// launch time, from which the login day count follows. One per main scene; when its scene
// starts it starts the catalogue loader and the thumbnail loader root.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

class LoadRoot;

class GameRoot : public VelSingleMono<GameRoot> {
  public:
    // How GameRoot starts the content loaders without depending on them: the catalogue
    // loader (XMLRoot) and the thumbnail loader root (LoadRoot) fill these in when they are
    // wired into the game. startLoaders runs when the scene starts: it adds both components
    // to the GameRoot's object, keeps the LoadRoot, and calls XMLRoot.InitXml() and then
    // LoadRoot.InitLoadRoot(). catalogueReady is xmlFinfish: it makes sure a LoadRoot
    // instance exists and hands it XMLRoot's entries (svgfilesLoad).
    struct LoaderHooks {
        std::function<void(GameRoot&)> startLoaders;
        std::function<void(GameRoot&)> catalogueReady;
    };
    static void SetLoaderHooks(LoaderHooks hooks);

    static GameRoot* inst() { return Instance(); }

    // The saved records, oldest first. Replaced by a fresh read after every save and
    // refresh, so a copy kept elsewhere goes stale.
    std::vector<std::string> playerSaveData;
    // The thumbnail loader root added to this object when the scene starts.
    Ref<LoadRoot> loadRoot;

    // Reads "playerData". Nothing stored: an empty list, and "FirstEnterPic" = "True". A
    // value that is not a JSON array of strings gives the strings it holds (none when it
    // is no array), and is kept aside as "playerData.unreadable" with a warning.
    std::vector<std::string> initPlayerData();
    void RefreshPlayerData();
    // Adds the record unless it is there already, and stores and saves the list either way.
    void savePlayerData(const std::string& levelNameCreatTimeMake);
    // Removes the first copy of the record and stores and saves the list; an unknown record
    // is logged and changes nothing. Progress and images of the record stay.
    void RemovePlayerData(const std::string& levelNameCreatTimeMake);
    // The newest record of the template, or the template name itself.
    std::string GetPlayerData(const std::string& _fileName) const;
    // A record: whether it is in the list. A template: whether its built-in thumbnail exists.
    bool LocalCheck(const std::string& _fileName) const;
    // Whether the name is in the list exactly.
    bool CurrentPicCheck(const std::string& _fileName) const;
    // 1 on the day of the first launch (and when it is not recorded), plus one for each
    // whole day since; -1 when the clock has been set back by a day or more.
    static int LoginDays();
    // The catalogue's entries are ready: on to the thumbnail loader root.
    void xmlFinfish();

    void Awake() override;
    void Start() override;

  private:
    static LoaderHooks& loaderHooks();
    void StorePlayerData() const;
    bool Contains(const std::string& record) const;
};
