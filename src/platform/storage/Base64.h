// Standard Base64 (RFC 4648 alphabet, "=" padding) for the stored array values.
// No line breaks on output; URL-safe and unpadded variants are not supported.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
  public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // nullopt when the text is not valid Base64: a character outside the alphabet, a
    // length (white space not counted) that is not a multiple of four, or misplaced "=".
    // Spaces, tabs and line breaks are skipped, as other readers of these values do.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
