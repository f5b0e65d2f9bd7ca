// The menu's read access to the loaded catalogue (XMLRoot.levelXMLDict): entries by key
// 0 .. Count() - 1, in key order. Without a catalogue there are no entries.
#pragma once

#include <memory>

class levelXML;

class MenuCatalogue {
  public:
    static int Count();
    // Null for a key that is not in the catalogue.
    static std::shared_ptr<levelXML> EntryAt(int key);
};
