// The colouring screen's state as JSON, for the program's "dump-state" script command and
// for tests: the open record, whether a picture is open, every piece in import order (its
// target and current colour, bling flag, material and where its centre is on the screen),
// the palette page by page as the player can reach it, the selected colour button and the
// picture camera.
#pragma once

#include <nlohmann/json.hpp>

class ColoringStateDump {
  public:
    // {"levelName", "playing",
    //  "pieces": [{"index", "defaultColor": [r, g, b, a], "color": [r, g, b, a], "bling",
    //              "material", "screen": [x, y]}],
    //  "palette": [[[r, g, b, a], ...], ...] (the button colours of each page),
    //  "paletteTags": [tag of each page], "selected": [page, button] ([-1, -1]: none),
    //  "camera": {"target": [x, y, z], "rootScale"}}
    // Screen points are pixels from the top-left corner, as script taps take them. Without
    // a colouring screen: an empty object.
    static nlohmann::ordered_json Dump();
};
