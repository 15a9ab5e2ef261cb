// A building's floors in the one undo history: every floor edit is a step that undo and redo
// take back and forth to the very bytes a save writes, and a step made on one floor, undone or
// redone while another is shown, acts on its own floor.
#include "Buildings.h"
#include "ProjectFiles.h"

#include "platform/Errors.h"
#include "project/PlanFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

FileBytes SavedBytes(TPlanDocument& plan, const ScratchDir& dir)
{
    const std::string path = dir.path("plan.skv");
    SaveProject(plan, path);
    return ReadAll(path);
}

std::vector<std::string> Names(const TPlanDocument& plan)
{
    std::vector<std::string> names;
    for (const TFloorRecords& floor : plan.Floors.List)
        names.push_back(floor.Name);
    return names;
}

template <class List>
std::vector<int32_t> Numbers(const List& list)
{
    std::vector<int32_t> numbers;
    for (const auto& e : list.Elements())
        numbers.push_back(e.Number);
    return numbers;
}

struct FloorEditCase {
    const char* Name;
    std::function<void(TPlanDocument&)> Edit; // on three floors, the second shown
    std::vector<std::string> Floors;          // the names after it
    std::size_t Shown;                        // the floor shown after it
};

void PrintTo(const FloorEditCase& c, std::ostream* os) { *os << c.Name; }

class FloorHistory : public testing::TestWithParam<FloorEditCase> {};

