// Drawing beyond a click: walls by dragging, room outlines, and doors and windows that cut the
// wall they are placed on.
#include "core/check/CheckPlans.h"
#include "core/analysis/PlanFigures.h"
#include "core/editor/EditorTestSupport.h"

#include "analysis/Pipeline.h"
#include "check/PlanCheck.h"
#include "editor/Drawing.h"
#include "platform/Errors.h"

#include <algorithm>
#include <vector>

namespace {

// Sorted by first corner, so that two plans compare equal whatever order their walls were added
// in. Walls sharing a first corner would have no fixed order; the rooms compared here have none.
std::vector<std::array<TPlanPoint, 4>> WallCorners(const TPlanLists& plan)
{
    std::vector<std::array<TPlanPoint, 4>> walls;
    plan.WallList.ForEach([&](const TWall1& w) { walls.push_back(CornersOf(w)); });
    std::ranges::sort(walls, [](const auto& a, const auto& b) {
        return std::pair(a[0].X, a[0].Y) < std::pair(b[0].X, b[0].Y);
    });
    return walls;
}

// Runs the whole plan check and tells whether it reports at least one finding of this kind.
bool Finds(const TPlanLists& plan, TFindingKind kind)
{
    return std::ranges::any_of(CheckPlan(plan), [kind](const TFinding& f) { return f.Kind == kind; });
}

} // namespace

// ---- walls by dragging ----

struct WallDragCase {
    const char* Name;
    TPlanPoint Press, Release;
    // Corners 1 and 2 follow the drag; 3 and 4 lie 10 units to the right of its direction, so a
    // wall drawn leftwards has its thickness above.
    std::array<TPlanPoint, 4> Corners; // of the one wall drawn
};

class WallDrag : public EditorTest, public testing::WithParamInterface<WallDragCase> {};

TEST_P(WallDrag, DrawsOneWallFromPressToReleaseAsOneStep)
{
    const WallDragCase& c = GetParam();
    SelectForm.WallButton1.Click();
    MouseDown(TMouseButton::Left, c.Press.X, c.Press.Y);
    // A stop halfway makes this a drag of several moves, and the wall must still depend only on
    // where it began and ended.
    MouseMove((c.Press.X + c.Release.X) / 2, (c.Press.Y + c.Release.Y) / 2);
    MouseMove(c.Release.X, c.Release.Y);
    MouseUp(TMouseButton::Left, c.Release.X, c.Release.Y);

    ASSERT_EQ(Plan().WallList.Size(), 1u);
    EXPECT_EQ(CornersOf(Plan().WallList.At(0)), c.Corners);
    // Placing the wall puts the palette back to the edit tool.
    EXPECT_TRUE(SelectForm.EditToolDown());
    Plan().Undo();
    EXPECT_TRUE(Plan().WallList.Empty());
    EXPECT_FALSE(Plan().CanUndo());
}

