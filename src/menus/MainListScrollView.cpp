/*
 * Turns the catalogue into grid cells, initialising the grid before its first data.
 */
#include "menus/MainListScrollView.h"

#include "data/levelXML.h"
#include "menus/MainGridAdapter.h"
#include "menus/MenuCatalogue.h"
#include "platform/core/Debug.h"

void MainListScrollView::InitScrollMain() {
    LoadMainScrollData();
}

void MainListScrollView::LoadMainScrollData() {
    if (!mainAdapter) {
        Debug::LogError("MainListScrollView: the grid row has no grid");
        return;
    }
    mainAdapter->InitGridAdpter();
    InitGridData(false);
}

void MainListScrollView::InitGridData(bool isRefresh) {
    itemModels.clear();
    for (int key = 0; key < MenuCatalogue::Count(); ++key) {
        if (std::shared_ptr<levelXML> entry = MenuCatalogue::EntryAt(key)) {
            entry->ResSelf();
            // The id becomes the key that the grid's cells look up through EntryAt, so an entry's
            // id must equal its key; a key without an entry gives no cell.
            itemModels.push_back({entry->id, entry->id});
        }
    }
    if (mainAdapter) {
        mainAdapter->OnDataRetrieved(itemModels, isRefresh);
    }
}
