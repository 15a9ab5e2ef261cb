// The element list: numbering, walks where the first answer wins, deletion, drags, marks.
#include "core/model/PlanFixture.h"

#include "detectors/MoveDets.h"
#include "detectors/PeriDets.h"
#include "model/CtrlBlks.h"
#include "model/Doors.h"
#include "model/ExpnsBox.h"
#include "model/FoursBox.h"
#include "model/Walls.h"
#include "model/wins1.h"

#include <vector>

namespace {

// Exercises the element lists, mostly through a TWallList that ListTest fills with walls of known
// position and strength. Two concepts with static assertions first settle at compile time which
// list types offer MarkElement and WaveHit. The tests then follow the state the list keeps:
// numbers handed out by Add, and selection flags that decide what deletion, moves and rotation
// touch. A move has to be opened by BeginMove and a grip drag by HitGrip; EndDrag closes either.
template <class L>
concept HasMarkElement = requires(L& l) { l.MarkElement(1, false); };
// Asked of a const list, so WaveHit must be callable without modifying the list; the result goes
// out through h.
template <class L>
concept HasWaveHit = requires(const L& l, TEdgeHit& h) { l.WaveHit(0.0, 0.0, 1.0, 0.0, h); };

// Lists offer exactly the operations their kind supports.
static_assert(HasMarkElement<TWallList> && HasMarkElement<TDoorList> && HasMarkElement<TWindowList> &&
              HasMarkElement<TOtherObjectList> && HasMarkElement<TMotionDetectorList> &&
              HasMarkElement<TPerimeterDetectorList>);
// Giving either of these lists a MarkElement stops the build here.
static_assert(!HasMarkElement<TProtectedObjectList> && !HasMarkElement<TControlUnitList>);
static_assert(HasWaveHit<TWallList> && HasWaveHit<TDoorList> && HasWaveHit<TWindowList> &&
              HasWaveHit<TOtherObjectList> && HasWaveHit<TProtectedObjectList>);
static_assert(!HasWaveHit<TControlUnitList> && !HasWaveHit<TMotionDetectorList> &&
              !HasWaveHit<TPerimeterDetectorList>);

// GoogleTest makes a new fixture object for each test, so the list starts empty and its numbering
// at 1.
class ListTest : public PlanTest {
protected:
    TWallList list;

    // Walls side by side along y = 100, 50 apart; element n starts at x = 50 + 50 n.
    void AddWalls(int n)
    {
        for (int i = 1; i <= n; ++i) {
            TElementData r = PlacedRecord(kindWall, 50 + 50 * i, 100);
            // Serves as a tag that shows which wall a record came from: wall 3 carries 30. The
            // field is eight bits wide, so n may not exceed 25.
            r.Strength = static_cast<uint8_t>(10 * i);
            list.Add(r);
        }
    }

    std::vector<int32_t> Numbers() const
    {
        std::vector<int32_t> numbers;
        list.ForEach([&](const TWall1& w) { numbers.push_back(w.Number); });
        return numbers;
    }

    // The mask needs an entry for every element in the list, in list order, as the indexing is
    // unchecked.
    void SelectOnly(const std::vector<bool>& mask)
    {
        int i = 0;
        for (TWall1& w : list.Elements())
            w.Selected = mask[i++];
    }
};

TEST_F(ListTest, NumbersAreNotReusedWhileTheListHoldsElements)
{
    AddWalls(3);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1, 2, 3}));
    SelectOnly({false, true, false});
    list.DeleteSelected();
    list.Add(PlacedRecord(kindWall, 300, 300));
    // Number 2 was deleted, yet the new wall gets 4. Count is therefore the last number given out,
    // 4, and not the number of elements, which is 3.
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(list.Count, 4);

    SelectOnly({true, true, true});
    list.DeleteSelected();
    list.Add(PlacedRecord(kindWall, 300, 300));
    // Deleting the last element restarts the numbering, just as Clear does below.
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1}));

    list.Clear();
    list.Add(PlacedRecord(kindWall, 300, 300));
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1}));
}

TEST_F(ListTest, DeleteSelectedKeepsTheOthersInOrder)
{
    struct Case {
        std::vector<bool> selected;
        std::vector<int32_t> left;
    };
    for (const Case& c : {Case{{true, false, false}, {2, 3}}, Case{{false, false, true}, {1, 2}},
                          Case{{true, true, true}, {}}, Case{{false, false, false}, {1, 2, 3}},
                          Case{{true, false, true}, {2}}, Case{{false, true, true}, {1}}}) {
        // Also restarts the numbering, which lets each case expect numbers from 1 to 3.
        list.Clear();
        AddWalls(3);
        SelectOnly(c.selected);
        list.DeleteSelected();
        EXPECT_EQ(Numbers(), c.left);
    }
}

