// The My works panel: lets the grid's viewport reach the top of the panel, then loads the
// grid.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

class MyPanelUI : public VelSingleMono<MyPanelUI> {
  public:
    Ref<GameObject> viewport_go;

    void RefreshMyUI();
};
