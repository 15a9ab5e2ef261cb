/*
 * Writes small project files byte by byte and runs the block loader and saver on them. A file is
 * an 864-byte header with a directory, followed by blocks of 92-byte records; loading goes from
 * the directory entry of the wanted kind to its offset and passes records on one by one. The cases
 * cover damaged directories, cut files and the limits of saving, including what a failed save
 * leaves in the file.
 */
#include "ProjectFiles.h"

#include "platform/Errors.h"
#include "project/BlockIO.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

std::vector<TElementData> Load(const std::string& path, uint8_t kind)
{
    std::vector<TElementData> got;
    LoadBlock(path, kind, [&got](const TElementData& d) { got.push_back(d); });
    return got;
}

// Whether the block was found through its own entry, wherever the entries and blocks lie.
TEST(LoadBlock, FindsEachBlockThroughItsFirstEntry)
{
    const TElementData wall = Record(1, 10), door1 = Record(2, 20), door2 = Record(2, 30);
    const TElementData shadow = Record(2, 99);
    // Entries out of kind order, a free entry between them, a gap of junk before the wall,
    // and a second door entry that must be ignored.
    FileBytes file = HeaderWith({{2, 2, 864}, {0, 0, 0}, {1, 1, 864 + 2 * 92 + 17}, {2, 1, 864 + 3 * 92 + 17}});
    // The order of these appends must match the offsets above: doors at 864 and 956, junk from
    // 1048, the wall at 1065 and the shadow door at 1157.
    Append(file, door1);
    Append(file, door2);
    file.insert(file.end(), 17, 0xEE);
    Append(file, wall);
    Append(file, shadow);
    ScratchDir dir;
    const std::string path = dir.path("mixed.skv");
    WriteAll(path, file);

    EXPECT_EQ(Load(path, 2), (std::vector<TElementData>{door1, door2}));
    EXPECT_EQ(Load(path, 1), (std::vector<TElementData>{wall}));
    EXPECT_EQ(ReadAll(path), file) << "loading must not change the file";
}

// Bytes is a function, so each file is built when its case runs. RecordsKept is how many records
// must reach the caller before the error.
struct BadFile {
    const char* Name;
    std::function<FileBytes()> Bytes;
    uint8_t Kind;
    const char* Error;
    std::size_t RecordsKept;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.Name; }

FileBytes WithRecords(FileBytes file, int n)
{
    // Numbering the records from 1 lets the test tell which ones arrived and in what order.
    for (int i = 1; i <= n; ++i)
        Append(file, Record(1, i));
    return file;
}

// A kind without an entry is a range error, an offset or count past the end is a read error, and a
// negative offset is a file error. The extreme offsets are the limits of 32 bits, where adding the
// block size, 65535 * 92, would overflow a 32-bit sum.
const BadFile BadFiles[] = {
    {"Empty", [] { return FileBytes{}; }, 1, rt::ReadBeyondEndText, 0},
    {"ShortHeader", [] { return FileBytes(863, 0); }, 1, rt::ReadBeyondEndText, 0},
    {"NoEntryOfTheKind", [] { return WithRecords(HeaderWith({{2, 1, 864}, {3, 0, 956}}), 1); }, 1,
     "Range check error", 0},
    {"EveryEntryForeign", [] { return FileBytes(864, 0xFF); }, 1, "Range check error", 0},
    {"CountPastTheEnd",
     [] {
         // The entry promises three records, but after two whole ones only 50 of the 92 bytes
         // follow, so two are delivered and the third fails.
         FileBytes f = WithRecords(HeaderWith({{1, 3, 864}}), 2);
         f.insert(f.end(), 50, 0);
         return f;
     },
     1, rt::ReadBeyondEndText, 2},
    {"OffsetPastTheEnd", [] { return WithRecords(HeaderWith({{1, 1, 100000}}), 1); }, 1, rt::ReadBeyondEndText, 0},
    {"HugeOffsetAndCount", [] { return HeaderWith({{1, 65535, std::numeric_limits<int32_t>::max()}}); }, 1,
     rt::ReadBeyondEndText, 0},
    {"NegativeOffset", [] { return WithRecords(HeaderWith({{1, 1, -92}}), 2); }, 1, rt::FileIoText, 0},
    {"MostNegativeOffset", [] { return HeaderWith({{1, 65535, std::numeric_limits<int32_t>::min()}}); }, 1,
     rt::FileIoText, 0},
};

