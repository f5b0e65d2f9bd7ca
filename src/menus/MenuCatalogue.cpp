/*
 * Looks the catalogue up afresh on each call, so no pointer is kept between calls and an absent
 * catalogue reads as empty.
 */
#include "menus/MenuCatalogue.h"

#include "data/XMLRoot.h"
#include "data/levelXML.h"

int MenuCatalogue::Count() {
    XMLRoot* catalogue = XMLRoot::inst();
    return catalogue ? static_cast<int>(catalogue->levelXMLDict.size()) : 0;
}

std::shared_ptr<levelXML> MenuCatalogue::EntryAt(int key) {
    XMLRoot* catalogue = XMLRoot::inst();
    if (!catalogue) {
        return nullptr;
    }
    auto it = catalogue->levelXMLDict.find(key);
    return it == catalogue->levelXMLDict.end() ? nullptr : it->second;
}
