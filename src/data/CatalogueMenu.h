// What the thumbnail loader root (LoadRoot) asks of the menu, which is built above it:
// build the menu once the catalogue is in, rebuild the two grids, hide the loading
// overlay. The main scene's builder hands LoadRoot the menu's side (SceneLinks); tests
// hand it a recorder.
#pragma once

class CatalogueMenu {
  public:
    virtual ~CatalogueMenu() = default;

    virtual void Init() = 0;
    // The home grid's data again; with isRefresh it keeps its scroll position.
    virtual void InitGridData(bool isRefresh) = 0;
    virtual void InitMyData() = 0;
    virtual void HideLoadingOverlay() = 0;
};
