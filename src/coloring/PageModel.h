// The data of one palette page: its tag (a tag's colours run over as many pages as they
// need), the colours of its buttons, where they start among the tag's colours, and the
// slot to show selected.
#pragma once

#include "platform/core/Color.h"

#include <string>
#include <vector>

namespace VEL::Lists {

struct PageModel {
    // The tag index: the page's lock and its stored unlock follow the tag.
    int pageIndex = 0;
    // Not shown; kept as the list's models have always carried it.
    std::string title = "Random item ";
    // The colours of this page's buttons: the tag's colours from firstSlot on.
    std::vector<Color> selectPageColors;
    int firstSlot = 0;
    // Among the tag's colours, the one to show selected; -1 for none.
    int toggleOnIndex = -1;
};

} // namespace VEL::Lists
