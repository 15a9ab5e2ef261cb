// Whole projects through the lists: what a save writes and a load gives back, and what
// broken files and failed saves leave behind.
#include "PlanState.h"
#include "ProjectFiles.h"
#include "app/ScriptedUi.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "project/PlanFile.h"
#include "platform/Errors.h"
#include "project/PlanBuilder.h"
#include "shell/ProjectCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SaveLoad : public testing::Test {
protected:
    ScratchDir Dir;
    std::string Path = Dir.path("plan.skv");
    ScriptedUi Ui;

    void SetUp() override
    {
        ReplacePlan(std::make_unique<TPlanDocument>());
    }
    void TearDown() override { ClearAll(); }

    void Reload(const std::string& path)
    {
        ReplacePlan(std::make_unique<TPlanDocument>());
        LoadProject(Plan(), path);
    }
};

// One or more elements of every kind, with parameters away from the palette's.
TPlan EveryKind()
{
    TPlan p;
    p.Project.Name = "Склад №3";
    p.Project.FloorDurab = 40;
    p.Project.ATempMin = -35;
    p.Project.HidMax = 300;
    p.Project.Vibro = true;
    p.Box(kindOtherObject, {200, 200}, 60, 30).ObjectType = 1;
    p.Strip(kindWindow, {100, 40}, {160, 40}).HasGlassSensor = true;
    p.Strip(kindDoor, {40, 100}, {40, 40}).HasCodeLock = true;
    p.Strip(kindDoor, {300, 340}, {240, 340}).LockStrength = 20;
    for (int i = 0; i < 3; ++i)
        p.Strip(kindWall, {40 + 100 * i, 400}, {120 + 100 * i, 400}).Strength = static_cast<uint8_t>(10 + i);
    p.Box(kindProtectedObject, {300, 100}).CostExcessive = true;
    p.Strip(kindMotionDetector, {80, 80}, {80, 160}).DetectorModel = 3;
    p.Strip(kindPerimeterDetector, {60, 300}, {260, 300}).DetectorModel = 2;
    TElementData& unit = p.Box(kindControlUnit, {400, 60});
    unit.HasBattery = true;
    unit.Cost = 777;
    // Bytes no field covers travel with the record.
    TElementData& odd = p.Box(kindOtherObject, {480, 200});
    odd.Raw[1] = 0x5A;
    odd.Raw[90] = 0xA5;
    return p;
}

// What a load of the saved lists must give: the geometry as it stands, numbered afresh,
// everything selected and unmarked.
std::vector<ElementState> ExpectedAfterLoad()
{
    std::vector<ElementState> expected = PlanState();
    uint8_t kind = 0;
    int32_t number = 0;
    for (ElementState& s : expected) {
        number = s.Kind == kind ? number + 1 : 1;
        kind = s.Kind;
        TElementData d = TElementData::fromBytes(s.Data);
        for (int i = 0; i < 4; ++i)
            d.setCorner(i + 1, s.Corners[i].X, s.Corners[i].Y);
        s.Data = d.toBytes();
        s.Number = number;
        s.Selected = true;
        s.Marked = false;
    }
    return expected;
}

TEST_F(SaveLoad, EveryKindComesBackInListOrderNumberedSelectedAndUnmarked)
{
    const TPlan plan = EveryKind();
    PutPlan(Plan(), plan);
    // What the file does not keep: numbering gaps, marks, selection, and corners moved since
    // the records were made.
    Plan().WallList.UnselectAll();
    Plan().WallList.Find(2)->Selected = true;
    Plan().WallList.DeleteSelected();
    Plan().WallList.MarkElement(3, false);
    Plan().DoorList.UnselectAll();
    Plan().WindowList.BeginMove();
    Plan().WindowList.SetLastPos(0, 0);
    Plan().WindowList.MoveSelected(30, 20, TSnap::Grid);
    Plan().WindowList.EndDrag();
    Plan().WindowList.RecomputeSelected();
    ASSERT_NE(Plan().WindowList.Find(1)->Corner(1), (TPlanPoint{100, 40}));
    const std::vector<ElementState> expected = ExpectedAfterLoad();

    SaveProject(Plan(), Path);
    Reload(Path);

    EXPECT_EQ(PlanState(), expected);
    EXPECT_EQ(Plan().Project.toBytes(), plan.Project.toBytes());
    EXPECT_EQ(Plan().WallList.Count, 2);
    EXPECT_EQ(Plan().WindowList.Find(1)->Corner(1), (TPlanPoint{130, 60}));
}

