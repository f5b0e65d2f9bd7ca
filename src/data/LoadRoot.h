// Between the catalogue and the menu: receives the finished catalogue and has the menu
// built (CatalogueMenu::Init), routes the grids' cell thumbnail requests to the cells,
// notes when the first catalogue cell has asked for its thumbnail (the start-up loading
// screen waits for that), and refreshes both grids when the player comes back to the menu.
//
// The menu is built above this folder; the scene that builds it hands LoadRoot its side
// (SetMenu). Until then each step that needs the menu is skipped with a warning.
#pragma once

#include "data/XMLRoot.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

class CatalogueMenu;
class SvgOneBase;
class levelXML;

class LoadRoot : public Component {
  public:
    static LoadRoot* inst() { return instance_.get(); }
    // The menu every LoadRoot works for; null leaves it without one.
    static void SetMenu(CatalogueMenu* menu) { menu_ = menu; }

    // False until the first catalogue cell has requested its thumbnail; never turns back.
    bool isLoadEnd = false;

    // Becomes the instance unless a live one is registered already.
    void InitLoadRoot();
    void svgfilesLoad(const XMLRoot::EntryDict& _XMLDict);
    void ItemOneLoad(const levelXML& xml, SvgOneBase& target);
    void MyItemOneLoad(const std::string& localName, SvgOneBase& target);
    void SetTarget(const std::string& fileName, SvgOneBase& target);
    void RefreshScollList(const std::string& _levelname);

  private:
    // The menu, or null with a warning naming the skipped step.
    static CatalogueMenu* MenuFor(const std::string& step);

    static inline Ref<LoadRoot> instance_;
    static inline CatalogueMenu* menu_ = nullptr;
};
