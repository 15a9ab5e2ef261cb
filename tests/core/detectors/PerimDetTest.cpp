// Perimeter protection systems: a strip 20 thick whose length the model bounds.
#include "core/model/PlanFixture.h"

#include "detectors/PeriDets.h"
#include "platform/Errors.h"

#include <climits>

namespace {

constexpr TColor Red = RGB(255, 0, 0);

// Model 4 allows 5 catalogue units: 105 plan units with the margin.
TElementData SystemRecord(int32_t model = 4)
{
    TElementData r = PlacedRecord(kindPerimeterDetector, 100, 100);
    r.DetectorModel = model;
    return r;
}

class PerimDetTest : public PlanTest {
protected:
    TPerimDet1 system = Placed(SystemRecord());
    // Builds a system straight from a record, with no list around it. It uses no fixture state, as
    // it already runs while the member above is being initialised.
    static TPerimDet1 Placed(const TElementData& r)
    {
        TPerimDet1 d;
        d.InitFromRecord(r);
        return d;
    }
};

TEST_F(PerimDetTest, PlacedSystemTakesItsModelFromTheCatalogue)
{
    EXPECT_EQ(system.Description, "ПО-4 «Короткий барьер 5»");
    EXPECT_EQ(system.Distance, 5);
    EXPECT_EQ(system.Colour, Red);
    EXPECT_EQ(system.End1(), (TPlanPoint{100, 110}));
    EXPECT_EQ(system.End2(), (TPlanPoint{140, 110}));
    EXPECT_EQ(system.HitGrip(105, 110), 0);
    // The same reach as for motion detectors: 4 units on each axis from the end at (100, 110), and
    // 5 is too far.
    EXPECT_EQ(system.HitGrip(104, 114), 1);
    EXPECT_THROW(Placed(SystemRecord(65536)), rt::RangeError);
}

struct DragCase {
    const char* name;
    int32_t x, y;
    int grip;
    std::array<TPlanPoint, 4> corners;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

// Adds parameters to the fixture that the plain tests use, so both kinds start from the same
// placed system of model 4.
class PerimDragTest : public PerimDetTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PerimDragTest, LengthLimitOnTheUnsnappedPoint)
{
    const DragCase& c = GetParam();
    system.DragGrip(c.x, c.y, c.grip, snap);
    EXPECT_EQ(CornersOf(system), c.corners);
}

// The outline before any drag. A case that expects it says that the drag was refused as a whole,
// not cut down to the longest length allowed.
const auto asPlaced = Quad(100, 100, 140, 100, 140, 120, 100, 120);

// The other end stays at x 100 or 140, and 105 units are allowed. A drag to x 200 makes about 100
// and passes, x 210 makes 110 and fails. The raw point (205, 109) is just over 105 away and is
// refused before snapping could bring it nearer. The point (120, 15) is less than 100 away, so
// there only the area's edge refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerimDragTest,
    ::testing::Values(DragCase{"JustWithinTheLimit", 200, 105, 2, Quad(100, 100, 200, 100, 200, 120, 100, 120)},
                      DragCase{"BeyondTheLimit", 210, 100, 2, asPlaced},
                      DragCase{"BeyondBeforeSnapping", 205, 109, 2, asPlaced},
                      DragCase{"FirstEndWithin", 40, 100, 1, Quad(40, 100, 140, 100, 140, 120, 40, 120)},
                      DragCase{"FirstEndBeyond", 30, 100, 1, asPlaced},
                      DragCase{"OutsideTheArea", 120, 15, 2, asPlaced}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PerimDetTest, DragKeepsTwentyAlongTheNormalOfSideOneTwo)
{
    TPerimDet1 d = Placed(SystemRecord(3)); // 100 units allowed
    d.DragGrip(130, 130, 2, snap);
    // Corner 4 is still 20 straight below corner 1, the offset from when side 1-2 was level.
    EXPECT_EQ(CornersOf(d), Quad(100, 100, 130, 130, 130, 150, 100, 120));
    d.DragGrip(50, 50, 1, snap);
    // This drag starts from a side at 45 degrees, so the offset is (-14, 14): 20 divided by the
    // root of 2 is 14.1, cut to whole units.
    EXPECT_EQ(CornersOf(d), Quad(50, 50, 130, 130, 116, 144, 36, 64));
}

TEST_F(PerimDetTest, LimitArithmeticIsOverflowChecked)
{
    // So large that working out the allowed length no longer fits an int. The error must come
    // before a corner is changed, which the next check on the outline shows.
    system.Distance = INT_MAX / 10;
    EXPECT_THROW(system.DragGrip(200, 100, 2, snap), rt::IntOverflowError);
    EXPECT_EQ(CornersOf(system), asPlaced);
    // Beyond the plan's extent a drag does nothing: the arithmetic is never reached.
    system.Distance = 5;
    system.DragGrip(50000, 100, 2, snap);
    EXPECT_EQ(CornersOf(system), asPlaced);
}

TEST_F(PerimDetTest, SensorBarsAndMarkOnlyWhileNotSelected)
{
    // The system is still selected here, so the mark is set but must not be drawn.
    system.Marked = true;
    system.Draw();
    EXPECT_NE(PixelAt(101, 112), Red);
    EXPECT_NE(PixelAt(120, 97), Red);

    DrawSurface.RestoreFromBack();
    system.Unselect();
    system.Draw();
    // The bars stand just inside the two ends: x 101 and 139 for a body from 100 to 140.
    EXPECT_EQ(PixelAt(101, 112), Red);
    EXPECT_EQ(PixelAt(139, 112), Red);
    EXPECT_EQ(PixelAt(120, 97), Red);
}

TEST(PerimeterListTest, NewModelKeepsCornersAndColour)
{
    TPerimeterDetectorList list;
    list.Add(SystemRecord());
    // The model goes from 4 to 2, which raises the distance from 5 to 50. The colour in the record
    // differs from red to show that it is not taken over.
    TElementData r = SystemRecord(2);
    r.Colour = 0;
    list.ApplyRecord(1, r);
    const TPerimDet1& d = list.Elements()[0];
    EXPECT_EQ(d.Description, "ПО-2 «Лучевой 50»");
    EXPECT_EQ(d.Distance, 50);
    EXPECT_EQ(d.Colour, Red);
    EXPECT_EQ(CornersOf(d), asPlaced);
}

} // namespace
