// Plans built in code: records as the palette starts, strips on the editor's side of their
// outer line, and sample plans whose rooms are closed.
#include "PlanState.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "project/ExamplePlans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Pairs a field of a built record with the palette control it must agree with. Both getters widen
// to int64_t, so list indexes, flags and colours go through one comparison; a ticked box compares
// as 1.
struct PaletteField {
    const char* Name;
    uint8_t Kind;
    std::function<int64_t(const TElementData&)> Field;
    std::function<int64_t()> Control;
};

TEST(PaletteRecord, HoldsWhatThePaletteShowsAsItStarts)
{
    // Puts the controls into their starting state before they are read. The Control lambdas hold
    // the form by reference and read it at comparison time, so without this call the result would
    // depend on what earlier tests left in the global form.
    SelectForm.FormCreate();
    const TSelectForm& f = SelectForm;
    const PaletteField fields[] = {
        {"Material", kindWall, [](auto& r) { return r.Material; }, [&] { return f.WallMaterial.ItemIndex; }},
        {"Thickness", kindWall, [](auto& r) { return r.Thickness; }, [&] { return f.ThicknessWall.Value; }},
        {"Strength", kindWall, [](auto& r) { return r.Strength; }, [&] { return f.WallDurability.Value; }},
        {"Colour", kindWall, [](auto& r) { return r.Colour; }, [&] { return f.WallColor.Colour; }},
        {"Strength", kindDoor, [](auto& r) { return r.Strength; }, [&] { return f.DoorDurab.Value; }},
        {"HasCodeLock", kindDoor, [](auto& r) { return r.HasCodeLock; }, [&] { return f.CodeLock.Checked; }},
        {"CodeAttempts", kindDoor, [](auto& r) { return r.CodeAttempts; },
         [&] { return f.AttemptCode.Value; }},
        {"CodeSymbols", kindDoor, [](auto& r) { return r.CodeSymbols; },
         [&] { return f.AllSymbolCode.Value; }},
        {"CodeLength", kindDoor, [](auto& r) { return r.CodeLength; }, [&] { return f.KeyLench.Value; }},
        {"LockStrength", kindDoor, [](auto& r) { return r.LockStrength; }, [&] { return f.LockDurab.Value; }},
        {"FrameMaterial", kindWindow, [](auto& r) { return r.FrameMaterial; },
         [&] { return f.MaterialWindow.ItemIndex; }},
        {"FrameDistance", kindWindow, [](auto& r) { return r.FrameDistance; },
         [&] { return f.DistanceWindow.Value; }},
        {"HasGlassSensor", kindWindow, [](auto& r) { return r.HasGlassSensor; },
         [&] { return f.WindowSensor.Checked; }},
        {"GlassSensorModel", kindWindow, [](auto& r) { return r.GlassSensorModel; },
         [&] { return f.ModelID.Value; }},
        {"ObjectType", kindOtherObject, [](auto& r) { return r.ObjectType; },
         [&] { return f.TypeFourBox.ItemIndex; }},
        {"Strength", kindOtherObject, [](auto& r) { return r.Strength; },
         [&] { return f.DurabFourBox.Value; }},
        {"Colour", kindOtherObject, [](auto& r) { return r.Colour; }, [&] { return f.ColorFourBox.Colour; }},
        {"Cost", kindProtectedObject, [](auto& r) { return r.Cost; }, [&] { return f.CostObject.Value; }},
        {"CostExcessive", kindProtectedObject, [](auto& r) { return r.CostExcessive; },
         [&] { return f.BigCostCheck.Checked; }},
        {"DetectorModel", kindMotionDetector, [](auto& r) { return r.DetectorModel; },
         [&] { return f.MoveDetID.Value; }},
        {"DetectorModel", kindPerimeterDetector, [](auto& r) { return r.DetectorModel; },
         [&] { return f.PerimDetID.Value; }},
        {"FailureProbability", kindControlUnit, [](auto& r) { return r.FailureProbability; },
         [&] { return f.Ver_BrEdit.Value; }},
        {"HasBattery", kindControlUnit, [](auto& r) { return r.HasBattery; },
         [&] { return f.APower.Checked; }},
        {"Cost", kindControlUnit, [](auto& r) { return r.Cost; }, [&] { return f.CostCB.Value; }},
    };
    for (const PaletteField& c : fields) {
        const TElementData r = PaletteRecord(c.Kind);
        EXPECT_EQ(r.Kind, c.Kind);
        EXPECT_EQ(c.Field(r), c.Control()) << "kind " << int(c.Kind) << " " << c.Name;
    }
    // The kinds run from 1 to 8, so 9 is the first code past the end and must be refused.
    EXPECT_THROW(PaletteRecord(9), rt::RangeError);
}