// A file handled by other tools, under another name: a record off the grid loads snapped,
// while its record keeps the corners as read.
TEST_F(SaveLoad, FileUnderAnotherNameLoadsWithCornersSnapped)
{
    TPlan p;
    p.Strip(kindWall, {40, 40}, {200, 40});
    PutPlan(Plan(), p);
    SaveProject(Plan(), Path);
    FileBytes file = ReadAll(Path);
    TElementData wall = TElementData::fromBytes(file.data() + 864);
    wall.setCorner(1, 47, 43);
    wall.setCorner(3, 209, 58);
    const TElementData::Bytes b = wall.toBytes();
    std::copy(b.begin(), b.end(), file.begin() + 864);
    const std::string other = Dir.path("план.bak");
    WriteAll(other, file);

    Reload(other);
    ASSERT_EQ(Plan().WallList.Size(), 1u);
    const TWall1& w = *Plan().WallList.Find(1);
    EXPECT_EQ(w.Corner(1), (TPlanPoint{40, 40}));
    EXPECT_EQ(w.Corner(3), (TPlanPoint{200, 50}));
    EXPECT_EQ(w.Data, wall);
}

struct Layout {
    const char* Name;
    std::function<TPlan()> Plan;
    std::size_t Size;
    std::vector<TDirEntry> Entries; // entries 1..8; 9..100 must be free
};

void PrintTo(const Layout& c, std::ostream* os) { *os << c.Name; }

TPlan TwoDoorsAndAWall()
{
    TPlan p;
    p.Strip(kindWall, {40, 200}, {200, 200});
    p.Strip(kindDoor, {40, 40}, {100, 40});
    p.Strip(kindDoor, {140, 40}, {200, 40});
    return p;
}

const Layout Layouts[] = {
    {"Empty", [] { return TPlan(); }, 864,
     {{4, 0, 864}, {3, 0, 864}, {2, 0, 864}, {1, 0, 864}, {5, 0, 864}, {6, 0, 864}, {7, 0, 864}, {8, 0, 864}}},
    {"TwoDoorsAndAWall", TwoDoorsAndAWall, 1140,
     {{4, 0, 864}, {3, 0, 864}, {2, 2, 864}, {1, 1, 1048}, {5, 0, 1140}, {6, 0, 1140}, {7, 0, 1140},
      {8, 0, 1140}}},
};

class SavedLayout : public SaveLoad, public testing::WithParamInterface<Layout> {};

