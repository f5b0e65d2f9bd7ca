/*
 * Checks Base64 in both directions against known pairs, then checks that decoding skips white
 * space and returns no value for malformed padding or foreign characters.
 */
#include "platform/storage/Base64.h"

#include <gtest/gtest.h>

namespace {
std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}
} // namespace

using namespace std::literals;

TEST(Base64, MatchesTheStandardVectors) {
    // The sv literals carry their length, so the zero byte in the last input counts: FF FE 00
    // becomes "//4A".
    const std::pair<std::string_view, const char*> vectors[] = {
        {""sv, ""},
        {"f"sv, "Zg=="},
        {"fo"sv, "Zm8="},
        {"foo"sv, "Zm9v"},
        {"foob"sv, "Zm9vYg=="},
        {"fooba"sv, "Zm9vYmE="},
        {"foobar"sv, "Zm9vYmFy"},
        {"\xff\xfe\0"sv, "//4A"},
    };
    for (const auto& [plain, encoded] : vectors) {
        std::vector<uint8_t> bytes = Bytes(plain);
        EXPECT_EQ(Base64::Encode(bytes), encoded);
        EXPECT_EQ(Base64::Decode(encoded), bytes) << encoded;
    }
}

TEST(Base64, SkipsWhiteSpaceAndRejectsMalformedText) {
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy "), Bytes("foobar"));
    for (const char* bad : {"Zg=", "Zg", "Z===", "=Zg=", "Zg=a", "Zg==Zg==", "Zm9v!", "Zm9v-_", "Zm9vY"}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}
