// Geometry of the quadrilateral elements: edges, inside test, grips, drags, moves, turns.
#include "core/model/PlanFixture.h"

#include "model/FourBox.h"
#include "model/Wall.h"
#include "platform/Errors.h"

#include <climits>

namespace {

// Googletest builds a new fixture for each test, so every test starts from the same selected
// strip, 40 long and 10 thick, and no drag or move leaks into the next.
class StripTest : public PlanTest {
protected:
    TWall1 wall = Placed<TWall1>(kindWall, 100, 100);
};

TEST_F(StripTest, PlacedStripHasItsEdgeLines)
{
    EXPECT_EQ(CornersOf(wall), Quad(100, 100, 140, 100, 140, 110, 100, 110));
    // Corners[0] carries the line A*x + B*y + C of the edge from corner 1 to corner 2. Here that
    // is 40*y - 4000, which is 0 on y = 100 and positive towards the interior, such as 200 at
    // (120,105).
    const TCornerEdge& e1 = wall.Corners[0];
    EXPECT_EQ(e1.A, 0);
    EXPECT_EQ(e1.B, 40);
    EXPECT_EQ(e1.C, -4000);
    EXPECT_DOUBLE_EQ(e1.Length, 40.0);
    EXPECT_DOUBLE_EQ(wall.Corners[1].Length, 10.0);
    EXPECT_TRUE(wall.Selected);
}

TEST_F(StripTest, InsideMeansStrictlyOnTheInnerSideOfEveryEdge)
{
    struct Case {
        int32_t x, y;
        bool inside;
    };
    // A point on an edge gives 0 for that edge and so counts as outside; (139,109) is the last
    // whole point inside next to corner 3.
    for (const Case c : {Case{120, 105, true}, Case{120, 100, false}, Case{100, 100, false}, Case{139, 109, true},
                         Case{140, 105, false}, Case{120, 111, false}}) {
        wall.Unselect();
        // The nonzero residue shows that a hit drops what an earlier move left over, while a miss
        // leaves it alone.
        wall.ResidueX = 5;
        EXPECT_EQ(wall.SelectAt(c.x, c.y), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(wall.Selected, c.inside);
        EXPECT_EQ(wall.ResidueX, c.inside ? 0 : 5);
        EXPECT_EQ(wall.NameAt(c.x, c.y).empty(), !c.inside);
    }
}

TEST_F(StripTest, HitGripFindsTheEndWithinReachAndSelects)
{
    struct Case {
        int32_t x, y;
        int grip;
    };
    // Reach is measured from the middle of each short side, (100,105) and (140,105), and is 10 on
    // each axis, inclusive. So (90,115) is 10 away both ways and hits end 1, while (89,105) is 11
    // away and misses.
    for (const Case c : {Case{104, 108, 1}, Case{136, 103, 2}, Case{120, 105, 0}, Case{90, 115, 1}, Case{89, 105, 0},
                         Case{150, 95, 2}, Case{150, 94, 0}}) {
        wall.Unselect();
        EXPECT_EQ(wall.HitGrip(c.x, c.y), c.grip) << c.x << "," << c.y;
        EXPECT_EQ(wall.Selected, c.grip != 0);
    }
}

struct DragCase {
    const char* name;
    bool ctrl;
    int32_t x, y;
    int grip;
    std::array<TPlanPoint, 4> corners;
};

// Googletest calls this to describe a failing case, so the message shows the case name instead of
// raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class StripDragTest : public StripTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(StripDragTest, DragRebuildsAStripTenThick)
{
    const DragCase& c = GetParam();
    snap = c.ctrl ? TSnap::Free : TSnap::Grid;
    // This has to be a copy: a reference would follow the drag and the last check could not fail.
    const TCornerEdge edgeBefore = wall.Corners[0];
    wall.DragGrip(c.x, c.y, c.grip, snap);
    EXPECT_EQ(CornersOf(wall), c.corners);
    // The edge lines wait for the release of the mouse button.
    EXPECT_EQ(wall.Corners[0].C, edgeBefore.C);
}

// The point is snapped before it is judged. (110,105) becomes (110,100), whose coordinate sum 210
// is only 10 from the 200 of corner 1, so the strip stays as it was. (15,100) becomes x = 10,
// below the strip's lowest allowed 16. In DiagonalEnd corner 3 is corner 2 plus (0,10), the normal
// of the side before the drag.
INSTANTIATE_TEST_SUITE_P(
    Cases, StripDragTest,
    ::testing::Values(DragCase{"EndToTheRight", false, 200, 100, 2, Quad(100, 100, 200, 100, 200, 110, 100, 110)},
                      DragCase{"SnappedFirst", false, 209, 108, 2, Quad(100, 100, 200, 100, 200, 110, 100, 110)},
                      DragCase{"SumsTooClose", false, 110, 105, 2, Quad(100, 100, 140, 100, 140, 110, 100, 110)},
                      DragCase{"OutsideTheArea", false, 15, 100, 2, Quad(100, 100, 140, 100, 140, 110, 100, 110)},
                      DragCase{"FirstEndDown", false, 100, 40, 1, Quad(100, 40, 140, 100, 140, 110, 100, 50)},
                      DragCase{"DiagonalEnd", false, 130, 130, 2, Quad(100, 100, 130, 130, 130, 140, 100, 110)},
                      DragCase{"GridSwitchHeld", true, 205, 107, 2, Quad(100, 100, 205, 107, 205, 117, 100, 110)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StripTest, DragUsesTheNormalOfTheOldSideOneTwo)
{
    // This drag still offsets by (0,10), from the horizontal side, and leaves corner 3 at
    // (130,140). The next one rebuilds both far corners from the tilted side: 130 - 7 = 123 and
    // 130 + 7 = 137 for corner 3, 43 and 57 for corner 4.
    wall.DragGrip(130, 130, 2, snap);
    // Side 1-2 now runs at 45 degrees: the offset is (round(-7.07), round(7.07)).
    wall.DragGrip(50, 50, 1, snap);
    EXPECT_EQ(CornersOf(wall), Quad(50, 50, 130, 130, 123, 137, 43, 57));
}

TEST_F(StripTest, RotateTurnsClockwiseAboutTheSnappedPivot)
{
    // The pivot snaps to (120,100), and an offset (dx,dy) from it becomes (-dy,dx): corner 3 at
    // (20,10) goes to (-10,20), which is (110,120). The inside test is right at once, so a turn
    // refreshes the edge lines, unlike a drag or a move.
    wall.Rotate90(124, 107, snap);
    EXPECT_EQ(CornersOf(wall), Quad(120, 80, 120, 120, 110, 120, 110, 80));
    EXPECT_TRUE(wall.Contains(115, 100));
    // Three more quarter turns complete the circle, so whole-number corners must come back without
    // drift.
    for (int i = 0; i < 3; ++i)
        wall.Rotate90(120, 100, snap);
    EXPECT_EQ(CornersOf(wall), Quad(100, 100, 140, 100, 140, 110, 100, 110));
    EXPECT_TRUE(wall.Contains(120, 105));

    wall.Unselect();
    wall.Rotate90(120, 100, snap);
    EXPECT_EQ(wall.Corner(1), (TPlanPoint{100, 100}));
}

TEST_F(PlanTest, SnapToGridTruncatesTowardZeroUnlessTheGridSwitchIsSet)
{
    struct Case {
        int32_t in, out;
    };
    // Snapping drops the last digit rather than rounding: 29 gives 20, and -7 gives 0 rather than
    // -10.
    for (const Case c : {Case{17, 10}, Case{29, 20}, Case{30, 30}, Case{-7, 0}, Case{-17, -10}, Case{0, 0}}) {
        int32_t x = c.in, y = c.in;
        TWall1::SnapToGrid(x, y, snap);
        EXPECT_EQ(x, c.out) << c.in;
        EXPECT_EQ(y, c.out) << c.in;
        snap = TSnap::Free;
        x = c.in;
        TWall1::SnapToGrid(x, y, snap);
        EXPECT_EQ(x, c.in);
        snap = TSnap::Grid;
    }
}

TEST_F(StripTest, ResidueKeepsMovesSmallerThanTheGridStep)
{
    const int32_t xs[] = {100, 100, 100, 110};
    const int32_t residues[] = {3, 6, 9, 2};
    // Each call asks for 3, less than the step of 10, so only the residue grows: 3, 6, 9. The
    // fourth makes 12, of which 10 moves the strip and 2 stays behind.
    for (int i = 0; i < 4; ++i) {
        wall.MoveBy(3, 0, snap);
        EXPECT_EQ(wall.Corner(1).X, xs[i]);
        EXPECT_EQ(wall.Corner(3).X, xs[i] + 40);
        EXPECT_EQ(wall.ResidueX, residues[i]);
        EXPECT_EQ(wall.ResidueY, 0);
    }

    snap = TSnap::Free;
    // Drops the 2 left from the loop, so that the free move starts clean from (110,100) and lands
    // exactly 3 right and 4 up.
    wall.ResetResidue();
    wall.MoveBy(3, -4, snap);
    EXPECT_EQ(wall.Corner(1), (TPlanPoint{113, 96}));
    EXPECT_EQ(wall.ResidueX, 0);
    EXPECT_EQ(wall.ResidueY, 0);

    wall.Unselect();
    wall.MoveBy(50, 50, snap);
    EXPECT_EQ(wall.Corner(1), (TPlanPoint{113, 96}));
}

TEST_F(StripTest, MovedCornersReachTheRecordOnlyThroughStoreGeometry)
{
    // A move changes the corners alone. The record follows at StoreGeometry and the edge lines at
    // ComputeEdges, so a caller that needs either must make that call after moving.
    wall.MoveBy(20, 30, snap);
    EXPECT_EQ(wall.Data.X1, 100);
    // The inside test keeps the old edge lines until they are recomputed.
    EXPECT_TRUE(wall.Contains(120, 105));
    wall.StoreGeometry();
    EXPECT_EQ(wall.Data.X1, 120);
    EXPECT_EQ(wall.Data.Y3, 140);
    wall.ComputeEdges();
    EXPECT_FALSE(wall.Contains(120, 105));
    EXPECT_TRUE(wall.Contains(140, 135));
}

TEST_F(PlanTest, RecordReadBackKeepsItsFieldsWithCornersSnapped)
{
    TElementData r = PlacedRecord(kindWall, 103, 107);
    r.Thickness = 350;
    r.Raw[2] = 0x5A; // reserved bytes travel with the record
    TWall1 wall;
    wall.InitFromRecord(r);
    wall.StoreGeometry();
    TElementData expected = r;
    // Only the corners may differ after the round trip: 103 and 107 both become 100, while
    // thickness and the raw bytes must match exactly.
    for (int i = 1; i <= 4; ++i)
        expected.setCorner(i, r.cornerX(i) / 10 * 10, r.cornerY(i) / 10 * 10);
    EXPECT_EQ(wall.Data.toBytes(), expected.toBytes());
}

TEST_F(StripTest, SelectInRectNeedsEveryCornerStrictlyInside)
{
    struct Case {
        int32_t x1, y1, x2, y2;
        bool selected;
    };
    // The rectangle may be given from any of its corners. A side that only touches the strip, such
    // as x = 100 or y = 110, does not enclose it.
    for (const Case c : {Case{95, 95, 145, 115, true}, Case{145, 115, 95, 95, true}, Case{145, 95, 95, 115, true},
                         Case{100, 95, 145, 115, false}, Case{95, 95, 145, 110, false}, Case{0, 0, 120, 120, false}}) {
        // Starting from the opposite state proves that the call both sets and clears the
        // selection.
        wall.Selected = !c.selected;
        wall.SelectInRect(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(wall.Selected, c.selected) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
    }
}

TEST_F(PlanTest, CanMoveByKeepsCornersInTheFamilyArea)
{
    TWall1 wall = Placed<TWall1>(kindWall, 100, 100);
    TFourBox1 box = Placed<TFourBox1>(kindOtherObject, 100, 100);
    // Strips may go down to 16 (100 - 84) and boxes down to 3 (100 - 97) on either axis. An
    // unselected element would not move anyway, so any distance is accepted for it.
    EXPECT_TRUE(wall.CanMoveBy(-84, -84));
    EXPECT_FALSE(wall.CanMoveBy(-85, 0));
    EXPECT_FALSE(wall.CanMoveBy(0, -85));
    EXPECT_TRUE(box.CanMoveBy(-97, -97));
    EXPECT_FALSE(box.CanMoveBy(-98, 0));
    wall.Unselect();
    EXPECT_TRUE(wall.CanMoveBy(-1000, -1000));
}

TEST_F(PlanTest, BoxCornersMoveFreelyAndAllFourAreGrips)
{
    TFourBox1 box = Placed<TFourBox1>(kindOtherObject, 100, 100);
    EXPECT_EQ(CornersOf(box), Quad(100, 100, 140, 100, 140, 140, 100, 140));
    struct Case {
        int32_t x, y;
        int grip;
    };
    for (const Case c : {Case{95, 108, 1}, Case{131, 91, 2}, Case{145, 145, 3}, Case{110, 150, 4}, Case{120, 120, 0}})
        EXPECT_EQ(box.HitGrip(c.x, c.y), c.grip) << c.x << "," << c.y;

    box.DragGrip(57, 63, 3, snap); // across the opposite side: nothing keeps the box convex
    EXPECT_EQ(CornersOf(box), Quad(100, 100, 140, 100, 50, 60, 100, 140));
    // For a box the area limit is tested on the raw point: 2 is below 3 and is refused, while the
    // next drag's 3 passes and only then snaps to 0.
    box.DragGrip(2, 50, 1, snap);
    EXPECT_EQ(box.Corner(1), (TPlanPoint{100, 100}));
    box.DragGrip(3, 59, 1, snap);
    EXPECT_EQ(box.Corner(1), (TPlanPoint{0, 50}));
}

TEST_F(PlanTest, EdgeArithmeticBeyondThirtyTwoBitsIsAnOverflow)
{
    struct Case {
        int32_t x, y, width;
        bool overflows;
    };
    // The squared length has to fit in 32 bits: 46340 squared is 2147395600, just under the limit
    // of 2147483647, and 46350 squared is over it. In the last two cases the lengths are small,
    // but a side's extent times a coordinate is too large, such as 40 * 100000000.
    for (const Case c : {Case{0, 0, 46340, false}, Case{0, 0, 46350, true}, Case{100000000, 100000000, 40, true},
                         Case{-2147483640, 0, 40, true}}) {
        TElementData r = PlacedRecord(kindWall, c.x, c.y);
        r.setCorner(2, c.x + c.width, c.y);
        r.setCorner(3, c.x + c.width, c.y + 10);
        TWall1 wall;
        if (c.overflows)
            EXPECT_THROW(wall.InitFromRecord(r), rt::IntOverflowError) << c.x << " " << c.width;
        else
            EXPECT_NO_THROW(wall.InitFromRecord(r));
    }
    TWall1 wall = Placed<TWall1>(kindWall, 100, 100);
    // Testing a point multiplies its coordinates by the edge factors, so a far point raises the
    // error as well instead of wrapping to a wrong side.
    EXPECT_THROW(wall.SelectAt(INT_MAX, 0), rt::IntOverflowError);
}

} // namespace
