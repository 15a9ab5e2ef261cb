// The floor tabs' commands on the canvas's plan: each edit is one undo step under its own name
// that undo and redo take back and forth, showing a floor is none, the caption names the shown
// floor of a building, and a refused edit shows its message and changes nothing.
#include "app/ScriptedUi.h"
#include "core/editor/EditorTestSupport.h"
#include "core/project/Buildings.h"

#include "platform/Errors.h"
#include "shell/EditCommands.h"
#include "shell/DrawingOptions.h"
#include "shell/FloorCommands.h"
#include "surface/DrawSurface.h"

#include <functional>

namespace {

using Names = std::vector<std::string>;

class FloorCommandsTest : public EditorTest {
public:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetUiServices(&ui);
        ReplacePlan(Building({40, 600}));
        Plan().StartHistory();
    }
    ScriptedUi ui;
};

struct FloorCommandCase {
    const char* Name;
    std::function<void(ScriptedUi&)> Run; // on two floors, the first shown
    Names Floors;
    std::size_t Shown;
    const char* Step;
};

void PrintTo(const FloorCommandCase& c, std::ostream* os) { *os << c.Name; }

class FloorCommandSteps : public FloorCommandsTest, public testing::WithParamInterface<FloorCommandCase> {};

TEST_P(FloorCommandSteps, AreOneStepEachThatUndoAndRedoTakeBackAndForth)
{
    const FloorCommandCase& c = GetParam();
    ASSERT_TRUE(RunUserAction([&] { c.Run(ui); }));
    EXPECT_TRUE(ui.Errors.empty());
    EXPECT_EQ(FloorNames(), c.Floors);
    EXPECT_EQ(ShownFloor(), c.Shown);
    EXPECT_EQ(Plan().UndoText(), c.Step);
    EXPECT_TRUE(PlanModified());

    UndoCommand();
    EXPECT_EQ(FloorNames(), (Names{"1 этаж", "2 этаж"}));
    EXPECT_EQ(ShownFloor(), 0u);
    EXPECT_FALSE(Plan().CanUndo());

    RedoCommand();
    EXPECT_EQ(FloorNames(), c.Floors);
    EXPECT_EQ(ShownFloor(), c.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FloorCommandSteps,
    testing::Values(
        FloorCommandCase{"Add", [](ScriptedUi&) { AddFloorCommand(); }, {"1 этаж", "2 этаж", "3 этаж"}, 2, "новый этаж"},
        FloorCommandCase{"Duplicate", [](ScriptedUi&) { DuplicateFloorCommand(0); }, {"1 этаж", "1 этаж (копия)", "2 этаж"},
                         0, "дублирование этажа"},
        FloorCommandCase{"RemoveTheShown", [](ScriptedUi&) { RemoveFloorCommand(0); }, {"2 этаж"}, 0, "удаление этажа"},
        FloorCommandCase{"Rename", [](ScriptedUi& ui) { ui.Texts = {"Зал"}, RenameFloorCommand(1); }, {"1 этаж", "Зал"}, 0,
                         "переименование этажа"},
        FloorCommandCase{"MoveUp", [](ScriptedUi&) { MoveFloorCommand(0, true); }, {"2 этаж", "1 этаж"}, 1,
                         "перемещение этажа"}),
    [](const testing::TestParamInfo<FloorCommandCase>& info) { return info.param.Name; });

TEST_F(FloorCommandsTest, RefusedEditsShowTheirMessageAndChangeNothing)
{
    ui.Texts = {"   ", std::nullopt};
    EXPECT_FALSE(RunUserAction([] { RenameFloorCommand(1); }));
    EXPECT_TRUE(RunUserAction([] { RenameFloorCommand(1); })); // cancelled
    ASSERT_TRUE(RunUserAction([] { RemoveFloorCommand(1); }));
    EXPECT_FALSE(RunUserAction([] { RemoveFloorCommand(0); }));
    EXPECT_EQ(ui.Errors, (Names{"Имя этажа не может быть пустым и длиннее 100 знаков",
                                "Единственный этаж удалить нельзя"}));
    EXPECT_EQ(FloorNames(), Names{"1 этаж"});
    EXPECT_EQ(Plan().UndoText(), "удаление этажа");
}

TEST_F(FloorCommandsTest, ShowingAFloorIsNoStepAndTheCaptionNamesIt)
{
    EXPECT_NE(CanvasCaption().find("1 этаж"), std::string::npos) << CanvasCaption();
    ShowFloorCommand(1);
    EXPECT_EQ(ShownFloor(), 1u);
    EXPECT_FALSE(Plan().CanUndo());
    EXPECT_FALSE(PlanModified());
    EXPECT_NE(CanvasCaption().find("2 этаж"), std::string::npos) << CanvasCaption();

    // A one-floor plan's caption is as it always was.
    ReplacePlan(std::make_unique<TPlanDocument>());
    EXPECT_EQ(CanvasCaption().find("этаж"), std::string::npos) << CanvasCaption();
}

// The floor below shows faint under the shown floor, for tracing, and is no part of the plan:
// showing it is no step and changes nothing, and it follows the floors as they are shown and
// reordered.
TEST_F(FloorCommandsTest, FloorBelowShowsFaintAndIsNoPartOfThePlan)
{
    const auto pixel = [](TPlanPoint p) { return DrawSurface.PixelAt(p.X, p.Y); };
    const TPlanPoint first{240, 45}, second{800, 45}; // within each floor's first wall
    ShowFloorCommand(1);
    const QRgb blank = pixel(first);
    const QRgb wall = pixel(second);
    ShowFloorBelowCommand();
    const QRgb faint = pixel(first);
    EXPECT_NE(faint, blank);
    EXPECT_GT(qGray(faint), qGray(wall)) << "fainter than the floor's own wall";
    EXPECT_EQ(pixel(second), wall);
    EXPECT_FALSE(Plan().CanUndo());
    EXPECT_FALSE(PlanModified());
    EXPECT_EQ(Plan().WallList.Size(), 2u) << "the lists are the shown floor's";

    ShowFloorCommand(0);
    EXPECT_EQ(pixel(second), blank) << "nothing lies under the first floor";
    MoveFloorCommand(0, true);
    EXPECT_EQ(pixel(second), faint) << "the floor moved down is below now";
    ShowFloorBelowCommand();
    EXPECT_EQ(pixel(second), blank);
}

} // namespace
