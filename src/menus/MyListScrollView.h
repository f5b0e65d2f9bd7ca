// The My works page's grid host: one cell per saved record, newest first, rebuilt from the
// saved-records list at the menu's start, whenever the player comes back to the menu and
// after a record is deleted. Its model count is the number of the player's own pictures.
// When it is created it sizes its cell template for the screen (a tablet's cell edge here
// is 367.67, a phone's 600).
#pragma once

#include "data/VelSingleMono.h"
#include "menus/MineGridItemModel.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

class ItemTemplate;

namespace VEL::Grids {
class MyGridItem;
}

class MyListScrollView : public VelSingleMono<MyListScrollView> {
  public:
    static constexpr float kPhoneCellEdge = 600.0f;
    static constexpr float kPadCellEdge = 367.67f;

    std::vector<VEL::Grids::MineGridItemModel> MineitemModels;
    Ref<VEL::Grids::MyGridItem> myAdapter;
    // The grid's cell template, set before the component is created.
    std::shared_ptr<ItemTemplate> myItem;

    void Awake() override;

    void InitScrollMy();
    // Initialises the grid (with the cell template as it is now) and rebuilds the data.
    void LoadMainScrollData();
    void InitMyData();
    // The catalogue key of the record's template, or -1.
    int GetLevelXMLId(const std::string& _fileName) const;
};
