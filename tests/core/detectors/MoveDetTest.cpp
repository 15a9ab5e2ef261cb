// Motion detectors: catalogue lookup, small grips, the view arc.
#include "core/model/PlanFixture.h"

#include "detectors/MoveDets.h"
#include "platform/Errors.h"

#include <cmath>

namespace {

constexpr TColor Red = RGB(255, 0, 0);

TElementData DetectorRecord(int32_t model)
{
    TElementData r = PlacedRecord(kindMotionDetector, 100, 100);
    r.DetectorModel = model;
    r.Colour = RGB(1, 2, 3); // not the detector's colour
    return r;
}

class MoveDetTest : public PlanTest {
protected:
    TMotionDetectorList list;
    // Adds a detector through the list and returns the list's own last element, not a copy: a
    // later ApplyRecord on that element shows through the reference.
    TMoveDet1& Placed(int32_t model = 1)
    {
        list.Add(DetectorRecord(model));
        return list.Elements()[list.Size() - 1];
    }
};

TEST_F(MoveDetTest, PlacedDetectorTakesItsModelFromTheCatalogue)
{
    const TMoveDet1& d = Placed();
    // A placed body is 40 by 20 with its first corner at the given point. The ends are the middles
    // of the short sides, so both lie at y 110.
    EXPECT_EQ(CornersOf(d), Quad(100, 100, 140, 100, 140, 120, 100, 120));
    EXPECT_EQ(d.End1(), (TPlanPoint{100, 110}));
    EXPECT_EQ(d.End2(), (TPlanPoint{140, 110}));
    EXPECT_EQ(d.Colour, Red);
    EXPECT_EQ(d.Description, "ДД-1 «Обзор-90»");
    EXPECT_EQ(d.Corn_rev, 90);
    EXPECT_EQ(d.Rad_Rev, 12);
    EXPECT_EQ(d.NameAt(120, 110), "ДД-1 «Обзор-90»");
}

TEST_F(MoveDetTest, GripsReachFourUnits)
{
    TMoveDet1& d = Placed();
    struct Case {
        int32_t x, y;
        int grip;
    };
    // The reach is counted on each axis by itself, 4 included: (104, 114) is 4 off the first end
    // both ways and still hits, while (105, 110) is 5 off on one axis and misses.
    for (const Case c : {Case{104, 114, 1}, Case{105, 110, 0}, Case{138, 107, 2}, Case{96, 106, 1}, Case{144, 114, 2},
                         Case{140, 115, 0}})
        EXPECT_EQ(d.HitGrip(c.x, c.y), c.grip) << c.x << "," << c.y;
}

TEST_F(MoveDetTest, FirstDragMakesAStripTenThick)
{
    TMoveDet1& d = Placed();
    d.DragGrip(200, 100, 2, snap);
    // The drag halves the placed thickness of 20. Corner 1 stays where it was, so the midline
    // moves up from y 110 to 105.
    EXPECT_EQ(CornersOf(d), Quad(100, 100, 200, 100, 200, 110, 100, 110));
    EXPECT_EQ(d.End1(), (TPlanPoint{100, 105}));
    EXPECT_EQ(d.End2(), (TPlanPoint{200, 105}));
}

TEST_F(MoveDetTest, ModelOutsideSixteenBitsEndsTheCreation)
{
    Placed();
    // The nearest values on either side of the range 0 to 65535.
    for (const int32_t model : {-1, 65536}) {
        EXPECT_THROW(list.Add(DetectorRecord(model)), rt::RangeError) << model;
        EXPECT_EQ(list.Size(), 1u) << "no half-built detector stays in the list";
    }
    // The refused detectors must not use up numbers either: the next good one is number 2.
    Placed();
    EXPECT_EQ(list.Elements()[1].Number, 2);
    EXPECT_THROW(list.ApplyRecord(2, DetectorRecord(70000)), rt::RangeError);
}

TEST_F(MoveDetTest, NewModelIsLookedUpAgainWithoutMovingOrRecolouring)
{
    // This first detector stays on model 1 and shows at the end that the record reached number 2
    // alone.
    Placed();
    TMoveDet1& d = Placed();
    // Dragged first, so that a detector that keeps its corners can be told from one put back as
    // placed: corner 2 is at (200, 100) now and was at (140, 100).
    d.DragGrip(200, 100, 2, snap);
    TElementData r = DetectorRecord(2);
    r.Colour = 0;
    list.ApplyRecord(2, r);
    EXPECT_EQ(d.Description, "ДД-2 «Широкий угол»");
    EXPECT_EQ(d.Corn_rev, 110);
    EXPECT_EQ(d.Colour, Red);
    EXPECT_EQ(d.Corner(2), (TPlanPoint{200, 100}));
    EXPECT_EQ(list.Elements()[0].Description, "ДД-1 «Обзор-90»");
}

TEST(ViewArcTest, TwoTicksPerUnitOfHalfAngle)
{
    struct Case {
        int32_t h;
        std::size_t ticks;
    };
    // The count is twice the half angle, but never under two: 0 and 1 both give 2 ticks, and 45
    // gives 90.
    for (const Case c : {Case{0, 2}, Case{1, 2}, Case{2, 4}, Case{3, 6}, Case{45, 90}})
        EXPECT_EQ(ViewArcTicks({100, 110}, {140, 110}, c.h).size(), c.ticks) << c.h;
}

TEST(ViewArcTest, TicksRunClockwiseAcrossTheViewBetweenRadiiTwentyAndTwentyFour)
{
    const TPlanPoint s{100, 110};
    const auto ticks = ViewArcTicks(s, {140, 110}, 45);
    for (const TViewTick& t : ticks) {
        // Tick ends are whole plan units, so they can miss the exact radius by a part of a unit.
        // The first tick starts 10 right and 18 up from the centre, which is 20.6 away.
        EXPECT_NEAR(std::hypot(t.From.X - s.X, t.From.Y - s.Y), 20, 1.0);
        EXPECT_NEAR(std::hypot(t.To.X - s.X, t.To.Y - s.Y), 24, 1.0);
    }
    // 43 half-unit swings up (counterclockwise), then 89 back down across the view.
    EXPECT_EQ(ticks.front().From, (TPlanPoint{110, 92}));
    EXPECT_EQ(ticks.front().To, (TPlanPoint{112, 89}));
    // The last tick lies below the view's middle line at y 110, the first one above it.
    EXPECT_EQ(ticks.back().From, (TPlanPoint{108, 128}));
    EXPECT_EQ(ticks.back().To, (TPlanPoint{110, 132}));
}

TEST_F(MoveDetTest, PictureShowsDotArcAndMarkOnlyWhileNotSelected)
{
    TMoveDet1& d = Placed();
    d.Marked = true;
    // Corn_rev is the full angle and the arc takes half of it: 45 gives 90 ticks, so index 30 is
    // well inside the list.
    const TViewTick tick = ViewArcTicks(d.End1(), d.End2(), d.Corn_rev / 2)[30];
    d.Draw();
    EXPECT_EQ(PixelAt(100, 110), Red);
    EXPECT_EQ(PixelAt(tick.From.X, tick.From.Y), RGB(0, 128, 0));
    // The point is 3 above the body's upper side, halfway along it, where neither the dot nor the
    // arc puts red.
    EXPECT_NE(PixelAt(120, 97), Red) << "no warning triangle while selected";

    // The first drawing has to go before the second, or its pixels could pass for those of the
    // unselected detector.
    DrawSurface.RestoreFromBack();
    d.Unselect();
    d.Draw();
    EXPECT_EQ(PixelAt(100, 110), Red);
    EXPECT_EQ(PixelAt(tick.From.X, tick.From.Y), RGB(0, 128, 0));
    EXPECT_EQ(PixelAt(120, 97), Red);
}

} // namespace
