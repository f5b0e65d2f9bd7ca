// The parameters of a list whose items all come from one template (the palette's pages
// and tags). Lists with several kinds of item derive their own from BaseParams.
#pragma once

#include "platform/ui/lists/BaseParams.h"
#include "platform/ui/lists/ItemTemplate.h"

struct ListParams : BaseParams {
    ItemTemplate itemTemplate;
};
