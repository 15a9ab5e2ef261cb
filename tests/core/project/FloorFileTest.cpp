// A building's floors in its project file: a plain project's file is what it always was, every
// floor comes back whole, a reader of the element blocks sees the first floor, and damaged floor
// blocks or too many floors are refused.
#include "Buildings.h"
#include "ProjectFiles.h"

#include "platform/Errors.h"
#include "project/BlockIO.h"
#include "project/FloorBlocks.h"
#include "project/PlanFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

void ExpectSameFloors(const std::vector<TFloorRecords>& a, const std::vector<TFloorRecords>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].Name, b[k].Name) << "floor " << k + 1;
        EXPECT_EQ(a[k].Lists, b[k].Lists) << "floor " << k + 1;
    }
}

TEST(FloorFile, PlainProjectSavesAsBeforeAndBuildingRoundTrips)
{
    ScratchDir dir;
    // One floor under the default name: the file has no floor blocks at all.
    auto plain = Building({40});
    SaveProject(*plain, dir.path("plain.skv"));
    const FileBytes plainBytes = ReadAll(dir.path("plain.skv"));
    for (int entry = 9; entry <= 100; ++entry)
        EXPECT_EQ(EntryAt(plainBytes, entry).BlockKind, 0) << "entry " << entry;

    auto building = Building({40, 600, 1200});
    RenameFloor(*building, 1, "Подвал «хранилище»");
    ShowFloor(building->Floors, 2, *building, building->Underlay); // the file still starts with floor 1
    SaveProject(*building, dir.path("b.skv"));
    const FileBytes bytes = ReadAll(dir.path("b.skv"));
    // The first floor's eight blocks are exactly the plain project's.
    EXPECT_TRUE(std::equal(plainBytes.begin() + TFileHeader::Size, plainBytes.end(), bytes.begin() + TFileHeader::Size));

    TPlanDocument loaded;
    LoadProject(loaded, dir.path("b.skv"));
    EXPECT_EQ(loaded.Floors.Shown, 0u);
    ExpectSameFloors(AllFloors(loaded), AllFloors(*building));
    SaveProject(loaded, dir.path("again.skv"));
    EXPECT_EQ(ReadAll(dir.path("again.skv")), bytes);

    // A reader that knows only the element blocks finds the first floor and nothing else.
    std::size_t list = 0;
    for (const uint8_t kind : FloorListKinds()) {
        std::vector<TElementData> records;
        LoadBlock(dir.path("b.skv"), kind, [&](const TElementData& r) { records.push_back(r); });
        EXPECT_EQ(records, AllFloors(*building)[0].Lists[list++]);
    }
}

