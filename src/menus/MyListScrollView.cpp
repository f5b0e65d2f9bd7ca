/*
 * Turns the saved-records list into grid cells and tells the menu whether the gallery is empty.
 * LoadMainScrollData sets up the grid and then calls InitMyData, which can also be called alone to
 * rebuild the data. The models are rebuilt even when there is no grid, so their count stays
 * usable.
 */
#include "menus/MyListScrollView.h"

#include "data/GameRoot.h"
#include "data/Utils.h"
#include "data/levelXML.h"
#include "menus/MenuCatalogue.h"
#include "menus/MyGridItem.h"
#include "menus/UIMain.h"
#include "platform/core/Debug.h"
#include "platform/ui/lists/ItemTemplate.h"

void MyListScrollView::Awake() {
    if (myItem) {
        float edge = Utils::IsPad() ? kPadCellEdge : kPhoneCellEdge;
        // The cells' layout elements take the template's size when they are made.
        myItem->setSize({edge, edge});
    }
}

void MyListScrollView::InitScrollMy() {
    LoadMainScrollData();
}

void MyListScrollView::LoadMainScrollData() {
    if (!myAdapter) {
        Debug::LogError("MyListScrollView: the My works page has no grid");
        return;
    }
    if (myItem) {
        // Has to be set before InitGridAdpter, which initialises the grid with it.
        myAdapter->parameters.cellTemplate = *myItem;
    }
    myAdapter->InitGridAdpter();
    InitMyData();
}

void MyListScrollView::InitMyData() {
    MineitemModels = {};
    GameRoot* root = GameRoot::inst();
    if (root) {
        const std::vector<std::string>& records = root->playerSaveData;
        // Walks the list backwards because the newest record is at its end.
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            MineitemModels.push_back({GetLevelXMLId(*it), *it});
        }
    }
    int count = static_cast<int>(MineitemModels.size());
    if (myAdapter) {
        myAdapter->OnDataRetrieved(MineitemModels, count);
    }
    if (UIMain* menu = UIMain::Instance()) {
        if (menu->loading_go) {
            menu->loading_go->SetActive(false);
        }
        menu->MyNoneState(count <= 0);
    }
}

int MyListScrollView::GetLevelXMLId(const std::string& _fileName) const {
    std::string prefix = levelXML::TemplateNameOf(_fileName);
    for (int key = 0; key < MenuCatalogue::Count(); ++key) {
        std::shared_ptr<levelXML> entry = MenuCatalogue::EntryAt(key);
        // Matches an entry by its name or by the template name taken from it. The lowest matching
        // key wins.
        if (entry && (entry->name == prefix || levelXML::TemplateNameOf(entry->name) == prefix)) {
            return key;
        }
    }
    return -1;
}
