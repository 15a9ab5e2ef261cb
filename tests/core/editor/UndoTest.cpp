// Undo and redo of every change a user makes to a plan: the file a save writes after an undo is
// the file before the step, and after a redo the file after it.
#include "core/editor/EditorTestSupport.h"
#include "core/project/ProjectFiles.h"

#include "project/PlanFile.h"
#include "shell/ProjectParams.h"
#include "editor/ClipboardEdit.h"
#include "editor/SelectionEdit.h"
#include "document/Marking.h"

#include <QUndoStack>

#include <functional>

namespace {

constexpr auto Left = TMouseButton::Left;
constexpr auto Right = TMouseButton::Right;

class UndoTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Build(kindWall, 100, 100);            // inside (120, 105), grips at (100, 105) and (140, 105)
        Build(kindDoor, 100, 200);            // inside (120, 205)
        Build(kindProtectedObject, 200, 300); // 20 x 20, middle (210, 310)
        Plan().StartHistory();
    }

    FileBytes Saved()
    {
        SaveProject(Plan(), path);
        return ReadAll(path);
    }

    ScratchDir dir;
    std::string path = dir.path("plan.skv");
};

struct EditCase {
    const char* Name;
    std::function<void()> Edit;
    const char* Step;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.Name; }

void ApplyParameters(const std::function<void(TAddParamValues&)>& change)
{
    TAddParamState dialog;
    dialog.GetInfo(Plan().Project);
    change(dialog.Controls);
    AddParamOkClick(dialog);
}

using T = EditorTest;

const EditCase Edits[] = {
    {"PlaceAWall", [] { T::Place(&TSelectForm::WallButton1, 300, 100); }, StepPlace},
    {"PlaceADetector", [] { T::Place(&TSelectForm::MoveDetButton, 300, 100); }, StepPlace},
    {"MoveADragLong", [] {
         MouseDown(Left, 120, 105);
         for (int x = 130; x <= 200; x += 10)
             MouseMove(x, 115);
         MouseUp(Left, 200, 115);
     }, StepMove},
    {"DragAGrip", [] { T::Drag({140, 105}, {220, 105}); }, StepReshape},
    {"DragAGripWithTheRightButton", [] {
         MouseDown(Right, 140, 105);
         MouseMove(220, 105);
         MouseUp(Right, 220, 105);
     }, StepReshape},
    {"Rotate", [] {
         T::Click(120, 105);
         T::Click(120, 105, Right);
     }, StepRotate},
    {"DeleteTwo", [] {
         T::Click(120, 105);
         KeyDown(16, ssShift);
         T::Click(120, 205);
         KeyUp();
         KeyDown(VK_DELETE, 0);
     }, StepDelete},
    {"ApplyPages", [] {
         T::Click(120, 105);
         SelectForm.WallDurability.TypeText("40");
         T::Click(400, 400);
     }, StepApplyPages},
    {"Parameters", [] { ApplyParameters([](TAddParamValues& v) { v.ProjName = "Склад", v.HidMaxEdit = 70; }); },
     StepParameters},
    {"ARunOfArrowKeys", [] {
         T::Click(120, 105);
         for (const auto& [key, modifiers] : {std::pair{VK_RIGHT, 0u}, {VK_RIGHT, 0u}, {VK_DOWN, unsigned(ssShift)}}) {
             KeyDown(key, modifiers);
             MouseMove(300, 300); // hovering does not end the run
             KeyUp();
         }
     }, StepNudge},
    {"Paste", [] {
         T::Click(120, 105);
         CopySelection();
         MouseMove(305, 407);
         PasteClipboard();
     }, StepPaste},
    {"Cut", [] {
         T::Click(120, 105);
         CutSelection();
     }, StepCut},
    {"Duplicate", [] {
         T::Click(210, 310);
         DuplicateSelection();
     }, StepDuplicate},
};

class EditUndoTest : public UndoTest, public testing::WithParamInterface<EditCase> {};

