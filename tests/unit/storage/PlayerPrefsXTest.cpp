/*
 * Pins down how typed arrays are stored as Base64 text in the preference store, and what the
 * getters do with values they cannot use. The layout tests write through the setters and look at
 * the raw text or the decoded block, so a change of format shows up even if writing and reading
 * still agree with each other. The failure tests put bad values directly under a key and expect an
 * empty array and an error line, while an absent key stays silent. The tests share one store,
 * which the fixture closes before and after each of them.
 */
#include "platform/storage/PlayerPrefsX.h"
#include "platform/storage/Base64.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {
// The arrays work on the in-memory store; each test starts from an empty one.
class PlayerPrefsXTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::Close(); }
    void TearDown() override { PlayerPrefs::Close(); }
};

// Text that is not Base64 comes back as an empty block, so a caller has to check the size before
// it indexes.
std::vector<uint8_t> StoredBlock(const std::string& key) {
    return Base64::Decode(PlayerPrefs::GetString(key)).value_or(std::vector<uint8_t>{});
}
} // namespace

// Expected texts are Base64 of blocks written out by hand, little-endian floats and ints.
TEST_F(PlayerPrefsXTest, WritesTheFixedByteLayout) {
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* expected;
    };
    const Case cases[] = {
        // 07 | 1,0,0,1 | 0,0.5,0.25,1 as floats (1.0f = 00 00 80 3F)
        {"two colours",
         [] {
             PlayerPrefsX::SetColorArray("k", {{1, 0, 0, 1}, {0, 0.5f, 0.25f, 1}});
         },
         "BwAAgD8AAAAAAAAAAAAAgD8AAAAAAAAAPwAAgD4AAIA/"},
        {"no colours", [] { PlayerPrefsX::SetColorArray("k", {}); }, "Bw=="},
        // 01 | 01 00 00 00 | FE FF FF FF
        {"two ints",
         [] {
             PlayerPrefsX::SetIntArray("k", {1, -2});
         },
         "AQEAAAD+////"},
        {"no ints", [] { PlayerPrefsX::SetIntArray("k", {}); }, "AQ=="},
        // 02 | 09 00 00 00 | 85 (flags 0, 2, 7) | 01 (flag 8)
        {"nine flags",
         [] {
             PlayerPrefsX::SetBoolArray("k", {1, 0, 1, 0, 0, 0, 0, 1, 1});
         },
         "AgkAAACFAQ=="},
        {"no flags", [] { PlayerPrefsX::SetBoolArray("k", {}); }, "AgAAAAA="},
    };
    // Nothing is cleared between cases: each write has to replace the text of the case before. An
    // empty array still stores its kind byte, and for flags a zero count too, which keeps it apart
    // from an absent key.
    for (const auto& c : cases) {
        c.write();
        EXPECT_EQ(PlayerPrefs::GetString("k"), c.expected) << c.what;
    }
}

TEST_F(PlayerPrefsXTest, NineFlagsTakeSevenBytesWithFlagEightInByteSix) {
    std::vector<bool> flags(9, false);
    flags[8] = true;
    PlayerPrefsX::SetBoolArray("L_WithBlingArr", flags);
    std::vector<uint8_t> block = StoredBlock("L_WithBlingArr");
    // Flag i sits in byte 5 + i / 8 at bit i % 8, after the kind byte and a four-byte count. Flag
    // 8 is therefore bit 0 of byte 6, and byte 5 stays zero.
    ASSERT_EQ(block.size(), 7u);
    EXPECT_EQ(block[5], 0x00);
    EXPECT_EQ(block[6], 0x01);
    EXPECT_EQ(PlayerPrefsX::GetBoolArray("L_WithBlingArr"), flags);
}

TEST_F(PlayerPrefsXTest, ArraysReadBackAsWritten) {
    std::vector<Color> colors = {
        {0.1f, 0.2f, 0.3f, 0.4f}, Color::white(), Color::clear(), {-1.5f, 1e-7f, 3e8f, 0.5f}};
    PlayerPrefsX::SetColorArray("L_ColorArr", colors);
    EXPECT_EQ(PlayerPrefsX::GetColorArray("L_ColorArr"), colors);

    std::vector<int32_t> ints = {0, 1, -1, INT32_MAX, INT32_MIN, 123456789};
    PlayerPrefsX::SetIntArray("PicBoard_rose", ints);
    EXPECT_EQ(PlayerPrefsX::GetIntArray("PicBoard_rose"), ints);

    // Lengths on both sides of byte boundaries; every flag set exercises the last byte's bits.
    for (size_t n : {1u, 7u, 8u, 9u, 16u, 17u}) {
        std::vector<bool> flags(n);
        for (size_t i = 0; i < n; ++i) {
            // As 7 leaves 1 modulo 3, flag i is set when i + n divides by 3: for n = 8 these are
            // flags 1, 4 and 7.
            flags[i] = (i * 7 + n) % 3 == 0;
        }
        PlayerPrefsX::SetBoolArray("flags", flags);
        EXPECT_EQ(PlayerPrefsX::GetBoolArray("flags"), flags) << n;
        PlayerPrefsX::SetBoolArray("flags", std::vector<bool>(n, true));
        std::vector<uint8_t> block = StoredBlock("flags");
        ASSERT_EQ(block.size(), 5 + (n + 7) / 8) << n;
        // The last byte holds the left-over flags in its low bits: n = 9 shifts by 7 and gives
        // 0x01, n = 7 shifts by 1 and gives 0x7F. The outer % 8 turns the shift of 8 for a full
        // byte into 0, so n = 8 gives 0xFF and not 0x00.
        EXPECT_EQ(block.back(), static_cast<uint8_t>(0xFF >> ((8 - n % 8) % 8))) << n;
        EXPECT_EQ(PlayerPrefsX::GetBoolArray("flags"), std::vector<bool>(n, true)) << n;
    }
}

