// The data of one palette page: its index (= tag index), its colours and the slot to show
// selected.
#pragma once

#include "platform/core/Color.h"

#include <string>
#include <vector>

namespace VEL::Lists {

struct PageModel {
    int pageIndex = 0;
    // Not shown; kept as the list's models have always carried it.
    std::string title = "Random item ";
    std::vector<Color> selectPageColors;
    int toggleOnIndex = -1;
};

} // namespace VEL::Lists
