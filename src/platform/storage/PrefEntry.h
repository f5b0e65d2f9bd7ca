// One stored setting as text, for listing the whole store (the dump-prefs script command).
// Reading and writing values goes through PlayerPrefs, not through this.
#pragma once

#include <string>

struct PrefEntry {
    std::string key;
    std::string type;  // "string", "int" or "float"
    std::string value; // the value as text: ints in decimal, floats in shortest round-trip form
};