TEST_F(PlayerPrefsXTest, AbsentKeyGivesEmptyArrayWithoutLog) {
    ScopedLogCapture log;
    EXPECT_TRUE(PlayerPrefsX::GetColorArray("none").empty());
    EXPECT_TRUE(PlayerPrefsX::GetBoolArray("none").empty());
    EXPECT_TRUE(PlayerPrefsX::GetIntArray("none").empty());
    EXPECT_TRUE(log.sink().lines().empty());
}

namespace {
enum class Reader { Color, Int, Bool };

struct BadValue {
    const char* what;
    Reader reader;
    const char* stored;
    const char* line;
};

size_t ReadLength(Reader reader, const std::string& key) {
    switch (reader) {
    case Reader::Color:
        return PlayerPrefsX::GetColorArray(key).size();
    case Reader::Int:
        return PlayerPrefsX::GetIntArray(key).size();
    default:
        return PlayerPrefsX::GetBoolArray(key).size();
    }
}
} // namespace

TEST_F(PlayerPrefsXTest, BadValuesLogOneLineAndGiveEmptyArrays) {
    // For colours and ints the bytes after the kind byte must divide by the element size, 16 or 4.
    // A 17-byte block of another kind thus gets as far as the kind check, while 18 bytes fail
    // earlier. Flags need a five-byte header and a count that is not negative and fits the bytes
    // that follow: nine flags need two.
    const BadValue cases[] = {
        {"not Base64", Reader::Color, "not base64!", "Corrupt preference file for k"},
        {"empty text", Reader::Color, "", "Corrupt preference file for k"},
        {"bad padding", Reader::Color, "Bw=", "Corrupt preference file for k"},
        {"colour block of 18 bytes", Reader::Color, "BwAAAAAAAAAAAAAAAAAAAAAA",
         "Corrupt preference file for k"},
        // Length is checked before the kind: a short bool block is corrupt, not a wrong kind.
        {"bool header read as colours", Reader::Color, "AgAAAAA=", "Corrupt preference file for k"},
        {"int block read as colours", Reader::Color, "AQAAAAAAAAAAAAAAAAAAAAA=", "k is not a Color array"},
        {"bool block read as colours", Reader::Color, "AgAAAAAAAAAAAAAAAAAAAAA=", "k is not a Color array"},
        {"int block of 6 bytes", Reader::Int, "AQAAAAAA", "Corrupt preference file for k"},
        {"colour kind read as ints", Reader::Int, "BwAAAAA=", "k is not a Int32 array"},
        {"colour array read as ints", Reader::Int, "BwAAgD8AAAAAAAAAAAAAgD8=", "k is not a Int32 array"},
        {"bool block of 4 bytes", Reader::Bool, "AgEAAA==", "Corrupt preference file for k"},
        {"bool text not Base64", Reader::Bool, "AgkAAACFAQ", "Corrupt preference file for k"},
        {"colour kind read as bools", Reader::Bool, "BwAAAAA=", "k is not a boolean array"},
        {"nine flags in one byte", Reader::Bool, "AgkAAAD/", "Corrupt preference file for k"},
        {"negative flag count", Reader::Bool, "Av////8A", "Corrupt preference file for k"},
    };
    for (const auto& c : cases) {
        // Written before the capture starts, so the single line counted below comes from the read.
        PlayerPrefs::SetString("k", c.stored);
        ScopedLogCapture log;
        EXPECT_EQ(ReadLength(c.reader, "k"), 0u) << c.what;
        ASSERT_EQ(log.sink().lines().size(), 1u) << c.what;
        EXPECT_EQ(log.sink().lines()[0].type, LogType::Error) << c.what;
        EXPECT_EQ(log.sink().lines()[0].text, c.line) << c.what;
    }
}

TEST_F(PlayerPrefsXTest, IntValueUnderAnArrayKeyIsCorrupt) {
    // The key exists but holds an int, so it counts as a corrupt value and not as an absent key.
    PlayerPrefs::SetInt("L_ColorArr", 3);
    ScopedLogCapture log;
    EXPECT_TRUE(PlayerPrefsX::GetColorArray("L_ColorArr").empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "Corrupt preference file for L_ColorArr"));
}
