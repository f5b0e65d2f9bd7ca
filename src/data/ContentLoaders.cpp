/*
 * Supplies the two functions GameRoot calls to start the loaders and to pass the finished
 * catalogue on to the thumbnails.
 */
#include "data/ContentLoaders.h"

#include "data/GameRoot.h"
#include "data/LoadRoot.h"
#include "data/ResLoad.h"
#include "data/XMLRoot.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace {

void StartLoaders(GameRoot& root) {
    ResLoad::EnsureInstance();
    auto* xmlRoot = root.gameObject()->AddComponent<XMLRoot>();
    auto* loadRoot = root.gameObject()->AddComponent<LoadRoot>();
    // Stored before loading starts, so CatalogueReady can reuse this component instead of adding a
    // second.
    root.loadRoot = loadRoot;
    xmlRoot->InitXml();
    loadRoot->InitLoadRoot();
}

void CatalogueReady(GameRoot& root) {
    if (!LoadRoot::inst()) {
        if (!root.loadRoot) {
            root.loadRoot = root.gameObject()->AddComponent<LoadRoot>();
        }
        // Has to run before the last line, which uses LoadRoot::inst() without a check.
        root.loadRoot->InitLoadRoot();
    }
    XMLRoot* xmlRoot = XMLRoot::inst();
    if (!xmlRoot) {
        Debug::LogError("GameRoot: the catalogue is ready but its loader is gone");
        return;
    }
    LoadRoot::inst()->svgfilesLoad(xmlRoot->levelXMLDict);
}

} // namespace

void ContentLoaders::Register() {
    GameRoot::SetLoaderHooks({StartLoaders, CatalogueReady});
}
