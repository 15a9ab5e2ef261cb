/*
 * Checks the project record's defaults at their byte offsets, then what toBytes and fromBytes do
 * with names that are too long or cannot be encoded.
 */
#include "platform/Errors.h"
#include "document/ProjectInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectInfo, DefaultsAndLayout)
{
    TProjectInfo info;
    InitProject(info);
    const auto b = info.toBytes();
    EXPECT_EQ(b[0], 9); // "Без имени" is nine characters, one byte each in Windows-1251
    EXPECT_EQ(b[1], 0xC1);
    EXPECT_EQ(b[45], 90);
    EXPECT_EQ(b[46], 90);
    // The cast brings the sign back: -20 is stored as EC FF, which reads as 65516 without it.
    EXPECT_EQ(static_cast<int16_t>(b[48] | (b[49] << 8)), -20);
    EXPECT_EQ(b[50], 40);
    EXPECT_EQ(b[52], 8);
    EXPECT_EQ(b[56], 25);
    EXPECT_EQ(b[58], 90);
    EXPECT_EQ(b[60], 0);
    EXPECT_EQ(b[61], 0);
}

TEST(ProjectInfo, RoundTripsAndCutsTheNameTo44Characters)
{
    TProjectInfo info;
    InitProject(info);
    // The field itself takes all 50 characters; the cut to 44 happens on the way through the
    // bytes.
    info.Name = std::string(50, 'x');
    info.Fog = true;
    info.HidMin = -300;
    const auto b = info.toBytes();
    const TProjectInfo back = TProjectInfo::fromBytes(b.data());
    EXPECT_EQ(back.Name, std::string(44, 'x'));
    EXPECT_TRUE(back.Fog);
    EXPECT_EQ(back.HidMin, -300);
}

TEST(ProjectInfo, BadNameIsRefused)
{
    TProjectInfo::Bytes b{};
    // A length byte of 45 is one above the limit: reading refuses it, while writing shortens a
    // long name.
    b[0] = 45;
    EXPECT_THROW(TProjectInfo::fromBytes(b.data()), rt::RangeError);
    TProjectInfo info;
    info.Name = "漢字";
    EXPECT_THROW(info.toBytes(), rt::EncodingError);
}

} // namespace