TEST_P(EditUndoTest, UndoGivesTheFileBeforeAndRedoTheFileAfter)
{
    const EditCase& c = GetParam();
    const FileBytes before = Saved();
    c.Edit();
    const FileBytes after = Saved();
    ASSERT_NE(after, before) << "the edit changed nothing";
    ASSERT_TRUE(Plan().IsModified());
    EXPECT_EQ(Plan().UndoText(), c.Step);
    EXPECT_EQ(Plan().UndoStack().count(), 1) << "one edit, one step";

    Plan().Undo();
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(Plan().IsModified());
    EXPECT_EQ(Plan().RedoText(), c.Step);

    Plan().Redo();
    EXPECT_EQ(Saved(), after);
    Plan().Undo();
    Plan().Redo();
    EXPECT_EQ(Saved(), after);
}

INSTANTIATE_TEST_SUITE_P(Edits, EditUndoTest, testing::ValuesIn(Edits),
                         [](const auto& info) { return std::string(info.param.Name); });

// A placement first gives the pages' pending values to the element they show: two steps, undone
// one at a time, each back to its own file.
TEST_F(UndoTest, PlacementAfterPendingPagesIsTwoSteps)
{
    const FileBytes start = Saved();
    T::Click(120, 105);
    SelectForm.WallDurability.TypeText("40");
    T::Place(&TSelectForm::DoorButton1, 300, 300);
    ASSERT_EQ(Plan().WallList.Find(1)->Data.Strength, 40);
    ASSERT_EQ(Plan().DoorList.Size(), 2u);
    EXPECT_EQ(Plan().UndoText(), StepPlace);

    Plan().Undo();
    EXPECT_EQ(Plan().DoorList.Size(), 1u);
    EXPECT_EQ(Plan().WallList.Find(1)->Data.Strength, 40);
    EXPECT_EQ(Plan().UndoText(), StepApplyPages);
    Plan().Undo();
    EXPECT_EQ(Saved(), start);
    EXPECT_EQ(Plan().WallList.Find(1)->Description, "Стена: сталь. Прочность: 90% ");

    // The numbers given again are those the undone elements had.
    Plan().Redo();
    Plan().Redo();
    EXPECT_NE(Plan().DoorList.Find(2), nullptr);
}

// A press that changes nothing (a click, a band, a selection) is no step.
TEST_F(UndoTest, SelectingIsNoStep)
{
    T::Click(120, 105);
    T::Drag({50, 50}, {400, 400});
    T::Click(500, 500);
    EXPECT_FALSE(Plan().CanUndo());
    EXPECT_FALSE(Plan().IsModified());
}

// A new step after an undo drops the steps that could have been redone.
TEST_F(UndoTest, NewStepAfterUndoDropsTheRedo)
{
    T::Place(&TSelectForm::WallButton1, 300, 100);
    Plan().Undo();
    ASSERT_TRUE(Plan().CanRedo());
    T::Place(&TSelectForm::DoorButton1, 300, 100);
    EXPECT_FALSE(Plan().CanRedo());
    EXPECT_EQ(Plan().WallList.Size(), 1u);
    EXPECT_EQ(Plan().DoorList.Size(), 2u);
}

// A protected object or control unit is 20 x 20: a press in its middle moves it whole, a press
// right at a corner still drags that corner, and a wall's end still drags from a few units away.
TEST_F(UndoTest, SmallBoxMovesFromItsMiddleAndReshapesAtItsCorners)
{
    T::Drag({210, 310}, {260, 360});
    EXPECT_EQ(CornersOf(*Plan().ProtectedObjectList.Find(1)), Quad(250, 350, 270, 350, 270, 370, 250, 370));
    EXPECT_EQ(Plan().UndoText(), StepMove);

    T::Drag({252, 352}, {230, 330});
    EXPECT_EQ(CornersOf(*Plan().ProtectedObjectList.Find(1)), Quad(230, 330, 270, 350, 270, 370, 250, 370));
    EXPECT_EQ(Plan().UndoText(), StepReshape);

    T::Drag({143, 107}, {180, 107});
    EXPECT_EQ(Plan().WallList.Find(1)->End2(), (TPlanPoint{180, 105}));
}

