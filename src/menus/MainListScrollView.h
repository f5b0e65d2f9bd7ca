// The catalogue grid's host on the home page's grid row: builds the grid's data from the
// catalogue, first when the row is made and again (keeping the scroll position) whenever
// the player comes back to the menu, so started pictures show their newest record.
#pragma once

#include "data/VelSingleMono.h"
#include "menus/MainGridItemModel.h"
#include "platform/core/Ref.h"

#include <vector>

class RectTransform;

namespace VEL::Grids {
class MainGridAdapter;
}

class MainListScrollView : public VelSingleMono<MainListScrollView> {
  public:
    Ref<VEL::Grids::MainGridAdapter> mainAdapter;
    Ref<RectTransform> mainViewport;
    std::vector<VEL::Grids::MainGridItemModel> itemModels;

    void InitScrollMain();
    void LoadMainScrollData();
    // Re-reads every entry's current name and shows the cells; a refresh keeps the position.
    void InitGridData(bool isRefresh);
};
