// The menu's state as JSON, for the program's "dump-state" script command and for tests:
// which screen and page are shown and which panels are open, every catalogue entry (its
// id, current name, template, lock type and the badges its cell shows) and the My works
// records, newest first.
#pragma once

#include <nlohmann/json.hpp>

class MenuStateDump {
  public:
    // {"screen": "menu" | "coloring" | "none", "page": "home" | "myworks" | "none",
    //  "open": ["loading", "settings", ...],
    //  "catalogue": [{"id", "name", "template", "lockType", "badges": {"new", "reward"}}],
    //  "myWorks": ["<record>", ...], "emptyGallery"}
    // Without a menu: an empty object.
    static nlohmann::ordered_json Dump();
};
