/*
 * Names a value's type by index, following the order of PrefValue's alternatives.
 */
#include "platform/storage/PrefValue.h"

const char* PrefTypeName(const PrefValue& value) {
    switch (value.index()) {
    case 0:
        return "string";
    case 1:
        return "int";
    default:
        return "float";
    }
}
