// The views holder of a row of the home page's outer list. A row sizes itself to its
// model's height and can be shown or hidden when the title banner collapses; this base
// row does neither of the last two.
#pragma once

#include "platform/ui/lists/ItemViewsHolder.h"

#include <string>

namespace VEL::Lists {

class CenterPageListItemViewsHolder : public ItemViewsHolder {
  public:
    // The row's vertical size becomes the height; the anchors stay.
    virtual void UpdateSize(float _modelHeight);
    virtual void Show() {}
    virtual void Hide() {}
    // Whether this holder can show a row of that type.
    virtual bool ShowsType(const std::string& type) const = 0;
};

} // namespace VEL::Lists