// Points go down to the grid line, not to the nearest one: a press at 309 starts at 300. The
// slanted wall runs (200, 150), 250 long, so its thickness of 10 is the offset (-6, 8), which
// takes (300, 250) to (294, 258).
INSTANTIATE_TEST_SUITE_P(
    Drags, WallDrag,
    testing::Values(
        WallDragCase{"Horizontal", {100, 100}, {307, 104}, {{{100, 100}, {300, 100}, {300, 110}, {100, 110}}}},
        WallDragCase{"Leftwards", {309, 100}, {100, 100}, {{{300, 100}, {100, 100}, {100, 90}, {300, 90}}}},
        WallDragCase{"Vertical", {100, 100}, {104, 309}, {{{100, 100}, {100, 300}, {90, 300}, {90, 100}}}},
        WallDragCase{"Slanted", {100, 100}, {300, 250}, {{{100, 100}, {300, 250}, {294, 258}, {94, 108}}}},
        // 9.4 degrees off: held horizontal or vertical.
        WallDragCase{"HeldHorizontal", {100, 100}, {300, 133}, {{{100, 100}, {300, 100}, {300, 110}, {100, 110}}}},
        WallDragCase{"HeldVertical", {100, 100}, {133, 300}, {{{100, 100}, {100, 300}, {90, 300}, {90, 100}}}},
        // 11.3 degrees off: drawn as it goes.
        WallDragCase{"BeyondTenDegrees", {100, 100}, {300, 140}, {{{100, 100}, {300, 140}, {298, 150}, {98, 110}}}},
        // A hand's jitter is a click: the wall of the click, 40 long.
        WallDragCase{"JitterIsAClick", {100, 100}, {103, 98}, {{{100, 100}, {140, 100}, {140, 110}, {100, 110}}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The release point decides, not the way there: the mouse was 200 units away, but lets go beside
// the press.
TEST_F(EditorTest, AWallDrawnBackToItsStartIsTheWallOfAClick)
{
    SelectForm.WallButton1.Click();
    MouseDown(TMouseButton::Left, 100, 100);
    MouseMove(300, 100);
    MouseMove(101, 102);
    MouseUp(TMouseButton::Left, 101, 102);
    ASSERT_EQ(Plan().WallList.Size(), 1u);
    EXPECT_EQ(CornersOf(Plan().WallList.At(0)), Quad(100, 100, 140, 100, 140, 110, 100, 110));
}

// ---- room outlines ----

struct OutlineCase {
    const char* Name;
    std::vector<TPlanPoint> Corners; // as clicked, off the grid by a few units
    bool CloseWithEnter;             // else a double-click on the last corner
    TPlanPoint Inside;               // a protected object's corner, inside the room
};

class RoomOutline : public EditorTest, public testing::WithParamInterface<OutlineCase> {};

TEST_P(RoomOutline, ClosesIntoOneWallPerSideAsOneStepWithNoGap)
{
    const OutlineCase& c = GetParam();
    // The object gives the check for unenclosed targets something to find if the walls do not
    // close round it.
    Build(kindProtectedObject, c.Inside.X, c.Inside.Y);
    SelectForm.ThicknessWall.SetValue(250);
    // Started after the object is placed, so undoing the outline cannot take the object away.
    Plan().StartHistory();

    SelectForm.RoomOutlineButton.Click();
    for (std::size_t i = 0; i < c.Corners.size(); ++i) {
        const TPlanPoint p = c.Corners[i];
        MouseMove(p.X, p.Y);
        Click(p.X, p.Y);
        if (i + 1 == c.Corners.size() && !c.CloseWithEnter) {
            // A double-click arrives after a complete first click, so the last corner is already
            // set when it comes; it must close the outline without adding another corner.
            MouseDoubleClick(TMouseButton::Left, p.X, p.Y);
            MouseUp(TMouseButton::Left, p.X, p.Y);
        }
    }
    if (c.CloseWithEnter)
        KeyDown(VK_RETURN, 0);

    // The side from the last corner back to the first is drawn too, so there are as many walls as
    // corners.
    ASSERT_EQ(Plan().WallList.Size(), c.Corners.size());
    Plan().WallList.ForEach([](const TWall1& w) { EXPECT_EQ(w.Data.Thickness, 250); });
    EXPECT_FALSE(Finds(Plan(), TFindingKind::WallGap));
    EXPECT_FALSE(Finds(Plan(), TFindingKind::UnenclosedTarget));
    EXPECT_TRUE(SelectForm.EditToolDown());
    EXPECT_TRUE(Session().Outline.empty());

    // One undo takes back all the sides together and leaves the object.
    Plan().Undo();
    EXPECT_TRUE(Plan().WallList.Empty());
    EXPECT_EQ(Plan().ProtectedObjectList.Size(), 1u);
    EXPECT_FALSE(Plan().CanUndo());
}

// The triangle brings slanted sides, the anticlockwise rectangle puts the wall thickness on the
// other side of the outline, and the L has an inward corner at (250, 250).
INSTANTIATE_TEST_SUITE_P(
    Outlines, RoomOutline,
    testing::Values(OutlineCase{"Triangle", {{101, 102}, {404, 100}, {250, 356}}, false, {240, 170}},
                    OutlineCase{"Rectangle", {{42, 41}, {443, 40}, {440, 345}, {40, 340}}, true, {300, 180}},
                    OutlineCase{"RectangleAntiClockwise", {{40, 40}, {40, 340}, {440, 340}, {440, 40}}, false,
                                {300, 180}},
                    OutlineCase{"LShapedSixCorners",
                                {{100, 100}, {400, 100}, {400, 250}, {250, 250}, {250, 400}, {100, 400}},
                                true,
                                {150, 150}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditorTest, AnOutlineGivenUpOrTooShortMakesNoWall)
{
    SelectForm.RoomOutlineButton.Click();
    Click(100, 100);
    Click(300, 100);
    // Two corners enclose nothing, so Enter is refused but keeps them.
    EXPECT_THROW(KeyDown(VK_RETURN, 0), rt::InputError);
    EXPECT_TRUE(Plan().WallList.Empty());
    EXPECT_EQ(Session().Outline.size(), 2u); // the corners wait for a third

    Click(300, 300);
    // Three corners would have been enough to close, so it is the cancelling that leaves the next
    // Enter without effect.
    EXPECT_TRUE(CancelOutline());
    KeyDown(VK_RETURN, 0);
    EXPECT_TRUE(Plan().WallList.Empty());
    EXPECT_FALSE(Plan().CanUndo());
}

// ---- openings cut their wall ----

struct OpeningCase {
    const char* Name;
    uint8_t Kind;
    int32_t X; // the opening's first corner on the top side, 40 long
};

class OpeningOnWall : public EditorTest, public testing::WithParamInterface<OpeningCase> {
public:
    // The room of four sides round (40, 40)-(440, 340) and a protected object, the top side
    // cut for the opening from x to x + 40 or running on under it.
    static TPlan Room(const OpeningCase* cut)
    {
        // The sides run clockwise on the screen, each starting where the one before ends. A cut at
        // 200 gives a wall from 40 to 200, the opening from 200 to 240 and a wall from 240 to 440.
        TPlan p;
        if (cut) {
            // An opening at a corner leaves no wall on that side, and a strip of zero length must
            // not be added: at 40 this piece is skipped, at 400 the one after the opening.
            if (cut->X > 40)
                p.Strip(kindWall, {40, 40}, {cut->X, 40});
            p.Strip(cut->Kind, {cut->X, 40}, {cut->X + 40, 40});
            if (cut->X + 40 < 440)
                p.Strip(kindWall, {cut->X + 40, 40}, {440, 40});
        } else {
            p.Strip(kindWall, {40, 40}, {440, 40});
        }
        p.Strip(kindWall, {440, 40}, {440, 340});
        p.Strip(kindWall, {440, 340}, {40, 340});
        p.Strip(kindWall, {40, 340}, {40, 40});
        p.Box(kindProtectedObject, {300, 180});
        return p;
    }

    static void PlaceOpening(const OpeningCase& c)
    {
        PutPlan(Plan(), Room(nullptr));
        (c.Kind == kindDoor ? SelectForm.DoorButton1 : SelectForm.WindowButton1).Click();
        // Slightly off the grid: for an opening at 200 the click at (203, 44) lands on (200, 40),
        // the wall's own line.
        Click(c.X + 3, 44);
    }
};

TEST_P(OpeningOnWall, IsCutIntoItsWallAsTheRoomDrawnCutInOneStep)
{
    const OpeningCase& c = GetParam();
    PlaceOpening(c);

    // The expected plan is the same room drawn with the gap from the start, so walls and analysis
    // figures must both agree with it.
    const auto drawnCut = DocumentOf(Room(&c));
    EXPECT_EQ(WallCorners(Plan()), WallCorners(*drawnCut));
    EXPECT_FALSE(Finds(Plan(), TFindingKind::OpeningOnWall));
    const TFigures figures = Analyse(Plan());
    EXPECT_EQ(figures, Analyse(*drawnCut));

    // The opening and the cut are one step: a single undo brings back the whole wall.
    Plan().Undo();
    EXPECT_EQ(WallCorners(Plan()), WallCorners(*DocumentOf(Room(nullptr))));
    EXPECT_FALSE(Plan().CanUndo());
}

TEST_P(OpeningOnWall, LeavesTheWallWholeWithTheOptionOff)
{
    const OpeningCase& c = GetParam();
    // Set before the opening is placed, since the cut happens on placing.
    Editor.Options.CutOpenings = false;
    PlaceOpening(c);

    EXPECT_EQ(WallCorners(Plan()), WallCorners(*DocumentOf(Room(nullptr))));
    EXPECT_TRUE(Finds(Plan(), TFindingKind::OpeningOnWall));
    // The figures differ when the wall runs on under the opening, so their equality in the test
    // above does depend on the cut.
    EXPECT_NE(Analyse(Plan()), Analyse(*DocumentOf(Room(&c))));
}

// An opening in the middle leaves two pieces of the top wall, five walls in all; one at either end
// leaves a single piece and four walls.
INSTANTIATE_TEST_SUITE_P(Openings, OpeningOnWall,
                         testing::Values(OpeningCase{"WindowInTheMiddle", kindWindow, 200},
                                         OpeningCase{"DoorInTheMiddle", kindDoor, 200},
                                         OpeningCase{"DoorAtTheStart", kindDoor, 40},
                                         OpeningCase{"WindowAtTheEnd", kindWindow, 400}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- where a point lands, and measures ----

TEST_F(EditorTest, TheCrossAndTheStatusShowWhereThePointLandsInMetres)
{
    SelectForm.WallButton1.Click();
    MouseMove(47, 63);
    ASSERT_TRUE(Session().Landing);
    // At 20 units to the metre, (40, 60) reads as 2.00 and 3.00 m.
    EXPECT_EQ(*Session().Landing, (TPlanPoint{40, 60}));
    EXPECT_EQ(MeasureLineText(), "x 2.00, y 3.00 м");

    // A grip in hand lands where the grid takes it, not where the mouse is.
    Click(47, 63);
    MouseMove(500, 500);
    SelectForm.MouseButton1.Click();
    // The click placed a wall from (40, 60) to (80, 70), so (80, 65) is the middle of its right
    // end, where the grip is.
    MouseDown(TMouseButton::Left, 80, 65);
    MouseMove(219, 67);
    // The grip pulled to 219 lands at 210, which makes the wall 170 units long: the 8.50 m read
    // below.
    EXPECT_EQ(*Session().Landing, (TPlanPoint{210, 60}));
    MouseUp(TMouseButton::Left, 219, 67);
    EXPECT_FALSE(Session().Landing);
    // Over the wall: its length.
    MouseMove(100, 65);
    EXPECT_EQ(MeasureLineText(), "длина 8.50 м");
}

// Two clicks place two detectors with one choice of the tool, and the palette still holds it;
// without the option a placed wall brings back the edit tool.
TEST_F(EditorTest, KeptToolPlacesAgainUntilEscape)
{
    Editor.Options.KeepTool = true;
    SelectForm.MoveDetButton.Click();
    Click(100, 100);
    Click(200, 100);
    EXPECT_EQ(Plan().MotionDetectorList.Size(), 2u);
    EXPECT_EQ(SelectForm.DownPlacingKind(), kindMotionDetector);
}

struct RulerCase {
    TPlanPoint From, To;
    const char* Text;
};

// Angles count anticlockwise from the right, with y growing downwards. From (100, 100) to (160,
// 180) is (60, 80), 100 units or 5.00 m, and 53 degrees below the horizontal reads as 307.
TEST_F(EditorTest, TheRulerMeasuresDistanceAndAngleAndChangesNothing)
{
    Build(kindWall, 100, 100);
    Plan().StartHistory();
    SelectForm.RulerButton.Click();
    for (const RulerCase& c : {RulerCase{{100, 100}, {160, 180}, "5.00 м, 307°"},
                               RulerCase{{100, 100}, {300, 100}, "10.00 м, 0°"},
                               RulerCase{{100, 300}, {100, 100}, "10.00 м, 90°"}}) {
        EXPECT_EQ(RulerText(c.From, c.To), c.Text);
        // Two of the drags start on the wall's corner and one ends there, so a ruler that took
        // hold of elements would show in the checks below.
        Drag(c.From, c.To);
    }
    EXPECT_FALSE(Plan().CanUndo());
    EXPECT_EQ(CornersOf(Plan().WallList.At(0)), Quad(100, 100, 140, 100, 140, 110, 100, 110));
}
