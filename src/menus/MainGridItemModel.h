// One cell of the catalogue grid: the catalogue id of its entry (both fields).
#pragma once

namespace VEL::Grids {

struct MainGridItemModel {
    int idx = 0;
    int listid = 0;
};

} // namespace VEL::Grids
