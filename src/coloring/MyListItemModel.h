// The data of one tag button: its tag index, the palette page it turns to, its name and
// button colour.
#pragma once

#include "platform/core/Color.h"

#include <string>

namespace VEL::Lists {

struct MyListItemModel {
    int index = 0;
    int page = 0;
    std::string title;
    Color color;
};

} // namespace VEL::Lists
