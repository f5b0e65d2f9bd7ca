#include "platform/storage/Base64.h"

#include <array>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;
constexpr int8_t kPadding = -2;
constexpr int8_t kSpace = -3;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kInvalid);
    for (int i = 0; i < 64; ++i) {
        table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    }
    table['='] = kPadding;
    for (char c : {' ', '\t', '\r', '\n'}) {
        table[static_cast<uint8_t>(c)] = kSpace;
    }
    return table;
}

constexpr std::array<int8_t, 256> kDecodeTable = MakeDecodeTable();
} // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* next = out.data();
    auto put = [&next](uint32_t triple, int sextets) {
        for (int k = 0; k < sextets; ++k) {
            *next++ = kAlphabet[(triple >> (18 - 6 * k)) & 63];
        }
    };
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        put((uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2], 4);
    }
    // The last one or two bytes give two or three characters; "=" fills the group.
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        put(uint32_t{bytes[i]} << 16, 2);
    } else if (rest == 2) {
        put((uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8), 3);
    }
    return out;
}

namespace {
// Decodes the leading groups of four alphabet characters (the bulk of any value) into out
// and returns how much of text they took; the rest goes through the careful loop.
size_t DecodePlainGroups(std::string_view text, std::vector<uint8_t>& out) {
    size_t start = out.size();
    out.resize(start + text.size() / 4 * 3);
    uint8_t* next = out.data() + start;
    size_t i = 0;
    for (; i + 4 <= text.size(); i += 4) {
        int8_t a = kDecodeTable[static_cast<uint8_t>(text[i])];
        int8_t b = kDecodeTable[static_cast<uint8_t>(text[i + 1])];
        int8_t c = kDecodeTable[static_cast<uint8_t>(text[i + 2])];
        int8_t d = kDecodeTable[static_cast<uint8_t>(text[i + 3])];
        if ((a | b | c | d) < 0) {
            break;
        }
        uint32_t quad = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
        *next++ = static_cast<uint8_t>(quad >> 16);
        *next++ = static_cast<uint8_t>(quad >> 8);
        *next++ = static_cast<uint8_t>(quad);
    }
    out.resize(static_cast<size_t>(next - out.data()));
    return i;
}
} // namespace

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t quad = 0;
    int filled = 0;     // sextets in the current group of four
    int padding = 0;    // "=" seen in the current group; only more "=" may follow
    bool ended = false; // a padded group was read: nothing but white space may follow
    for (char c : text.substr(DecodePlainGroups(text, out))) {
        int8_t value = kDecodeTable[static_cast<uint8_t>(c)];
        if (value == kSpace) {
            continue;
        }
        if (value == kInvalid) {
            return std::nullopt;
        }
        if (value == kPadding) {
            // "=" may only stand in the last one or two places of the final group.
            if (filled < 2 || ended) {
                return std::nullopt;
            }
            ++padding;
            ++filled;
        } else {
            if (padding > 0 || ended) {
                return std::nullopt;
            }
            quad = (quad << 6) | static_cast<uint32_t>(value);
            ++filled;
        }
        if (filled == 4) {
            quad <<= 6 * padding;
            out.push_back(static_cast<uint8_t>(quad >> 16));
            if (padding < 2) {
                out.push_back(static_cast<uint8_t>(quad >> 8));
            }
            if (padding < 1) {
                out.push_back(static_cast<uint8_t>(quad));
            }
            ended = padding > 0;
            quad = 0;
            filled = 0;
            padding = 0;
        }
    }
    if (filled != 0) {
        return std::nullopt;
    }
    return out;
}
