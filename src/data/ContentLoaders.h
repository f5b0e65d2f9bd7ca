// Wires the catalogue loader (XMLRoot) and the thumbnail loader root (LoadRoot) into
// GameRoot's loader hooks. The program calls
// Register() once at start, before the main scene is built.
//
// When GameRoot's scene starts: the thumbnail loader (ResLoad) is made if there is none,
// XMLRoot and LoadRoot are added to GameRoot's object, then XMLRoot.InitXml() and
// LoadRoot.InitLoadRoot() run. When the catalogue is ready (GameRoot.xmlFinfish): the
// LoadRoot becomes the instance if none is, and receives XMLRoot's entries.
#pragma once

class ContentLoaders {
  public:
    static void Register();
};
