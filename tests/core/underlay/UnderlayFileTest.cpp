// The underlay's block in a project file: a plan without one saves as it always did, a reader that
// knows only the element blocks finds the same plan, undo gives the bytes back, and a damaged
// block is refused whole.
#include "UnderlayFixtures.h"

#include "core/project/ProjectFiles.h"
#include "platform/Errors.h"
#include "project/BlockIO.h"
#include "project/ExamplePlans.h"
#include "project/PlanFile.h"
#include "underlay/SourceReader.h"
#include "underlay/UnderlayBlock.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <functional>

namespace {

// A BMP compresses well, so its block holds compressed bytes.
TUnderlay PictureUnderlay(const char* format = "BMP")
{
    TUnderlay u;
    // The source is shared and constant, so copies of the underlay, such as the one put in the
    // plan, point to one decoded picture.
    u.Source = std::make_shared<const TUnderlaySource>(
        DecodeUnderlaySource(Encoded(MarkedPicture(), format), TUnderlayKind::Image, "скан этажа.bmp", 0));
    // Scales, turns and shifts at once, so a lost or swapped coefficient shows after loading: (10,
    // 0) goes to (0.5 * 10 + 12, 0.1 * 10 + 34) = (17, 35).
    u.ToPlan = QTransform(0.5, 0.1, -0.1, 0.5, 12, 34);
    u.Opacity = 35;
    u.Locked = true;
    return u;
}

// The records of every list as a reader of the element blocks alone gets them.
std::vector<TElementData::Bytes> ElementRecords(const std::string& path)
{
    // The plan stays empty and only supplies the lists with their kind codes. The records come
    // straight from the file's blocks, without LoadProject.
    std::vector<TElementData::Bytes> records;
    TPlanDocument plan;
    ForEachListOrderB(plan, [&](auto& list) {
        LoadBlock(path, list.KindCode, [&](const TElementData& r) { records.push_back(r.toBytes()); });
    });
    return records;
}

class UnderlayFile : public testing::Test {
protected:
    ScratchDir Dir;
    TPlanDocument Plan;

