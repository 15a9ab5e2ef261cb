// Selecting, moving, rotating and deleting with the edit tool; keys and the status text.
#include "core/editor/EditorTestSupport.h"

namespace {

// Feeds presses, moves, releases and keys to the editor and checks the selection, the corners, the
// status text and the press state in the session. Some effects come at the press, others during
// the move or at the release, so checks often stand between two mouse calls. A built wall covers
// 40 by 10 from its first corner, which gives the expected coordinates. TwoWallsTest supplies a
// plan with two such walls and a band that selects both.
constexpr auto Left = TMouseButton::Left;
constexpr auto Right = TMouseButton::Right;

// Two walls far from the points the tests press on empty space.
class TwoWallsTest : public EditorTest {
protected:
    void SetUp() override
    {
        // The base call resets the editor and the plan, so it has to come before the walls are
        // built.
        EditorTest::SetUp();
        Build(kindWall, 200, 200); // inside: (220, 205)
        Build(kindWall, 200, 300); // inside: (220, 305)
    }

    static void SelectBothByBand() { Drag({150, 150}, {300, 350}); }
};

TEST_F(TwoWallsTest, PressOnEmptySpaceDropsASingleSelectionAtOnce)
{
    Click(220, 205);
    ASSERT_EQ(Selection(), "wall1 ");

    MouseDown(Left, 400, 400);
    EXPECT_EQ(Selection(), "");
    EXPECT_TRUE(Session().Press.BandActive);
    MouseUp(Left, 400, 400);
    EXPECT_FALSE(Session().Press.BandActive);
    EXPECT_FALSE(Session().Press.ButtonHeld);
}

TEST_F(TwoWallsTest, PressOnEmptySpaceKeepsAMultipleSelectionUntilTheRelease)
{
    SelectBothByBand();
    ASSERT_EQ(Selection(), "wall1 wall2 ");

    MouseDown(Left, 400, 400);
    // At the press a click cannot yet be told from a drag; ClickOrDragTest shows that a release
    // farther off leaves the group selected.
    EXPECT_EQ(Selection(), "wall1 wall2 ");
    MouseUp(Left, 400, 400); // a click on empty space
    EXPECT_EQ(Selection(), "");
}

TEST_F(TwoWallsTest, BandReplacesAMultipleSelectionByWhatItEncloses)
{
    SelectBothByBand();
    MouseDown(Left, 150, 150);
    MouseMove(300, 250);
    // Already updated by the move: the band reaches down to 250, past wall 1, which ends at 210,
    // but short of wall 2, which starts at 300.
    EXPECT_EQ(Selection(), "wall1 ");
    EXPECT_EQ((TBandRect{150, 150, 300, 250}), Session().Press.BandRect) << "the band follows the mouse";
    MouseUp(Left, 300, 250);
    EXPECT_EQ(Selection(), "wall1 ");
}

TEST_F(TwoWallsTest, PressOnAMemberMovesTheWholeSelection)
{
    SelectBothByBand();
    ui.Sleeps.clear();
    MouseMove(220, 305); // no button held: no wait, nothing moves
    EXPECT_TRUE(ui.Sleeps.empty());

    // The move is (20, 30), so the first corners go from (200, 200) to (220, 230) and from (200,
    // 300) to (220, 330). One MouseMove gives one wait of 10.
    Drag({220, 305}, {240, 335});
    EXPECT_EQ(ui.Sleeps, std::vector<int>{10});
    EXPECT_EQ(CornersOf(*Plan().WallList.Find(1)), Quad(220, 230, 260, 230, 260, 240, 220, 240));
    EXPECT_EQ(CornersOf(*Plan().WallList.Find(2)), Quad(220, 330, 260, 330, 260, 340, 220, 340));
    EXPECT_EQ(Selection(), "wall1 wall2 ") << "a drag is no click";
}

struct ClickCase {
    TPlanPoint Down, Up;
    bool IsClick;
};

void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << "(" << c.Down.X << ", " << c.Down.Y << ") to (" << c.Up.X << ", " << c.Up.Y << ")";
}

class ClickOrDragTest : public TwoWallsTest, public ::testing::WithParamInterface<ClickCase> {};

// A release without any move: a click deselects the selection (nothing lies under the point),
// a drag leaves it.
TEST_P(ClickOrDragTest, ComparesCoordinateSums)
{
    const ClickCase c = GetParam();
    // Two walls must be selected: a single selection would be gone at the press, whatever the
    // release.
    SelectBothByBand();
    MouseDown(Left, c.Down.X, c.Down.Y);
    MouseUp(Left, c.Up.X, c.Up.Y);
    EXPECT_EQ(Selection(), c.IsClick ? "" : "wall1 wall2 ");
}

// The sums X + Y are compared, and a difference of up to 5 counts as a click. (105, 100) gives 205
// against 200 and is one, (106, 100) gives 206 and is not. Unraised, (-3, 0) would give -3 against
// 10, a drag.
INSTANTIATE_TEST_SUITE_P(Sums, ClickOrDragTest,
                         ::testing::Values(ClickCase{{100, 100}, {103, 98}, true},
                                           ClickCase{{100, 100}, {110, 90}, true},  // equal sums
                                           ClickCase{{100, 100}, {105, 100}, true},
                                           ClickCase{{100, 100}, {106, 100}, false},
                                           ClickCase{{100, 100}, {104, 104}, false},
                                           ClickCase{{5, 5}, {-3, 0}, true})); // raised to (5, 5)

