// The parameters of the home page's outer list: the base settings (content, viewport and
// the switch that hands drags to parent views) and the templates of its two rows, the
// title banner and the row that holds the catalogue grid.
#pragma once

#include "platform/ui/lists/BaseParams.h"
#include "platform/ui/lists/ItemTemplate.h"

namespace VEL::Lists {

struct CenterPageBaseParams : BaseParams {
    ItemTemplate titleObj;
    ItemTemplate centerObj;
};

} // namespace VEL::Lists
