/*
 * Converts text between UTF-8 and the one-byte Cyrillic code page 1251 and checks that unmappable
 * characters raise an error naming them. Lengths and cuts count characters, not bytes.
 */
#include "platform/Errors.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251, RoundTripsEveryByte)
{
    std::string all;
    // Byte 0x98 is skipped because code page 1251 assigns it no character.
    for (int b = 1; b < 256; ++b)
        if (b != 0x98)
            all += static_cast<char>(b);
    EXPECT_EQ(rt::utf8ToCp1251(rt::cp1251ToUtf8(all)), all);
}

TEST(Cp1251, CyrillicMapsToItsBytes)
{
    EXPECT_EQ(rt::utf8ToCp1251("Без имени"), "\xC1\xE5\xE7 \xE8\xEC\xE5\xED\xE8");
    EXPECT_EQ(rt::cp1251ToUtf8("\xA8\xB8\xB9"), "Ёё№");
}

TEST(Cp1251, CharacterWithoutAFormIsRefusedClearly)
{
    EXPECT_FALSE(rt::fitsCp1251("日本"));
    EXPECT_TRUE(rt::fitsCp1251("Склад №3"));
    try {
        rt::utf8ToCp1251("план 日");
        FAIL();
    } catch (const rt::EncodingError& e) {
        EXPECT_NE(std::string(e.what()).find("日"), std::string::npos);
    }
}

TEST(Utf8, LengthAndCutCountCharacters)
{
    // Each Cyrillic letter takes two bytes in UTF-8, so a byte count would give 10.
    EXPECT_EQ(rt::utf8Length("Стена"), 5u);
    EXPECT_EQ(rt::utf8Left("Стена: сталь", 5), "Стена");
    EXPECT_EQ(rt::utf8Left("ab", 10), "ab");
}

} // namespace
