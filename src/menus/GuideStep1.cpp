/*
 * Binds the highlighted cell to catalogue entry 0, or only logs a warning when something it needs
 * is absent.
 */
#include "menus/GuideStep1.h"

#include "data/XMLRoot.h"
#include "data/levelXML.h"
#include "menus/SvgItem.h"
#include "platform/core/Debug.h"

void GuideStep1::InitStep1() {
    XMLRoot* catalogue = XMLRoot::inst();
    auto first = catalogue ? catalogue->levelXMLDict.find(0) : XMLRoot::EntryDict::iterator{};
    // The null check comes first, so the placeholder iterator is never compared.
    if (!catalogue || first == catalogue->levelXMLDict.end() || !svgItem) {
        Debug::LogWarning("GuideStep1: no catalogue entry 0 or no cell; the menu step shows no picture");
        return;
    }
    svgItem->InitListOne(first->second, "", true);
    svgItem->SetRawImage(first->second->name, "");
}
