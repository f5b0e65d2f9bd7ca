// Between the catalogue and the menu: receives the finished catalogue and has the menu
// built (UIMain.Init), routes the grids' cell thumbnail requests to the cells, notes when
// the first catalogue cell has asked for its thumbnail (the start-up loading screen waits
// for that), and refreshes both grids when the player comes back to the menu.
//
// The menu's parts are reached by name through MethodRegistry, so this works before and
// without them (each missing one is logged):
//   "UIMain".Init                    void()
//   "MainListScrollView".InitGridData void(bool isRefresh)
//   "MyListScrollView".InitMyData    void()
//   "SvgItem".SetRawImage            void(Component& item, const std::string& fileName,
//                                          const std::string& localName)
// The grids pass their cells (SvgItem, a SvgOneBase) as the Component they are; the menu's
// SetRawImage casts back.
// LoadRoot registers its own RefreshScollList as "LoadRoot".RefreshScollList
// (void(const std::string&)), which UIMain.EnterMenu calls.
#pragma once

#include "data/XMLRoot.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

class levelXML;

class LoadRoot : public Component {
  public:
    static constexpr const char* kClassName = "LoadRoot";
    static constexpr const char* kRefreshScollList = "RefreshScollList";
    using RefreshScollListFn = void(const std::string& levelName);
    using InitFn = void();
    using InitGridDataFn = void(bool isRefresh);
    using InitMyDataFn = void();
    using SetRawImageFn = void(Component& item, const std::string& fileName, const std::string& localName);

    static LoadRoot* inst() { return instance_.get(); }

    // False until the first catalogue cell has requested its thumbnail; never turns back.
    bool isLoadEnd = false;

    // Becomes the instance unless a live one is registered already.
    void InitLoadRoot();
    void svgfilesLoad(const XMLRoot::EntryDict& _XMLDict);
    void ItemOneLoad(const levelXML& xml, Component& target);
    void MyItemOneLoad(const std::string& localName, Component& target);
    void SetTarget(const std::string& fileName, Component& target);
    void RefreshScollList(const std::string& _levelname);

    // Registers "LoadRoot".RefreshScollList, which goes to the current instance.
    static void RegisterMethods();

  private:
    static inline Ref<LoadRoot> instance_;
};