TEST_P(FloorHistory, UndoAndRedoGiveTheBytesBeforeAndAfter)
{
    const FloorEditCase& c = GetParam();
    ScratchDir dir;
    auto plan = Building({40, 600, 1200});
    plan->StartHistory();
    plan->ShowFloor(1);
    EXPECT_FALSE(plan->CanUndo()); // showing a floor is no step
    const FileBytes before = SavedBytes(*plan, dir);
    const auto namesBefore = Names(*plan);

    c.Edit(*plan);
    ASSERT_TRUE(plan->RecordStep("этажи"));
    const FileBytes after = SavedBytes(*plan, dir);
    EXPECT_NE(after, before);
    EXPECT_EQ(Names(*plan), c.Floors);
    EXPECT_EQ(plan->Floors.Shown, c.Shown);
    EXPECT_TRUE(plan->IsModified());

    plan->Undo();
    EXPECT_EQ(SavedBytes(*plan, dir), before);
    EXPECT_EQ(Names(*plan), namesBefore);
    EXPECT_EQ(plan->Floors.Shown, 1u);
    EXPECT_FALSE(plan->IsModified());

    plan->Redo();
    EXPECT_EQ(SavedBytes(*plan, dir), after);
    EXPECT_EQ(Names(*plan), c.Floors);
    EXPECT_EQ(plan->Floors.Shown, c.Shown);
    EXPECT_TRUE(plan->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FloorHistory,
    testing::Values(
        FloorEditCase{"Add", [](TPlanDocument& p) { AddFloor(p, "Чердак"); }, {"1 этаж", "2 этаж", "3 этаж", "Чердак"}, 1},
        FloorEditCase{"DuplicateTheShown", [](TPlanDocument& p) { DuplicateFloor(p, 1); },
                      {"1 этаж", "2 этаж", "2 этаж (копия)", "3 этаж"}, 1},
        FloorEditCase{"DuplicateAnother", [](TPlanDocument& p) { DuplicateFloor(p, 0); },
                      {"1 этаж", "1 этаж (копия)", "2 этаж", "3 этаж"}, 2},
        FloorEditCase{"RemoveTheShown", [](TPlanDocument& p) { RemoveFloor(p, 1); }, {"1 этаж", "3 этаж"}, 0},
        FloorEditCase{"RemoveTheFirst", [](TPlanDocument& p) { RemoveFloor(p, 0); }, {"2 этаж", "3 этаж"}, 0},
        FloorEditCase{"Rename", [](TPlanDocument& p) { RenameFloor(p, 0, "Подвал"); }, {"Подвал", "2 этаж", "3 этаж"}, 1},
        FloorEditCase{"MoveTheShownUp", [](TPlanDocument& p) { MoveFloor(p, 1, true); }, {"1 этаж", "3 этаж", "2 этаж"}, 2},
        FloorEditCase{"MoveTheTopDown", [](TPlanDocument& p) { MoveFloor(p, 2, false); }, {"1 этаж", "3 этаж", "2 этаж"}, 2},
        FloorEditCase{"MoveTheFirstUp", [](TPlanDocument& p) { MoveFloor(p, 0, true); }, {"2 этаж", "1 этаж", "3 этаж"}, 0}),
    [](const testing::TestParamInfo<FloorEditCase>& info) { return info.param.Name; });

TEST(FloorHistorySwitch, AStepUndoneOnAnotherFloorShowsItsFloorFirst)
{
    ScratchDir dir;
    auto plan = Building({40, 600, 1200});
    // Off the grid, as a free move leaves it: showing the floor again must not snap it.
    for (auto& box : plan->ProtectedObjectList.Elements())
        box.MoveBy(3, 7, TSnap::Free);
    ASSERT_NE(plan->ProtectedObjectList.At(0).StoredRecord().cornerX(1) % 10, 0);
    plan->StartHistory();
    const FileBytes start = SavedBytes(*plan, dir);

    plan->WallList.Remove(1);
    ASSERT_TRUE(plan->RecordStep("удаление"));
    const FileBytes deleted = SavedBytes(*plan, dir);
    plan->ShowFloor(1);
    plan->ShowFloor(0);
    plan->ShowFloor(2);
    EXPECT_EQ(plan->UndoText(), "удаление");
    EXPECT_FALSE(plan->CanRedo());
    EXPECT_EQ(SavedBytes(*plan, dir), deleted);
    EXPECT_TRUE(plan->IsModified());

    plan->Undo();
    EXPECT_EQ(plan->Floors.Shown, 0u);
    // The wall comes back beside its neighbour, which kept its number through the switches.
    EXPECT_EQ(Numbers(plan->WallList), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(SavedBytes(*plan, dir), start);
    EXPECT_FALSE(plan->IsModified());

    plan->ShowFloor(1);
    plan->Redo();
    EXPECT_EQ(plan->Floors.Shown, 0u);
    EXPECT_EQ(Numbers(plan->WallList), (std::vector<int32_t>{2}));
    EXPECT_EQ(SavedBytes(*plan, dir), deleted);
}

// A floor with a record that makes no element (one that never came from a file that loads) cannot
// be shown: the switch raises its error and the floor shown stays whole, its numbers kept.
TEST(FloorHistorySwitch, FloorThatCannotBeShownLeavesTheShownOneWhole)
{
    auto plan = Building({40, 600});
    TPlan detector;
    TElementData& bad = detector.Strip(kindMotionDetector, {300, 400}, {300, 380});
    bad.DetectorModel = 70000;
    const std::size_t motion = std::size_t(std::ranges::find(FloorListKinds(), kindMotionDetector) - FloorListKinds().begin());
    plan->Floors.List[1].Lists[motion].push_back(bad);
    plan->StartHistory();
    const std::vector<TFloorRecords> before = AllFloors(*plan);
    const std::vector<int32_t> walls = Numbers(plan->WallList);

    EXPECT_THROW(plan->ShowFloor(1), rt::RunError);
    EXPECT_EQ(plan->Floors.Shown, 0u);
    const std::vector<TFloorRecords> after = AllFloors(*plan);
    for (std::size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(after[k].Lists, before[k].Lists) << k;
    EXPECT_EQ(Numbers(plan->WallList), walls);
    EXPECT_FALSE(plan->CanUndo());
}

TEST(FloorHistorySwitch, RenamingBackOnAnotherFloorLeavesNothingToSave)
{
    ScratchDir dir;
    auto plan = Building({40, 600});
    plan->StartHistory();
    plan->MarkSaved(dir.path("plan.skv"));
    RenameFloor(*plan, 0, "Подвал");
    ASSERT_TRUE(plan->RecordStep("переименование"));
    plan->ShowFloor(1);
    EXPECT_TRUE(plan->IsModified());
    RenameFloor(*plan, 0, "1 этаж");
    ASSERT_TRUE(plan->RecordStep("переименование"));
    EXPECT_FALSE(plan->IsModified());
}

} // namespace