TEST_P(SavedLayout, HeaderDirectoryAndBlocksLieInFileOrder)
{
    const Layout& c = GetParam();
    PutPlan(Plan(), c.Plan());
    SaveProject(Plan(), Path);

    const FileBytes file = ReadAll(Path);
    ASSERT_EQ(file.size(), c.Size);
    for (std::size_t n = 1; n <= TFileHeader::EntryCount; ++n) {
        const TDirEntry got = EntryAt(file, static_cast<int>(n));
        const TDirEntry want = n <= c.Entries.size() ? c.Entries[n - 1] : TDirEntry{};
        EXPECT_EQ(got.toBytes(), want.toBytes()) << "entry " << n;
    }
    // Every block holds its list's records in list order.
    std::size_t at = TFileHeader::Size;
    for (const ElementState& s : PlanState()) {
        EXPECT_TRUE(std::equal(s.Data.begin(), s.Data.end(), file.begin() + static_cast<std::ptrdiff_t>(at)));
        at += TElementData::Size;
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, SavedLayout, testing::ValuesIn(Layouts),
                         [](const auto& info) { return std::string(info.param.Name); });

// Broken files: each ends the load with its text; the project record changes only when the
// header was read, and the lists keep what was loaded before the error.
struct Broken {
    const char* Name;
    std::function<void(FileBytes&)> Break;
    const char* Error;
    bool HeaderRead;
    ListSizes Sizes;
};

void PrintTo(const Broken& c, std::ostream* os) { *os << c.Name; }

// The file of BaseOfBroken: blocks of 1, 1, 2, 2, 1, 1, 1, 1 records from offset 864.
constexpr int32_t WallBlock = 864 + 4 * 92;
constexpr int32_t MotionBlock = WallBlock + 3 * 92;
constexpr std::size_t BaseSize = 864 + 10 * 92;

TPlan BaseOfBroken()
{
    TPlan p = EveryKind();
    p.Records.pop_back();               // one other object
    std::erase_if(p.Records, [n = 0](const TElementData& r) mutable { return r.Kind == kindWall && ++n > 2; });
    return p;
}

void PatchRecord(FileBytes& file, int32_t offset, const std::function<void(TElementData&)>& change)
{
    TElementData d = TElementData::fromBytes(file.data() + offset);
    change(d);
    const TElementData::Bytes b = d.toBytes();
    std::copy(b.begin(), b.end(), file.begin() + offset);
}

void PatchEntry(FileBytes& file, int number, const std::function<void(TDirEntry&)>& change)
{
    const std::size_t at = TFileHeader::DirectoryOffset + TDirEntry::Size * static_cast<std::size_t>(number - 1);
    TDirEntry e = TDirEntry::fromBytes(file.data() + at);
    change(e);
    const TDirEntry::Bytes b = e.toBytes();
    std::copy(b.begin(), b.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}

const Broken BrokenFiles[] = {
    {"Empty", [](FileBytes& f) { f.clear(); }, rt::ReadBeyondEndText, false, {}},
    {"ShortHeader", [](FileBytes& f) { f.resize(863); }, rt::ReadBeyondEndText, false, {}},
    {"NameLongerThan44", [](FileBytes& f) { f[0] = 45; }, "Range check error", false, {}},
    {"CutInsideTheWalls", [](FileBytes& f) { f.resize(WallBlock + 92 + 50); }, rt::ReadBeyondEndText, true,
     {1, 1, 2, 1, 0, 0, 0, 0}},
    {"WallOffsetPastTheEnd", [](FileBytes& f) { PatchEntry(f, 4, [](TDirEntry& e) { e.BlockOffset = 100000; }); },
     rt::ReadBeyondEndText, true, {1, 1, 2, 0, 0, 0, 0, 0}},
    {"WallOffsetNegative", [](FileBytes& f) { PatchEntry(f, 4, [](TDirEntry& e) { e.BlockOffset = -92; }); },
     rt::FileIoText, true, {1, 1, 2, 0, 0, 0, 0, 0}},
    // The door block claims the rest of the file and beyond: every record after it becomes a door.
    {"DoorCountPastTheEnd", [](FileBytes& f) { PatchEntry(f, 3, [](TDirEntry& e) { e.RecordCount = 65535; }); },
     rt::ReadBeyondEndText, true, {1, 1, 8, 0, 0, 0, 0, 0}},
    {"NoWallEntry", [](FileBytes& f) { PatchEntry(f, 4, [](TDirEntry& e) { e.BlockKind = 0; }); },
     "Range check error", true, {1, 1, 2, 0, 0, 0, 0, 0}},
    {"WallCornerBeyondExtent",
     [](FileBytes& f) { PatchRecord(f, WallBlock + 92, [](TElementData& d) { d.setCorner(2, 2000000000, 400); }); },
     "Элемент 2 (стена) лежит за пределами плана: угол (2000000000, 400), а координаты плана не выходят за ±16000",
     true, {1, 1, 2, 1, 0, 0, 0, 0}},
    {"DetectorModelBeyond16Bits",
     [](FileBytes& f) { PatchRecord(f, MotionBlock, [](TElementData& d) { d.DetectorModel = 65536; }); },
     "Range check error", true, {1, 1, 2, 2, 1, 0, 0, 0}},
    {"DetectorModelNegative",
     [](FileBytes& f) { PatchRecord(f, MotionBlock, [](TElementData& d) { d.DetectorModel = -1; }); },
     "Range check error", true, {1, 1, 2, 2, 1, 0, 0, 0}},
};

class BrokenFile : public SaveLoad, public testing::WithParamInterface<Broken> {};

TEST_P(BrokenFile, EndsWithItsTextKeepingWhatWasLoaded)
{
    const Broken& c = GetParam();
    PutPlan(Plan(), BaseOfBroken());
    SaveProject(Plan(), Path);
    const std::vector<ElementState> saved = ExpectedAfterLoad();
    FileBytes file = ReadAll(Path);
    ASSERT_EQ(file.size(), BaseSize);
    c.Break(file);
    WriteAll(Path, file);

    ClearAll();
    TProjectInfo before;
    InitProject(before);
    before.Name = "До загрузки";
    Plan().Project = before;
    try {
        LoadProject(Plan(), Path);
        FAIL() << "no error";
    } catch (const rt::RunError& e) {
        EXPECT_STREQ(e.what(), c.Error);
    }

    EXPECT_EQ(SizesOfLists(), c.Sizes);
    EXPECT_EQ(Plan().Project.Name, c.HeaderRead ? "Склад №3" : "До загрузки");
    // What was loaded is what was saved, up to where the file broke.
    for (const ElementState& s : PlanState()) {
        const auto same = std::ranges::find_if(
            saved, [&](const ElementState& o) { return o.Kind == s.Kind && o.Number == s.Number; });
        if (same != saved.end()) {
            EXPECT_EQ(s, *same);
        }
    }
}

// Opened from the program, the same files change nothing: the plan on the canvas, its project,
// its file, its history and its saved state stay, and the message names the file and the cause.
TEST_P(BrokenFile, OpeningItLeavesThePlanOnTheCanvas)
{
    const Broken& c = GetParam();
    PutPlan(Plan(), BaseOfBroken());
    SaveProject(Plan(), Path);
    FileBytes file = ReadAll(Path);
    c.Break(file);
    WriteAll(Path, file);

    const std::string current = Dir.path("current.skv");
    PutPlan(Plan(), EveryKind());
    Plan().Project.Name = "Текущий";
    SaveProject(Plan(), current);
    Plan().MarkSaved(current);
    Plan().WallList.UnselectAll();
    Plan().WallList.Find(1)->Selected = true;
    Plan().WallList.DeleteSelected();
    Plan().RecordStep("удаление");
    const std::vector<ElementState> before = PlanState();

    EXPECT_FALSE(OpenPlanFile(Path));
    EXPECT_EQ(Ui.Errors, std::vector<std::string>{"Не удалось открыть «plan.skv»: файл повреждён или не является проектом (" +
                                                  std::string(c.Error) + ")"});
    EXPECT_EQ(PlanState(), before);
    EXPECT_EQ(Plan().Project.Name, "Текущий");
    EXPECT_EQ(Plan().FileName, current);
    EXPECT_TRUE(Plan().IsModified());
    EXPECT_EQ(Plan().UndoText(), "удаление");
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFile, testing::ValuesIn(BrokenFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

// A save that fails leaves the file it would have replaced exactly as it was, and no leftovers.
struct FailedSave {
    const char* Name;
    std::function<void(const ScratchDir&)> Break;
    const char* Error; // null: the text is the encoder's own
    bool NeedsOrdinaryUser;
};

void PrintTo(const FailedSave& c, std::ostream* os) { *os << c.Name; }

const FailedSave FailedSaves[] = {
    {"NameOutsideTheCodePage", [](const ScratchDir&) { Plan().Project.Name = "план 日"; }, nullptr, false},
    // The walls come fourth: three blocks are written before the count overflows.
    {"ListTooLongForTheCount",
     [](const ScratchDir&) {
         const TElementData wall = TPlan().Strip(kindWall, {40, 40}, {80, 40});
         for (int i = 0; i < 65536; ++i)
             Plan().WallList.Add(wall);
     },
     "Range check error", false},
    {"DirectoryNotWritable",
     [](const ScratchDir& dir) { ASSERT_EQ(::chmod(dir.Dir.path().toLocal8Bit().constData(), 0555), 0); },
     rt::FileAccessDeniedText, true},
};

class SaveFailure : public SaveLoad, public testing::WithParamInterface<FailedSave> {};

TEST_P(SaveFailure, LeavesThePreviousFileByteForByte)
{
    const FailedSave& c = GetParam();
    if (c.NeedsOrdinaryUser && ::geteuid() == 0)
        GTEST_SKIP() << "permissions mean nothing to the superuser";
    PutPlan(Plan(), EveryKind());
    SaveProject(Plan(), Path);
    const FileBytes before = ReadAll(Path);

    c.Break(Dir);
    try {
        SaveProject(Plan(), Path);
        FAIL() << "no error";
    } catch (const rt::RunError& e) {
        if (c.Error) {
            EXPECT_STREQ(e.what(), c.Error);
        }
    }
    ::chmod(Dir.Dir.path().toLocal8Bit().constData(), 0755);
    EXPECT_EQ(ReadAll(Path), before);
    EXPECT_EQ(Dir.files(), QStringList{"plan.skv"});
}

INSTANTIATE_TEST_SUITE_P(Causes, SaveFailure, testing::ValuesIn(FailedSaves),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