    void SetUp() override
    {
        // The room goes in before the history starts, so undo goes back to the room and not to an
        // empty plan.
        PutPlan(Plan, RoomPlan());
        Plan.StartHistory();
    }
    // A change of the underlay as a step of the plan's history.
    bool Change(std::optional<TUnderlay> next, const char* step)
    {
        // The change is made first and recorded afterwards, as the step takes in the plan as it
        // now stands.
        Plan.Underlay = std::move(next);
        return Plan.RecordStep(step);
    }
    // Each state gets its own file name, because some tests read the earlier files again by path.
    FileBytes Saved(const char* name)
    {
        SaveProject(Plan, Dir.path(name));
        return ReadAll(Dir.path(name));
    }
};

TEST_F(UnderlayFile, SettingAndRemovingEachUndoneGivesTheBytesBack)
{
    const FileBytes without = Saved("without.skv");
    ASSERT_TRUE(Change(PictureUnderlay(), "подложка"));
    EXPECT_TRUE(Plan.IsModified());
    const FileBytes with = Saved("with.skv");
    EXPECT_NE(with, without);
    ASSERT_TRUE(Change(std::nullopt, "удаление подложки"));
    EXPECT_EQ(Saved("removed.skv"), without);
    // The first undo brings the underlay back, the second takes it away again. Comparing saved
    // bytes checks the whole state, not just that an underlay is present.
    Plan.Undo();
    EXPECT_EQ(Saved("remove-undone.skv"), with);
    Plan.Undo();
    EXPECT_EQ(Saved("set-undone.skv"), without);
    EXPECT_FALSE(Plan.IsModified());
}

TEST_F(UnderlayFile, ElementBlocksReadAsWithoutIt)
{
    const FileBytes without = Saved("without.skv");
    Plan.Underlay = PictureUnderlay();
    const FileBytes with = Saved("with.skv");
    // The block and its entry come after the elements': everything before is the same.
    const TDirEntry entry = EntryAt(with, 9);
    // Entries are counted from 1, so the underlay's is the ninth.
    EXPECT_EQ(entry.BlockKind, UnderlayBlockKind);
    // The block starts exactly where the file without it ends. The header is left out of the
    // comparison below because the new directory entry changes it.
    EXPECT_EQ(entry.BlockOffset, int32_t(without.size()));
    EXPECT_EQ(FileBytes(with.begin() + TFileHeader::Size, with.begin() + entry.BlockOffset),
              FileBytes(without.begin() + TFileHeader::Size, without.end()));
    EXPECT_EQ(ElementRecords(Dir.path("with.skv")), ElementRecords(Dir.path("without.skv")));

    TPlanDocument back;
    LoadProject(back, Dir.path("with.skv"));
    ASSERT_TRUE(back.Underlay.has_value());
    EXPECT_EQ(back.Underlay->ToPlan, Plan.Underlay->ToPlan);
    EXPECT_EQ(back.Underlay->Opacity, 35);
    EXPECT_TRUE(back.Underlay->Shown);
    EXPECT_TRUE(back.Underlay->Locked);
    EXPECT_EQ(back.Underlay->Source->FileName, "скан этажа.bmp");
    EXPECT_EQ(back.Underlay->Source->Picture, Plan.Underlay->Source->Picture);
}

// Where the parts of the block lie in a saved file.
struct BlockLayout {
    // Offsets from the start of the file, in the order the parts are stored. Method takes one
    // byte, the two lengths four each.
    std::size_t Start, Method, Length, StoredLength, Stored;
};

BlockLayout LayoutOf(const FileBytes& file)
{
    const std::size_t start = std::size_t(EntryAt(file, 9).BlockOffset);
    // The 16-bit number at start + 2 gives the size of a variable part that begins at start + 4.
    // If it is 100, Method is at start + 104, Length at + 105, StoredLength at + 109 and Stored at
    // + 113.
    const std::size_t method = start + 4 + qFromLittleEndian<uint16_t>(file.data() + start + 2);
    return {start, method, method + 1, method + 5, method + 9};
}

struct Damage {
    const char* Name;
    // Gets the layout measured on the intact file, so it may cut or overwrite without upsetting
    // the offsets.
    std::function<void(FileBytes&, const BlockLayout&)> Apply;
};

// Takes WithParamInterface and not TestWithParam, because UnderlayFile already derives from
// testing::Test and a second such base would be ambiguous.
class DamagedBlock : public UnderlayFile, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedBlock, IsRefusedOnLoad)
{
    Plan.Underlay = PictureUnderlay();
    FileBytes file = Saved("plan.skv");
    const BlockLayout at = LayoutOf(file);
    // Several damages overwrite the head of the compressed bytes, which would mean something else
    // in a block stored plain.
    ASSERT_EQ(file[at.Method], 1) << "the BMP is stored compressed";
    GetParam().Apply(file, at);
    WriteAll(Dir.path("damaged.skv"), file);
    TPlanDocument back;
    try {
        LoadProject(back, Dir.path("damaged.skv"));
        FAIL() << "loaded";
    } catch (const rt::RunError& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    // A refused block must not leave a half-read underlay in the plan.
    EXPECT_FALSE(back.Underlay.has_value());
}

// Writes in the file's little-endian order. The four bytes must already exist, as the vector is
// not extended.
void Put32(FileBytes& file, std::size_t at, uint32_t v) { qToLittleEndian(v, file.data() + at); }

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedBlock,
    testing::Values(
        Damage{"CutShort", [](FileBytes& f, const BlockLayout&) { f.resize(f.size() - 100); }},
        Damage{"CutInItsHeader", [](FileBytes& f, const BlockLayout& at) { f.resize(at.Start + 20); }},
        Damage{"StoredLengthPastTheEnd",
               [](FileBytes& f, const BlockLayout& at) { Put32(f, at.StoredLength, uint32_t(f.size())); }},
        Damage{"OffsetPastTheEnd",
               [](FileBytes& f, const BlockLayout&) {
                   // The ninth entry lies after eight entries of 8 bytes, and its block offset 4
                   // bytes into it.
                   Put32(f, TFileHeader::DirectoryOffset + 8 * 8 + 4, uint32_t(f.size() + 10));
               }},
        Damage{"CompressedLengthLies",
               [](FileBytes& f, const BlockLayout& at) { qToBigEndian(uint32_t(50'000'000), f.data() + at.Stored); }},
        Damage{"BothLengthsLie",
               [](FileBytes& f, const BlockLayout& at) {
                   // The block's length and the one at the head of the compressed bytes now agree,
                   // so comparing the two is not enough. The real BMP, 520 x 200 pixels, has under
                   // half a million bytes. The second number is big-endian, as qCompress writes
                   // it.
                   Put32(f, at.Length, 1'000'000);
                   qToBigEndian(uint32_t(1'000'000), f.data() + at.Stored);
               }},
        Damage{"CompressedStreamBroken",
               [](FileBytes& f, const BlockLayout& at) {
                   // Starts past the 4-byte length and the first bytes of the stream, so the
                   // lengths stay right and the fault shows only on unpacking.
                   for (std::size_t i = at.Stored + 8; i < at.Stored + 40; ++i)
                       f[i] ^= 0x5a;
               }},
        Damage{"LengthAboveTheLimit",
               [](FileBytes& f, const BlockLayout& at) { Put32(f, at.Length, 0xffffffffu); }},
        Damage{"UnknownVersion", [](FileBytes& f, const BlockLayout& at) { f[at.Start] = 9; }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