// The body of a strip lies to the right of its outer line, as a dragged strip's does.
TEST(PlanStrip, BodyLiesRightOfTheOuterLine)
{
    struct Case {
        TPlanPoint From, To;
        int32_t Thickness;
        std::array<TPlanPoint, 4> Corners;
    };
    // The offset of the body is the line's direction turned a quarter to the right, with Y growing
    // downwards: (dx, dy) becomes (-dy, dx), scaled to the thickness. In the slanted case the line
    // (30, 40) is 50 long, so a thickness of 10 gives (-8, 6). Corner 3 is To moved by that, (22,
    // 46), and corner 4 is From moved by it, (-8, 6).
    const Case cases[] = {
        {{100, 100}, {200, 100}, 10, {{{100, 100}, {200, 100}, {200, 110}, {100, 110}}}},
        {{100, 100}, {100, 200}, 10, {{{100, 100}, {100, 200}, {90, 200}, {90, 100}}}},
        {{200, 100}, {100, 100}, 20, {{{200, 100}, {100, 100}, {100, 80}, {200, 80}}}},
        {{100, 200}, {100, 100}, 10, {{{100, 200}, {100, 100}, {110, 100}, {110, 200}}}},
        {{0, 0}, {30, 40}, 10, {{{0, 0}, {30, 40}, {22, 46}, {-8, 6}}}},
    };
    for (const Case& c : cases) {
        TPlan p;
        const TElementData& r = p.Strip(kindWall, c.From, c.To, c.Thickness);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.cornerX(i + 1), c.Corners[i].X) << "corner " << i + 1;
            EXPECT_EQ(r.cornerY(i + 1), c.Corners[i].Y) << "corner " << i + 1;
        }
    }
    TPlan p;
    const TElementData detector = p.Strip(kindMotionDetector, {60, 180}, {100, 180});
    EXPECT_EQ(detector.cornerY(3), 200) << "detectors are placed 20 thick";
}

// The plan and the editor's Ctrl flag are global and outlive a test, so the flag is reset before
// the plan is built and the plan is cleared afterwards; otherwise one example's state would reach
// the next.
class SamplePlan : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Editor.CtrlHeld = false; }
    void TearDown() override { ClearAll(); }
};

struct Segment {
    TPlanPoint A, B;
};