// A run of arrow keys ends with any other action; a run that ends where it began leaves no step
// and no "*".
TEST_F(UndoTest, ArrowKeyRunsEndWithOtherActionsAndVanishWhenUndone)
{
    const FileBytes start = Saved();
    T::Click(120, 105);
    KeyDown(VK_RIGHT, 0);
    KeyDown(VK_DOWN, 0);
    T::Click(120, 115);
    KeyDown(VK_LEFT, 0);
    EXPECT_EQ(Plan().UndoStack().count(), 2);
    EXPECT_EQ(CornersOf(*Plan().WallList.Find(1)), Quad(100, 110, 140, 110, 140, 120, 100, 120));

    Plan().Undo();
    Plan().Undo();
    ASSERT_EQ(Saved(), start);
    T::Click(120, 105);
    KeyDown(VK_RIGHT, 0);
    KeyDown(VK_LEFT, 0);
    EXPECT_EQ(Saved(), start);
    EXPECT_FALSE(Plan().IsModified());
    EXPECT_FALSE(Plan().CanUndo());
}

// The arrows move within the limits of a drag: an element at the plan's edge stays there.
TEST_F(UndoTest, ArrowKeysStopAtThePlansEdgeLikeADrag)
{
    Build(kindProtectedObject, 10, 10);
    T::Click(20, 20);
    KeyDown(VK_LEFT, 0);
    KeyDown(VK_UP, ssShift);
    EXPECT_EQ(CornersOf(*Plan().ProtectedObjectList.Find(2)), Quad(10, 10, 30, 10, 30, 30, 10, 30));
    KeyUp();
    KeyDown(VK_RIGHT, ssShift);
    EXPECT_EQ(CornersOf(*Plan().ProtectedObjectList.Find(2)), Quad(110, 10, 130, 10, 130, 30, 110, 30));
}

// A warning mark belongs to the analysis that set it: undo and redo do not bring one back.
TEST_F(UndoTest, UndoAndRedoBringNoWarningMarksBack)
{
    MarkElementOfKind(Plan(), kindWall, 1, false);
    T::Drag({120, 105}, {200, 105});
    T::Drag({200, 105}, {200, 205});
    MarkElementOfKind(Plan(), 0, 0, true); // a new analysis clears every mark first
    for (int i = 0; i < 2; ++i) {
        Plan().Undo();
        EXPECT_TRUE(MarkedElements(Plan()).empty()) << "undo " << i;
    }
    Plan().Redo();
    Plan().Redo();
    EXPECT_TRUE(MarkedElements(Plan()).empty());
}

// With walls, doors and windows locked, no press, band, Ctrl+A or Delete reaches them.
TEST_F(UndoTest, LockedWallsCannotBeSelectedMovedOrDeleted)
{
    SetWallsLocked(true);
    T::Click(120, 105);
    EXPECT_EQ(Selection(), "");
    T::Drag({120, 105}, {300, 105});
    EXPECT_EQ(CornersOf(*Plan().WallList.Find(1)), Quad(100, 100, 140, 100, 140, 110, 100, 110));
    T::Drag({50, 50}, {400, 400});
    EXPECT_EQ(Selection(), "valued1 ");
    SelectAll();
    EXPECT_EQ(Selection(), "valued1 ");
    KeyDown(VK_DELETE, 0);
    EXPECT_EQ(Plan().WallList.Size(), 1u);
    EXPECT_EQ(Plan().DoorList.Size(), 1u);
    EXPECT_TRUE(Plan().ProtectedObjectList.Empty());

    SetWallsLocked(false);
    SelectAll();
    EXPECT_EQ(Selection(), "wall1 door1 ");
}

} // namespace