TEST_F(ListTest, FirstElementInListOrderWins)
{
    TElementData r = PlacedRecord(kindWall, 100, 100);
    list.Add(r);
    r.Material = 3;
    list.Add(r);
    // Added walls are selected from the start; without this the checks on Selected would prove
    // nothing.
    list.UnselectAll();

    EXPECT_TRUE(list.SelectAt(120, 105));
    EXPECT_TRUE(list.Elements()[0].Selected);
    EXPECT_FALSE(list.Elements()[1].Selected);
    // Both walls cover the point, and only their material tells them apart: steel is the first
    // one, with Material 0.
    EXPECT_EQ(list.NameAt(120, 105), "Стена: сталь. Прочность: 90% ");
    EXPECT_EQ(list.NameAt(120, 125), "");
    EXPECT_FALSE(list.SelectAt(120, 125));

    list.UnselectAll();
    EXPECT_TRUE(list.HitGrip(104, 108));
    EXPECT_EQ(list.Grip, 1);
    EXPECT_EQ(list.GripElement, &list.Elements()[0]);
    EXPECT_FALSE(list.Elements()[1].Selected);
    // The middle of the wall is no grip, and a miss resets Grip to 0.
    EXPECT_FALSE(list.HitGrip(120, 105));
    EXPECT_EQ(list.Grip, 0);
}

TEST_F(ListTest, GetSelectedReportsTheCountAndTheLastSelected)
{
    AddWalls(3);
    int32_t number = -1;
    TElementData record;
    record.Strength = 99;

    list.UnselectAll();
    // With nothing selected the output arguments keep what the caller put in, hence the odd
    // starting values.
    EXPECT_EQ(list.GetSelected(number, record), 0);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(record.Strength, 99);

    SelectOnly({true, false, true});
    // Walls 1 and 3 are selected: the result counts both, while number and record describe wall 3,
    // with strength 30 and X1 = 50 + 50 * 3 = 200.
    EXPECT_EQ(list.GetSelected(number, record), 2);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(record.Strength, 30);
    EXPECT_EQ(record.X1, 200);
}

TEST_F(ListTest, MarkElementAddsMarksAndClearRemovesAll)
{
    AddWalls(3);
    const auto marks = [&] {
        std::vector<bool> m;
        list.ForEach([&](const TWall1& w) { m.push_back(w.Marked); });
        return m;
    };
    list.MarkElement(2, false);
    list.MarkElement(3, false);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, true}));
    // No wall has number 7, so nothing changes; marking wall 2 again leaves it marked and does not
    // toggle it.
    list.MarkElement(7, false);
    list.MarkElement(2, false);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, true}));
    // With true the call removes all marks and sets none, not even on the number passed.
    list.MarkElement(1, true);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));
}

TEST_F(ListTest, ApplyRecordReachesTheElementWithThatNumber)
{
    AddWalls(3);
    TElementData r = PlacedRecord(kindWall, 0, 0);
    r.Strength = 42;
    r.Colour = RGB(1, 2, 3);
    // The record's corners at (0, 0) are not taken over: wall 2 stays at (150, 100).
    list.ApplyRecord(2, r);
    EXPECT_EQ(list.Elements()[1].Description, "Стена: сталь. Прочность: 42% ");
    EXPECT_EQ(list.Elements()[1].Colour, RGB(1, 2, 3));
    EXPECT_EQ(list.Elements()[1].Corner(1), (TPlanPoint{150, 100}));
    EXPECT_EQ(list.Elements()[0].Data.Strength, 10);
    EXPECT_EQ(list.Elements()[2].Data.Strength, 30);
}

TEST_F(ListTest, CanMoveSelectedRaisesThePointAndAsksTheSelection)
{
    int32_t x = 3, y = 100;
    EXPECT_TRUE(list.CanMoveSelected(x, y)) << "an empty list allows every move";
    // The point is passed by reference and written back: x = 3 is raised to 5, y = 100 is left
    // alone.
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 100);

    AddWalls(2); // selected, first at x = 100
    // The drag starts on wall 1's first corner, so the target x is also where that corner would
    // land: 16 is allowed, 15 refused.
    list.SetLastPos(100, 100);
    x = 16, y = 100;
    EXPECT_TRUE(list.CanMoveSelected(x, y));
    x = 15;
    EXPECT_FALSE(list.CanMoveSelected(x, y));
    list.UnselectAll();
    EXPECT_TRUE(list.CanMoveSelected(x, y));
}

