/*
 * Passes the finished catalogue on to the menu and thumbnail requests on to the cells. The
 * instance and the menu are static, so a menu set once serves whichever LoadRoot is called.
 */
#include "data/LoadRoot.h"

#include "data/CatalogueMenu.h"
#include "data/GameRoot.h"
#include "data/SvgOneBase.h"
#include "data/levelXML.h"
#include "platform/core/Debug.h"

CatalogueMenu* LoadRoot::MenuFor(const std::string& step) {
    if (!menu_) {
        Debug::LogWarning("LoadRoot: no menu yet; " + step + " skipped");
    }
    return menu_;
}

void LoadRoot::InitLoadRoot() {
    if (!instance_) {
        instance_ = this;
    }
}

void LoadRoot::svgfilesLoad(const XMLRoot::EntryDict& /*_XMLDict*/) {
    // The menu reads the catalogue through XMLRoot.inst; the dictionary is the same one.
    if (GameRoot* root = GameRoot::inst()) {
        // The saved records are read again before Init, so the menu is built from the stored list.
        root->RefreshPlayerData();
    }
    if (CatalogueMenu* menu = MenuFor("building the menu")) {
        menu->Init();
    }
}

void LoadRoot::ItemOneLoad(const levelXML& xml, SvgOneBase& target) {
    SetTarget(xml.name, target);
    // Marks that a request was made, not that its picture has arrived. MyItemOneLoad leaves the
    // flag alone, so a saved record's cell cannot set it.
    isLoadEnd = true;
}

void LoadRoot::MyItemOneLoad(const std::string& localName, SvgOneBase& target) {
    SetTarget(localName, target);
}

void LoadRoot::SetTarget(const std::string& fileName, SvgOneBase& target) {
    target.SetRawImage(fileName, "");
}

void LoadRoot::RefreshScollList(const std::string& _levelname) {
    Debug::Log("Refresh item:  " + _levelname);
    CatalogueMenu* menu = MenuFor("refreshing the grids");
    if (!menu) {
        return;
    }
    menu->InitGridData(true);
    menu->InitMyData();
    menu->HideLoadingOverlay();
}