TEST(FloorFile, FloorEditsAndTheirRefusals)
{
    struct Case {
        const char* Name;
        std::function<void(TPlanDocument&)> Edit;
        std::vector<std::string> Floors; // names after the edit; empty: refused
    };
    const std::vector<Case> cases{
        {"add", [](TPlanDocument& p) { AddFloor(p, "Чердак"); }, {"1 этаж", "2 этаж", "Чердак"}},
        {"duplicate", [](TPlanDocument& p) { DuplicateFloor(p, 0); }, {"1 этаж", "1 этаж (копия)", "2 этаж"}},
        {"remove", [](TPlanDocument& p) { RemoveFloor(p, 0); }, {"2 этаж"}},
        {"rename", [](TPlanDocument& p) { RenameFloor(p, 1, "Зал"); }, {"1 этаж", "Зал"}},
        {"up", [](TPlanDocument& p) { MoveFloor(p, 0, true); }, {"2 этаж", "1 этаж"}},
        {"empty name", [](TPlanDocument& p) { RenameFloor(p, 1, "  "); }, {}},
        {"no such floor", [](TPlanDocument& p) { RemoveFloor(p, 5); }, {}},
        {"the last floor", [](TPlanDocument& p) { RemoveFloor(p, 0), RemoveFloor(p, 0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto plan = Building({40, 600});
        const auto before = AllFloors(*plan);
        if (c.Floors.empty()) {
            EXPECT_THROW(c.Edit(*plan), rt::RunError);
            continue;
        }
        c.Edit(*plan);
        std::vector<std::string> names;
        for (const auto& f : plan->Floors.List)
            names.push_back(f.Name);
        EXPECT_EQ(names, c.Floors);
        // Whatever floor is shown, every floor keeps its own records.
        for (const auto& floor : AllFloors(*plan)) {
            for (const auto& old : before) {
                if (floor.Name == old.Name || floor.Name == old.Name + " (копия)") {
                    EXPECT_EQ(floor.Lists, old.Lists) << floor.Name;
                }
            }
        }
    }
}

TEST(FloorFile, DamagedFloorsAndTooManyFloorsAreRefused)
{
    ScratchDir dir;
    auto building = Building({40, 600, 1200});
    SaveProject(*building, dir.path("b.skv"));
    const FileBytes good = ReadAll(dir.path("b.skv"));

    struct Damage {
        const char* Name;
        std::function<void(FileBytes&)> Apply;
    };
    const auto entryOf = [](const FileBytes& f, uint8_t kind) {
        for (int e = 1; e <= 100; ++e)
            if (EntryAt(f, e).BlockKind == kind)
                return e;
        return 0;
    };
    const std::vector<Damage> damages{
        {"cut inside the last floor", [](FileBytes& f) { f.resize(f.size() - 30); }},
        {"a floor block's length past the end",
         [&](FileBytes& f) {
             const int32_t at = EntryAt(f, entryOf(f, FloorBlockKind)).BlockOffset;
             f[std::size_t(at) + 3] = 0x7f;
         }},
        {"names for more floors than there are",
         [&](FileBytes& f) {
             const int32_t at = EntryAt(f, entryOf(f, FloorNamesBlockKind)).BlockOffset;
             f[std::size_t(at) + 6] = 4; // the count after length and version
         }},
        {"a record outside the plan",
         [&](FileBytes& f) {
             const int32_t at = EntryAt(f, entryOf(f, FloorBlockKind)).BlockOffset;
             f[std::size_t(at) + 4 + 2 + 16 + 7] = 0x7f; // the first record's X1, high byte
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.Name);
        FileBytes bytes = good;
        d.Apply(bytes);
        WriteAll(dir.path("bad.skv"), bytes);
        TPlanDocument loaded;
        EXPECT_THROW(LoadProject(loaded, dir.path("bad.skv")), rt::RunError);
    }

    // A floor whose record makes no element, as a detector of a model outside the catalogue's
    // numbers: the first floor's would be refused at load, so this floor is too.
    auto watched = Building({40});
    TPlanDocument detectorFloor;
    TPlan detector;
    detector.Strip(kindMotionDetector, {300, 400}, {300, 380});
    PutPlan(detectorFloor, detector);
    AppendFloorsOf(*watched, detectorFloor);
    SaveProject(*watched, dir.path("w.skv"));
    FileBytes unknownModel = ReadAll(dir.path("w.skv"));
    const int32_t at = EntryAt(unknownModel, entryOf(unknownModel, FloorBlockKind)).BlockOffset;
    unknownModel[std::size_t(at) + 4 + 2 + 16 + 82] = 0x01; // the detector's model, 65536 and more
    WriteAll(dir.path("bad.skv"), unknownModel);
    TPlanDocument loaded;
    EXPECT_THROW(LoadProject(loaded, dir.path("bad.skv")), rt::RunError);

    // A building that the directory cannot hold is refused before the file is touched.
    for (std::size_t k = building->Floors.List.size(); k < MaxFloors; ++k)
        AddFloor(*building, "Этаж " + std::to_string(k + 1));
    EXPECT_THROW(AddFloor(*building, "Лишний"), rt::RunError);
    EXPECT_EQ(building->Floors.List.size(), MaxFloors);
    SaveProject(*building, dir.path("full.skv"));
    TPlanDocument full;
    LoadProject(full, dir.path("full.skv"));
    EXPECT_EQ(full.Floors.List.size(), MaxFloors);
    building->Floors.List.push_back(TFloorRecords("Лишний"));
    EXPECT_THROW(SaveProject(*building, dir.path("b.skv")), rt::RunError);
    EXPECT_EQ(ReadAll(dir.path("b.skv")), good);
}

} // namespace
