// The title banner's row of the home page. It stays in place while the banner collapses
// (it only scrolls up with the list), so showing and hiding it changes nothing.
#pragma once

#include "menus/CenterPageListItemModel.h"
#include "menus/CenterPageListItemViewsHolder.h"

namespace VEL::Lists {

class GameCenterTitleListItemViewsHolder : public CenterPageListItemViewsHolder {
  public:
    bool ShowsType(const std::string& type) const override { return type == CenterPageListItemModel::kTitle; }
};

} // namespace VEL::Lists
