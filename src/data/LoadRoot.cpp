#include "data/LoadRoot.h"

#include "data/GameRoot.h"
#include "data/levelXML.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodRegistry.h"

namespace {

template <class Sig>
std::function<Sig> FindMenuMethod(const std::string& className, const std::string& method) {
    std::function<Sig> fn = MethodRegistry::Find<Sig>(className, method);
    if (!fn) {
        Debug::LogWarning("LoadRoot: the menu has no " + className + "." + method + " yet; skipped");
    }
    return fn;
}

} // namespace

void LoadRoot::InitLoadRoot() {
    if (!instance_) {
        instance_ = this;
    }
}

void LoadRoot::RegisterMethods() {
    MethodRegistry::Register<RefreshScollListFn>(kClassName, kRefreshScollList,
                                                 [](const std::string& levelName) {
                                                     if (LoadRoot* root = inst()) {
                                                         root->RefreshScollList(levelName);
                                                     }
                                                 });
}

void LoadRoot::svgfilesLoad(const XMLRoot::EntryDict& /*_XMLDict*/) {
    // The menu reads the catalogue through XMLRoot.inst; the dictionary is the same one.
    if (GameRoot* root = GameRoot::inst()) {
        root->RefreshPlayerData();
    }
    if (auto init = FindMenuMethod<InitFn>("UIMain", "Init")) {
        init();
    }
}

void LoadRoot::ItemOneLoad(const levelXML& xml, Component& target) {
    SetTarget(xml.name, target);
    isLoadEnd = true;
}

void LoadRoot::MyItemOneLoad(const std::string& localName, Component& target) {
    SetTarget(localName, target);
}

void LoadRoot::SetTarget(const std::string& fileName, Component& target) {
    if (auto setRawImage = FindMenuMethod<SetRawImageFn>("SvgItem", "SetRawImage")) {
        setRawImage(target, fileName, "");
    }
}

void LoadRoot::RefreshScollList(const std::string& _levelname) {
    Debug::Log("Refresh item:  " + _levelname);
    if (auto initGridData = FindMenuMethod<InitGridDataFn>("MainListScrollView", "InitGridData")) {
        initGridData(true);
    }
    if (auto initMyData = FindMenuMethod<InitMyDataFn>("MyListScrollView", "InitMyData")) {
        initMyData();
    }
    UIMain* menu = UIMain::Instance();
    if (menu && menu->loading_go) {
        menu->loading_go->SetActive(false);
    }
}
