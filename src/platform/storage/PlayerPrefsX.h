// Colour, bool and int arrays kept as one string setting each: Base64 of a byte block
// whose first byte names the kind of array. The layout is fixed so stored progress stays
// readable. Other kinds of the numbering (floats, strings, vectors) are not written here.
#pragma once

#include "platform/core/Color.h"

#include <cstdint>
#include <string>
#include <vector>

class PlayerPrefsX {
  public:
    // Kind byte of each array block.
    enum class ArrayType : uint8_t {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7,
    };

    // Writing replaces any earlier value of the key.
    static void SetColorArray(const std::string& key, const std::vector<Color>& values);
    static void SetBoolArray(const std::string& key, const std::vector<bool>& values);
    static void SetIntArray(const std::string& key, const std::vector<int32_t>& values);

    // An absent key gives an empty array. A value that is not a block of the expected
    // kind gives an empty array and an error line naming the key.
    static std::vector<Color> GetColorArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<int32_t> GetIntArray(const std::string& key);
};