// Projects p onto the segment's line: t is the fraction of the way from A to B, clamped to 0..1 so
// that a point past an end is measured to that end. With A (0, 0) and B (10, 0), the point (14, 3)
// gives t = 1.4, clamped to 1, and a distance of 5. A and B must differ, as the squared length is
// the divisor.
double DistanceToSegment(TPlanPoint p, const Segment& s)
{
    const double dx = s.B.X - s.A.X, dy = s.B.Y - s.A.Y;
    const double t = std::clamp(((p.X - s.A.X) * dx + (p.Y - s.A.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(s.A.X + t * dx - p.X, s.A.Y + t * dy - p.Y);
}

// A room is closed when every end of a wall, door or window lies within 11 units of the
// midline of another one.
TEST_P(SamplePlan, EveryBarrierEndMeetsAnotherBarrier)
{
    PutPlan(Plan(), FindExamplePlan(GetParam())->Build());
    std::vector<Segment> midlines;
    // Generic, since the three lists hold different element types. They fill one vector, so the
    // barrier number in a failure counts from 0 through walls, then doors, then windows.
    const auto collect = [&](const auto& list) {
        list.ForEach([&](const auto& e) { midlines.push_back({e.End1(), e.End2()}); });
    };
    collect(Plan().WallList);
    collect(Plan().DoorList);
    collect(Plan().WindowList);
    // A plan without barriers would otherwise pass, as the loop below would check nothing.
    ASSERT_FALSE(midlines.empty());
    for (std::size_t i = 0; i < midlines.size(); ++i) {
        for (const TPlanPoint end : {midlines[i].A, midlines[i].B}) {
            // An end lies on its own midline at distance 0, so the search skips the barrier
            // itself; otherwise an open end could not fail.
            bool met = false;
            for (std::size_t j = 0; j < midlines.size(); ++j)
                met = met || (j != i && DistanceToSegment(end, midlines[j]) < 11);
            EXPECT_TRUE(met) << "barrier " << i << " end (" << end.X << ", " << end.Y << ") meets nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, SamplePlan, testing::Values("room", "two-rooms"), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest takes letters, digits and underscores in these names, so two-rooms becomes
    // two_rooms.
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST(RoomPlan, OneClosedRoomWithEverythingInside)
{
    Editor.CtrlHeld = false;
    PutPlan(Plan(), RoomPlan());
    EXPECT_EQ(SizesOfLists(), (ListSizes{0, 1, 1, 6, 1, 1, 0, 1}));
    EXPECT_TRUE(Plan().WindowList.Find(1)->Data.HasGlassSensor);

    // The inner faces of the walls.
    const auto inside = [](TPlanPoint p) { return p.X > 50 && p.X < 430 && p.Y > 50 && p.Y < 330; };
    // The door and the window fill their gaps end to end.
    const auto wallEnds = [] {
        std::vector<TPlanPoint> ends;
        Plan().WallList.ForEach([&](const TWall1& w) { ends.insert(ends.end(), {w.End1(), w.End2()}); });
        return ends;
    }();
    // Compares exactly, without the 11 units of slack that the check on the examples gives.
    const auto isWallEnd = [&](TPlanPoint p) { return std::ranges::find(wallEnds, p) != wallEnds.end(); };
    EXPECT_TRUE(isWallEnd(Plan().DoorList.Find(1)->End1()) && isWallEnd(Plan().DoorList.Find(1)->End2()));
    EXPECT_TRUE(isWallEnd(Plan().WindowList.Find(1)->End1()) && isWallEnd(Plan().WindowList.Find(1)->End2()));

    // Corners 1 and 3 are diagonal, so for an upright box both being inside puts the whole body
    // inside. The bounds are strict: a corner on a wall's inner face, at X = 50 for example,
    // fails.
    for (const TPlanPoint c : {Plan().ProtectedObjectList.Find(1)->Corner(1), Plan().ProtectedObjectList.Find(1)->Corner(3),
                               Plan().ControlUnitList.Find(1)->Corner(1), Plan().ControlUnitList.Find(1)->Corner(3)})
        EXPECT_TRUE(inside(c)) << c.X << ", " << c.Y;
    // The detector sits inside and looks towards the middle of the room.
    const TMoveDet1& d = *Plan().MotionDetectorList.Find(1);
    // The middle is taken between the inner faces: (50 + 430) / 2 = 240 and (50 + 330) / 2 = 190.
    // The detector looks from End1 to End2, so End2 has to be the nearer one.
    const TPlanPoint s = d.End1(), t = d.End2(), middle{240, 190};
    EXPECT_TRUE(inside(s) && inside(t));
    EXPECT_LT(std::hypot(t.X - middle.X, t.Y - middle.Y), std::hypot(s.X - middle.X, s.Y - middle.Y));
    // There is no fixture here to clear the global plan after the test.
    ClearAll();
}

} // namespace
