// One stored setting as text, for listing the store (the dump-prefs script command).
#pragma once

#include <string>

struct PrefEntry {
    std::string key;
    std::string type;  // "string", "int" or "float"
    std::string value; // the value as text: ints in decimal, floats in shortest round-trip form
};
