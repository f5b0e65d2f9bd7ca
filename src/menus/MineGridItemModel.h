// One cell of the My works grid: a saved record and the catalogue key of its template
// (-1 when the template is no longer in the catalogue).
#pragma once

#include <string>

namespace VEL::Grids {

struct MineGridItemModel {
    int idx = -1;
    std::string localname;
};

} // namespace VEL::Grids