TEST_F(ListTest, MoveSelectedOnlyBetweenBeginMoveAndEndDrag)
{
    AddWalls(2);
    list.Elements()[1].Unselect();
    list.SetLastPos(100, 100);

    // No BeginMove yet, so neither the walls nor LastX may change.
    list.MoveSelected(130, 120, snap);
    EXPECT_EQ(list.Elements()[0].Corner(1), (TPlanPoint{100, 100}));
    EXPECT_EQ(list.LastX, 100);

    // A leftover from an earlier drag, which BeginMove has to clear.
    list.Elements()[0].ResidueX = 7;
    list.BeginMove();
    EXPECT_EQ(list.Elements()[0].ResidueX, 0);
    // The shift is the target minus the last position, (30, 20), and reaches only the selected
    // wall.
    list.MoveSelected(130, 120, snap);
    EXPECT_EQ(list.Elements()[0].Corner(1), (TPlanPoint{130, 120}));
    EXPECT_EQ(list.Elements()[1].Corner(1), (TPlanPoint{150, 100}));
    EXPECT_EQ(list.LastX, 130);
    // Edges follow at the release.
    EXPECT_FALSE(list.SelectAt(150, 125));
    // The moved wall covers (150, 125), but SelectAt misses it until this call has rebuilt the
    // edges.
    list.RecomputeSelected();
    EXPECT_TRUE(list.SelectAt(150, 125));

    list.EndDrag();
    list.MoveSelected(200, 200, snap);
    EXPECT_EQ(list.Elements()[0].Corner(1), (TPlanPoint{130, 120}));
}

TEST_F(ListTest, GripDragGoesToTheElementThatHeldTheGrip)
{
    AddWalls(2);
    list.UnselectAll();
    ASSERT_TRUE(list.HitGrip(155, 105)); // second wall's first end
    list.DragGrip(160, 40, snap);
    EXPECT_EQ(list.Elements()[1].Corner(1), (TPlanPoint{160, 40}));
    EXPECT_EQ(list.Elements()[0].Corner(1), (TPlanPoint{100, 100}));

    list.EndDrag();
    list.DragGrip(160, 200, snap);
    EXPECT_EQ(list.Elements()[1].Corner(1), (TPlanPoint{160, 40}));
}

TEST_F(ListTest, DeletingTheDraggedElementEndsTheGripDrag)
{
    AddWalls(2);
    list.UnselectAll();
    ASSERT_TRUE(list.HitGrip(104, 108));
    // HitGrip has selected the wall it hit, which is why this removes wall 1 despite the
    // UnselectAll before it.
    list.DeleteSelected();
    EXPECT_EQ(list.Grip, 0);
    list.DragGrip(200, 200, snap); // must not reach the destroyed element
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{2}));
    EXPECT_EQ(list.Elements()[0].Corner(1), (TPlanPoint{150, 100}));
}

TEST_F(ListTest, SelectInRectAndRotateActOnEveryElement)
{
    AddWalls(3);
    list.SelectInRect(90, 90, 195, 120); // holds walls 1 and 2 only
    EXPECT_TRUE(list.Elements()[0].Selected);
    EXPECT_TRUE(list.Elements()[1].Selected);
    EXPECT_FALSE(list.Elements()[2].Selected);

    // A quarter turn about (100, 100), shared by all selected walls: (x, y) goes to (200 - y, x),
    // so wall 1's corner (140, 110) lands on (90, 140) and wall 2's (150, 100) on (100, 150).
    list.RotateSelected(100, 100, snap);
    EXPECT_EQ(CornersOf(list.Elements()[0]), Quad(100, 100, 100, 140, 90, 140, 90, 100));
    EXPECT_EQ(list.Elements()[1].Corner(1), (TPlanPoint{100, 150}));
    EXPECT_EQ(list.Elements()[2].Corner(1), (TPlanPoint{200, 100}));
}

TEST_F(ListTest, DrawAllPaintsLaterElementsOverEarlierOnes)
{
    TElementData r = PlacedRecord(kindWall, 100, 100);
    list.Add(r);
    r.Colour = RGB(0, 0, 200);
    list.Add(r);
    // Needed for the pixel check, as selected walls are not filled. Painting runs in list order,
    // so the last wall shows, whereas SelectAt answers with the first.
    list.UnselectAll();
    list.DrawAll();
    EXPECT_EQ(PixelAt(120, 105), RGB(0, 0, 200));
}

} // namespace
