/*
 * Packs arrays into byte blocks and back, each block stored as Base64 text in one PlayerPrefs
 * string. Setters get a zeroed block of the final size from StartBlock, fill it from offset 1 and
 * pass it to Store. Getters decode through LoadBlock and check length and kind before touching
 * elements, because the number readers do no bounds checks of their own.
 */
#include "platform/storage/PlayerPrefsX.h"

#include "platform/core/Debug.h"
#include "platform/storage/Base64.h"
#include "platform/storage/PlayerPrefs.h"

#include <bit>
#include <optional>

namespace {
using Bytes = std::vector<uint8_t>;

// Four 4-byte floats in the order r, g, b, a.
constexpr size_t kColorSize = 16;
constexpr size_t kIntSize = 4;
constexpr size_t kBoolHeaderSize = 5; // kind byte and the 32-bit flag count

// Little-endian on every platform, whatever the machine's own byte order.
void WriteUInt32(Bytes& block, size_t offset, uint32_t value) {
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01. The caller must have sized the block
    // for offset + 4 bytes.
    for (int i = 0; i < 4; ++i) {
        block[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

uint32_t ReadUInt32(const Bytes& block, size_t offset) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // Widened before the shift: a plain byte would promote to signed int, and shifting it by
        // 24 could reach the sign bit.
        value |= uint32_t{block[offset + i]} << (8 * i);
    }
    return value;
}

// Stores the float's bit pattern, so nothing is rounded: 1.0f is 0x3F800000 and becomes 00 00 80
// 3F.
void WriteFloat(Bytes& block, size_t offset, float value) {
    WriteUInt32(block, offset, std::bit_cast<uint32_t>(value));
}

float ReadFloat(const Bytes& block, size_t offset) {
    return std::bit_cast<float>(ReadUInt32(block, offset));
}

// The kind byte, then payloadSize zero bytes to be filled in.
Bytes StartBlock(PlayerPrefsX::ArrayType type, size_t payloadSize) {
    // The zero fill matters to SetBoolArray, which only sets bits: false flags and the spare bits
    // of the last byte stay 0.
    Bytes block(1 + payloadSize, 0);
    block[0] = static_cast<uint8_t>(type);
    return block;
}

void Store(const std::string& key, const Bytes& block) {
    // Changes memory only; the file follows at the next PlayerPrefs::Save.
    PlayerPrefs::SetString(key, Base64::Encode(block));
}

void LogCorrupt(const std::string& key) {
    Debug::LogError("Corrupt preference file for " + key);
}

// The stored block; nullopt for an absent key, and (after the log line) for a value
// that is not Base64.
std::optional<Bytes> LoadBlock(const std::string& key) {
    // An absent key is a normal case and leaves without a log line.
    if (!PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    std::optional<Bytes> block = Base64::Decode(PlayerPrefs::GetString(key));
    if (!block) {
        LogCorrupt(key);
    }
    return block;
}

// The block of a colour or int array, checked as the engine's readers check it: first
// that the length fits whole elements, then the kind byte.
std::optional<Bytes> LoadElementBlock(const std::string& key, PlayerPrefsX::ArrayType type,
                                      size_t elementSize, const char* typeName) {
    std::optional<Bytes> block = LoadBlock(key);
    if (!block) {
        return std::nullopt;
    }
    // The empty test guards the subtraction, which would wrap around at size 0. For colours, 33
    // bytes hold two elements, 1 byte is a valid empty array, and 20 bytes are corrupt (19 % 16 is
    // 3).
    if (block->empty() || (block->size() - 1) % elementSize != 0) {
        LogCorrupt(key);
        return std::nullopt;
    }
    // Length alone cannot tell the kinds apart: four ints and one colour both take 17 bytes.
    if ((*block)[0] != static_cast<uint8_t>(type)) {
        Debug::LogError(key + " is not a " + typeName + " array");
        return std::nullopt;
    }
    return block;
}
} // namespace

void PlayerPrefsX::SetColorArray(const std::string& key, const std::vector<Color>& values) {
    Bytes block = StartBlock(ArrayType::Color, kColorSize * values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        // Elements start after the kind byte, so two colours sit at offsets 1 and 17.
        size_t offset = 1 + i * kColorSize;
        WriteFloat(block, offset, values[i].r);
        WriteFloat(block, offset + 4, values[i].g);
        WriteFloat(block, offset + 8, values[i].b);
        WriteFloat(block, offset + 12, values[i].a);
    }
    Store(key, block);
}

void PlayerPrefsX::SetBoolArray(const std::string& key, const std::vector<bool>& values) {
    // Rounds up to whole bytes: 10 flags take 2, making a block of 7. The exact count is stored as
    // well, since the bytes alone would only give a multiple of 8.
    size_t flagBytes = (values.size() + 7) / 8;
    Bytes block = StartBlock(ArrayType::Bool, 4 + flagBytes);
    WriteUInt32(block, 1, static_cast<uint32_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i]) {
            // Lowest bit first: flag 10 goes to block byte 6, bit 2. GetBoolArray must use the
            // same mapping.
            block[kBoolHeaderSize + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
        }
    }
    Store(key, block);
}

void PlayerPrefsX::SetIntArray(const std::string& key, const std::vector<int32_t>& values) {
    Bytes block = StartBlock(ArrayType::Int32, kIntSize * values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        // Negative values keep their two's complement bits (-1 is FF FF FF FF), and the cast in
        // GetIntArray turns them back.
        WriteUInt32(block, 1 + i * kIntSize, static_cast<uint32_t>(values[i]));
    }
    Store(key, block);
}

std::vector<Color> PlayerPrefsX::GetColorArray(const std::string& key) {
    std::optional<Bytes> block = LoadElementBlock(key, ArrayType::Color, kColorSize, "Color");
    if (!block) {
        return {};
    }
    // Divides without remainder, as LoadElementBlock has checked.
    std::vector<Color> colors((block->size() - 1) / kColorSize);
    for (size_t i = 0; i < colors.size(); ++i) {
        size_t offset = 1 + i * kColorSize;
        colors[i] = {ReadFloat(*block, offset), ReadFloat(*block, offset + 4), ReadFloat(*block, offset + 8),
                     ReadFloat(*block, offset + 12)};
    }
    return colors;
}

std::vector<int32_t> PlayerPrefsX::GetIntArray(const std::string& key) {
    std::optional<Bytes> block = LoadElementBlock(key, ArrayType::Int32, kIntSize, "Int32");
    if (!block) {
        return {};
    }
    std::vector<int32_t> values((block->size() - 1) / kIntSize);
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<int32_t>(ReadUInt32(*block, 1 + i * kIntSize));
    }
    return values;
}

std::vector<bool> PlayerPrefsX::GetBoolArray(const std::string& key) {
    std::optional<Bytes> block = LoadBlock(key);
    if (!block) {
        return {};
    }
    // Ensures the count can be read. As this precedes the kind check, an empty colour or int
    // array, 1 byte long, is logged as corrupt rather than as the wrong kind.
    if (block->size() < kBoolHeaderSize) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != static_cast<uint8_t>(ArrayType::Bool)) {
        Debug::LogError(key + " is not a boolean array");
        return {};
    }
    // Read as signed, so a top bit set shows up as negative below. A 7-byte block accepts counts
    // from 0 to 16; bits beyond the count are ignored.
    auto count = static_cast<int32_t>(ReadUInt32(*block, 1));
    // A count that is negative or larger than the flag bytes can hold would read past the end.
    if (count < 0 || static_cast<size_t>(count) > (block->size() - kBoolHeaderSize) * 8) {
        LogCorrupt(key);
        return {};
    }
    std::vector<bool> flags(static_cast<size_t>(count));
    for (size_t i = 0; i < flags.size(); ++i) {
        flags[i] = ((*block)[kBoolHeaderSize + i / 8] >> (i % 8)) & 1;
    }
    return flags;
}
