// The row of the home page that holds the catalogue grid (MainListScrollView on its root).
// Collecting its views builds the grid; the first sizing runs the page's row-height action
// once; showing and hiding switch the row's object.
#pragma once

#include "menus/CenterPageListItemModel.h"
#include "menus/CenterPageListItemViewsHolder.h"
#include "platform/core/Ref.h"

#include <functional>

class MainListScrollView;

namespace VEL::Lists {

class GameCenterCenterListItemViewsHolder : public CenterPageListItemViewsHolder {
  public:
    std::function<void()> onRowHeightSet;
    Ref<MainListScrollView> mainView;

    void CollectViews() override;
    void UpdateSize(float _modelHeight) override;
    void Show() override;
    void Hide() override;
    bool ShowsType(const std::string& type) const override {
        return type == CenterPageListItemModel::kCenter;
    }
};

} // namespace VEL::Lists
