// One row of the home page's outer list: which template it is made from ("titleObj" or
// "centerObj") and its height.
#pragma once

#include <string>

namespace VEL::Lists {

struct CenterPageListItemModel {
    static constexpr const char* kTitle = "titleObj";
    static constexpr const char* kCenter = "centerObj";

    std::string type;
    float modelHeight = 0.0f;
};

} // namespace VEL::Lists
