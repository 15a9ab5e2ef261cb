/*
 * Fixes the byte layout of the project file header: the project record, then 100 directory entries
 * of 8 bytes starting at byte 64. Entries and whole headers are converted to bytes and back, and
 * the search for an entry by kind is checked, including its failure.
 */
#include "platform/Errors.h"
#include "project/FileHeader.h"

#include <gtest/gtest.h>

namespace {

struct EntryCase {
    const char* Name;
    TDirEntry Entry;
    TDirEntry::Bytes Bytes;
};

class DirEntryBytes : public testing::TestWithParam<EntryCase> {};

TEST_P(DirEntryBytes, LittleEndianBothWays)
{
    const EntryCase& c = GetParam();
    EXPECT_EQ(c.Entry.toBytes(), c.Bytes);
    const TDirEntry back = TDirEntry::fromBytes(c.Bytes.data());
    EXPECT_EQ(back.BlockKind, c.Entry.BlockKind);
    EXPECT_EQ(back.RecordCount, c.Entry.RecordCount);
    EXPECT_EQ(back.BlockOffset, c.Entry.BlockOffset);
}

// Multi-byte fields are stored low byte first: 1048 is 0x418 and becomes 18 04 00 00. The byte
// after the kind is 0, and -2 is stored in two's complement.
INSTANTIATE_TEST_SUITE_P(
    Layout, DirEntryBytes,
    testing::Values(EntryCase{"WallAfterTwoDoors", {1, 1, 1048}, {1, 0, 1, 0, 0x18, 0x04, 0, 0}},
                    EntryCase{"Largest", {8, 65535, 0x7FFFFFFF}, {8, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
                    EntryCase{"NegativeOffset", {2, 0x1234, -2}, {2, 0, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FileHeader, ProjectRecordThenDirectoryOfHundredEntries)
{
    TProjectInfo info;
    InitProject(info);
    TFileHeader h = TFileHeader::ForProject(info);
    h.Directory[0] = {4, 0, 864};
    h.Directory[99] = {7, 3, 2000};
    const TFileHeader::Bytes b = h.toBytes();

    const TProjectInfo::Bytes record = info.toBytes();
    EXPECT_TRUE(std::equal(record.begin(), record.end(), b.begin()));
    EXPECT_EQ(b[62], 0);
    EXPECT_EQ(b[63], 0);
    EXPECT_EQ(b[64], 4);
    EXPECT_EQ(b[64 + 4], 0x60); // 864 = 0x360
    // Entry 0 starts at 64 and its offset field 4 bytes further on. The last entry starts at 64 +
    // 99 * 8 = 856.
    EXPECT_EQ(b[856], 7);
    EXPECT_EQ(b[858], 3);
    EXPECT_EQ(b[860] | (b[861] << 8), 2000);
    // Bytes 72 to 855 are the 98 entries between the two that were set; they must stay zero, since
    // kind 0 marks a free entry.
    for (std::size_t i = 72; i < 856; ++i)
        ASSERT_EQ(b[i], 0) << "byte " << i;

    const TFileHeader back = TFileHeader::fromBytes(b.data());
    EXPECT_EQ(back.toBytes(), b);
    EXPECT_EQ(back.project().Name, info.Name);
}

TEST(FileHeader, FindEntryTakesTheFirstMatchAndFailsPastTheLast)
{
    TFileHeader h;
    h.Directory[0] = {3, 0, 864};
    h.Directory[5] = {2, 1, 900};
    h.Directory[7] = {2, 2, 1000};
    // The result is an index from 0. Asking for kind 0 finds the first free entry, here 1 because
    // entry 0 is taken.
    EXPECT_EQ(h.findEntry(2), 5u);
    EXPECT_EQ(h.findEntry(0), 1u);
    EXPECT_THROW(h.findEntry(6), rt::RangeError);
    // With every entry in use the search for a free one fails in the same way as for an absent
    // kind.
    for (TDirEntry& e : h.Directory)
        e.BlockKind = 1;
    EXPECT_THROW(h.findEntry(0), rt::RangeError);
}

} // namespace