class LoadBadFile : public testing::TestWithParam<BadFile> {};

TEST_P(LoadBadFile, EndsWithItsErrorKeepingWhatWasRead)
{
    const BadFile& c = GetParam();
    ScratchDir dir;
    const std::string path = dir.path("bad.skv");
    WriteAll(path, c.Bytes());

    std::vector<TElementData> got;
    try {
        // Records are collected through the callback because a return value would be lost with the
        // exception; those read before the error stay in got.
        LoadBlock(path, c.Kind, [&got](const TElementData& d) { got.push_back(d); });
        FAIL() << "no error";
    } catch (const rt::RunError& e) {
        EXPECT_STREQ(e.what(), c.Error);
    }
    ASSERT_EQ(got.size(), c.RecordsKept);
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], Record(1, static_cast<int32_t>(i + 1)));
}

INSTANTIATE_TEST_SUITE_P(Directory, LoadBadFile, testing::ValuesIn(BadFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LoadBlock, EmptyBlockAddsNothingWhereverItPoints)
{
    ScratchDir dir;
    const std::string path = dir.path("empty.skv");
    // Offset 5000 lies far beyond this 864-byte file, but with a count of 0 nothing is read there,
    // so it is no error.
    WriteAll(path, HeaderWith({{5, 0, 5000}}));
    EXPECT_TRUE(Load(path, 5).empty());
}

TEST(SaveBlock, FullDirectoryIsRefusedWithoutTouchingTheFile)
{
    // Every entry is taken by another kind, so no free one is left for the new block. This is
    // found before any record is written, which keeps both file and position as they were.
    std::vector<TDirEntry> all(TFileHeader::EntryCount, TDirEntry{3, 0, 864});
    const FileBytes file = HeaderWith(all);
    ScratchDir dir;
    const std::string path = dir.path("full.skv");
    WriteAll(path, file);

    int32_t position = 864;
    EXPECT_THROW(SaveBlock(path, 1, {Record(1, 1)}, position), rt::RangeError);
    EXPECT_EQ(position, 864);
    EXPECT_EQ(ReadAll(path), file);
}

TEST(SaveBlock, ShortHeaderIsReadBeyondEnd)
{
    ScratchDir dir;
    const std::string path = dir.path("short.skv");
    WriteAll(path, FileBytes(100, 0));
    int32_t position = 864;
    try {
        // Even with no records to write, the header is read first, and 100 bytes are too few for
        // it.
        SaveBlock(path, 1, {}, position);
        FAIL() << "no error";
    } catch (const rt::IoError& e) {
        EXPECT_STREQ(e.what(), rt::ReadBeyondEndText);
    }
}

// The count field holds 65535 at most: one more is written but never entered in the directory.
TEST(SaveBlock, CountBeyondSixteenBitsFailsBeforeTheHeaderIsUpdated)
{
    ScratchDir dir;
    const std::string path = dir.path("big.skv");
    const FileBytes header = HeaderWith({});
    WriteAll(path, header);

    std::vector<TElementData> records(65535, Record(1, 1));
    int32_t position = 864;
    SaveBlock(path, 1, records, position);
    // The position moves past the written block, ready for the next one to follow.
    EXPECT_EQ(position, 864 + 92 * 65535);
    EXPECT_EQ(EntryAt(ReadAll(path), 1).RecordCount, 65535);

    WriteAll(path, header);
    // With 65536 records the data reaches the file, but the count no longer fits its entry. The
    // old header stays whole, so the extra bytes belong to no block.
    records.push_back(Record(1, 2));
    position = 864;
    EXPECT_THROW(SaveBlock(path, 1, records, position), rt::RangeError);
    const FileBytes after = ReadAll(path);
    EXPECT_EQ(after.size(), 864u + 92u * 65536u);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), after.begin()));
}

} // namespace