TEST_F(TwoWallsTest, ShiftClickAddsToTheSelection)
{
    Click(220, 205);
    KeyDown(16, ssShift);
    Click(220, 305);
    EXPECT_EQ(Selection(), "wall1 wall2 ");
    KeyUp();
    Click(220, 305);
    EXPECT_EQ(Selection(), "wall2 ");
}

TEST_F(EditorTest, DoorOnAWallPressSelectsTheFirstInOrderClickSelectsBoth)
{
    // The door is built before the wall, so finding wall1 at the press shows that list order
    // decides and not the order of building.
    Build(kindDoor, 200, 200);
    Build(kindWall, 200, 200);
    MouseDown(Left, 220, 205);
    EXPECT_EQ(Selection(), "wall1 ");
    MouseUp(Left, 220, 205);
    EXPECT_EQ(Selection(), "wall1 door1 ");
}

TEST_F(EditorTest, RightClickWithoutGripRotatesAndStartsNoBand)
{
    Build(kindWall, 100, 100);
    MouseDown(Right, 120, 105);
    EXPECT_FALSE(Session().Press.BandActive);
    EXPECT_EQ(Selection(), "wall1 ");
    // The turn happens at the press. About the centre (120, 105) alone the first corner (100, 100)
    // would go to (125, 85); the expected corners are 5 less on both axes, on multiples of ten.
    const auto turned = Quad(120, 80, 120, 120, 110, 120, 110, 80);
    EXPECT_EQ(CornersOf(*Plan().WallList.Find(1)), turned);

    MouseMove(160, 160);
    MouseUp(Right, 160, 160);
    EXPECT_EQ(CornersOf(*Plan().WallList.Find(1)), turned) << "nothing moves after a rotation";
}

TEST_F(EditorTest, DragTowardTheTopLeftStopsAtTheAreaAndRaisesThePoint)
{
    TElementData box = PlacedRecord(kindOtherObject, 0, 0); // holds (5, 5), not (-20, -20)
    box.setCorner(2, 10, 0), box.setCorner(3, 10, 10), box.setCorner(4, 0, 10);
    Build(box);
    Build(kindWall, 30, 30);

    MouseDown(Left, 50, 35);
    MouseMove(40, 25);
    EXPECT_EQ(CornersOf(*Plan().WallList.Find(1)), Quad(20, 20, 60, 20, 60, 30, 20, 30));
    // Raised to (5, 5), this is 35 left and 20 up from the last point and would take the first
    // corner from (20, 20) to (-15, 0); the wall stays where it is.
    MouseMove(-20, -20);
    EXPECT_EQ(CornersOf(*Plan().WallList.Find(1)), Quad(20, 20, 60, 20, 60, 30, 20, 30));
    EXPECT_EQ(StateLineText(), Plan().OtherObjectList.Find(1)->Description) << "status text at (5, 5)";
    MouseUp(Left, -20, -20);
}

TEST_F(EditorTest, KeysSetTheFlagsOnlyAloneAndAnyReleaseClearsBoth)
{
    const struct {
        unsigned Modifiers;
        bool Shift, Ctrl;
    } cases[] = {{ssShift, true, false}, {ssCtrl, false, true}, {ssShift | ssCtrl, false, false},
                 {ssAlt, false, false},  {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Modifiers);
        // The key code is the same in every round, so the flags depend on the modifiers alone;
        // Shift together with Ctrl sets neither.
        KeyDown(65, c.Modifiers);
        EXPECT_EQ(Editor.ShiftHeld, c.Shift);
        EXPECT_EQ(Editor.CtrlHeld, c.Ctrl);
        KeyUp();
        EXPECT_FALSE(Editor.ShiftHeld);
        EXPECT_FALSE(Editor.CtrlHeld);
    }
}

TEST_F(TwoWallsTest, DeleteKeyDeletesTheSelection)
{
    Click(220, 305);
    KeyDown(45, 0);
    EXPECT_EQ(Plan().WallList.Size(), 2u);
    KeyDown(VK_DELETE, 0);
    ASSERT_EQ(Plan().WallList.Size(), 1u);
    EXPECT_NE(Plan().WallList.Find(1), nullptr);
}

TEST_F(EditorTest, StatusTextReadsTheWindowBeforeTheWallAndNothingDuringABand)
{
    Build(kindWall, 200, 200);
    Build(kindWindow, 200, 200);
    MouseMove(220, 205);
    EXPECT_EQ(StateLineText(), Plan().WindowList.Find(1)->Description + Plan().WallList.Find(1)->Description);
    EXPECT_EQ(StateLineText().rfind("Окно: ", 0), 0u);

    MouseDown(Left, 150, 150);
    MouseMove(220, 205);
    EXPECT_EQ(StateLineText(), "");
    MouseUp(Left, 220, 205);
}

// A zero-length wall cannot be dragged by its end: the error ends the move, the button stays
// held until the release.
TEST_F(EditorTest, ErrorEndsTheEventAndTheReleaseClearsTheFlags)
{
    TElementData dot = PlacedRecord(kindWall, 100, 100);
    // With all corners on one point the wall has no length, and so no direction to drag its end
    // along.
    for (int i = 1; i <= 4; ++i)
        dot.setCorner(i, 100, 100);
    Build(dot);
    MouseDown(Left, 100, 100);
    EXPECT_FALSE(RunUserAction([] { MouseMove(150, 150); }));
    EXPECT_EQ(ui.Errors, std::vector<std::string>{"Invalid floating point operation"});
    EXPECT_TRUE(Session().Press.ButtonHeld);
    MouseUp(Left, 150, 150);
    EXPECT_FALSE(Session().Press.ButtonHeld);
}

} // namespace
