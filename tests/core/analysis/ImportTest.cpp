/*
 * Checks how the plan's lists become network records: strips turn into pieces on their midline,
 * boxes into closed loops or target points, and motion detectors into a fan of rays cut short by
 * barriers. Barriers have to be added first and BarrierHigh set to their last index before a zone
 * is laid, because rays stop only at elements up to that index. The ray and zone tests also
 * compare casting through a barrier index with testing every barrier, which must give the same
 * ends.
 */
#include "NetworkBuilder.h"
#include "AnalysisPlans.h"

#include "analysis/DetectorZone.h"
#include "analysis/Import.h"
#include "project/ExamplePlans.h"
#include "detectors/Catalogue.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The values of a piece without its place. The fields are int so that byte-sized values print as
// numbers, not as characters.
struct TPieceView {
    int Strength, Detection, FalseRate;
    int32_t Cost;
    friend bool operator==(const TPieceView&, const TPieceView&) = default;
    friend void PrintTo(const TPieceView& v, std::ostream* os)
    {
        *os << "s" << v.Strength << " d" << v.Detection << " f" << v.FalseRate << " c" << v.Cost;
    }
};

// Goes through the lists of the plan and exports the one whose kind matches, so a table row can
// choose its list by the kind in its record. The lambda is generic because the lists differ in
// type.
void ExportKind(TAnalys& s, uint8_t kind)
{
    ForEachListOrderA(Plan(), [&](const auto& list) {
        if (list.KindCode == kind)
            ExportToAnalysis(s, list);
    });
}

std::vector<TPieceView> PiecesOf(const TAnalys& s)
{
    std::vector<TPieceView> out;
    for (const TElRecord& e : s.Elements)
        out.push_back({e.Strength, e.Detection, e.FalseRate, e.Cost});
    return out;
}

// The pieces are those of one element; the test adds the record twice and expects them twice.
struct MidlineCase {
    const char* name;
    TElementData record;
    std::vector<TPieceView> pieces;
    friend void PrintTo(const MidlineCase& c, std::ostream* os) { *os << c.name; }
};

// The record is taken by value, so a case can alter the shared Window without affecting the
// others.
TElementData With(TElementData r, const std::function<void(TElementData&)>& change)
{
    change(r);
    return r;
}

const TElementData Window = StripOf(kindWindow, {100, 200}, {180, 200});

// PlanAnalysisTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MidlineExportTest : public PlanAnalysisTest, public testing::WithParamInterface<MidlineCase> {};

} // namespace

// Every strip kind lays its pieces on its midline, between its two end grips, with the kind's
// strength rule and, for devices, the catalogue's values.
TEST_P(MidlineExportTest, PiecesOnTheMidline)
{
    const TElementData& r = GetParam().record;
    AddToList(Plan(), r);
    AddToList(Plan(), r); // the second element shows the number
    TAnalys s;
    ExportKind(s, r.Kind);

    // Pieces are expected element by element: all those of the first, then all those of the
    // second.
    std::vector<TPieceView> expected = GetParam().pieces;
    expected.insert(expected.end(), GetParam().pieces.begin(), GetParam().pieces.end());
    EXPECT_EQ(PiecesOf(s), expected);
    const std::size_t perElement = GetParam().pieces.size();
    for (int32_t i = 0; i <= s.ElementHigh(); ++i) {
        const TElRecord& e = s.Elements[i];
        EXPECT_EQ(e.Kind, r.Kind);
        // With two pieces per element, indices 0 and 1 carry number 1, and 2 and 3 carry number 2.
        EXPECT_EQ(e.Number, static_cast<std::size_t>(i) < perElement ? 1 : 2);
        // Corners 1 and 4 bound one end of the strip, 2 and 3 the other. A glass sensor's piece
        // has the same ends as its window.
        EXPECT_EQ(e.P1(), (TPlanPoint{(r.X1 + r.X4) / 2, (r.Y1 + r.Y4) / 2}));
        EXPECT_EQ(e.P2(), (TPlanPoint{(r.X2 + r.X3) / 2, (r.Y2 + r.Y3) / 2}));
    }
    EXPECT_EQ(s.TargetHigh(), -1);
}

// A steel frame counts 60 up to a distance of 200 and drops to 5 at 201. An unknown material gets
// 30, the same as plastic. With a glass sensor the window's own piece comes first and the sensor's
// second, each with its own values.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MidlineExportTest,
    testing::Values(
        MidlineCase{"DoorStrengthTimesLockStrength", StripOf(kindDoor, {100, 200}, {140, 200}), {{68, 100, 0, 0}}},
        MidlineCase{"DoorTruncates",
                    With(StripOf(kindDoor, {100, 200}, {140, 200}), [](auto& r) { r.Strength = 99, r.LockStrength = 99; }),
                    {{98, 100, 0, 0}}},
        MidlineCase{"Wall", StripOf(kindWall, {100, 200}, {300, 200}), {{90, 100, 0, 0}}},
        MidlineCase{"PlasticFrame", With(Window, [](auto& r) { r.FrameDistance = 200; }), {{30, 100, 0, 0}}},
        MidlineCase{"WoodFrame", With(Window, [](auto& r) { r.FrameMaterial = 1, r.FrameDistance = 200; }), {{40, 100, 0, 0}}},
        MidlineCase{"AluminiumFrame", With(Window, [](auto& r) { r.FrameMaterial = 2, r.FrameDistance = 0; }), {{50, 100, 0, 0}}},
        MidlineCase{"SteelFrameAt200", With(Window, [](auto& r) { r.FrameMaterial = 3, r.FrameDistance = 200; }), {{60, 100, 0, 0}}},
        MidlineCase{"SteelFrameAt201", With(Window, [](auto& r) { r.FrameMaterial = 3, r.FrameDistance = 201; }), {{5, 100, 0, 0}}},
        MidlineCase{"UnknownFrameCountsAsWeakest", With(Window, [](auto& r) { r.FrameMaterial = 7, r.FrameDistance = 100; }), {{30, 100, 0, 0}}},
        MidlineCase{"GlassSensorAddsItsPiece",
                    With(Window, [](auto& r) { r.FrameMaterial = 3, r.FrameDistance = 100, r.HasGlassSensor = true, r.GlassSensorModel = 2; }),
                    {{60, 100, 0, 0}, {85, 85, 2, 500}}},
        MidlineCase{"PerimeterDetector", With(StripOf(kindPerimeterDetector, {100, 200}, {300, 200}), [](auto& r) { r.DetectorModel = 3; }),
                    {{95, 95, 8, 12000}}}));

// A record that only a crafted file can hold ends the import with a range error.
TEST_F(PlanAnalysisTest, OutOfRangeFieldsEndTheImport)
{
    // Cut to 16 bits, model 65536 would become 0 and 70000 would become 4464, both of which could
    // pass for real models. The door gives 255·255/100 = 650, far above 255, and a failure
    // probability of 256 is one more than a byte holds.
    struct {
        const char* name;
        TElementData record;
        std::function<void(TElementData&)> tamper;
    } const cases[] = {
        {"GlassSensorModel", Window, [](auto& d) { d.HasGlassSensor = true, d.GlassSensorModel = 65536; }},
        {"PerimeterModel", StripOf(kindPerimeterDetector, {0, 20}, {100, 20}), [](auto& d) { d.DetectorModel = -1; }},
        {"MotionModel", StripOf(kindMotionDetector, {0, 20}, {100, 20}), [](auto& d) { d.DetectorModel = 70000; }},
        {"DoorAbove255", StripOf(kindDoor, {0, 20}, {100, 20}), [](auto& d) { d.Strength = 255, d.LockStrength = 255; }},
        {"FailureProbability", BoxOf(kindControlUnit, 0, 0, 20, 20), [](auto& d) { d.FailureProbability = 256; }},
    };
    for (const auto& c : cases) {
        ClearAll();
        AddToList(Plan(), c.record);
        // The field is changed in the list after AddToList, so the bad value reaches the import
        // without going through AddToList.
        Tamper(c.record.Kind, 1, c.tamper);
        TAnalys s;
        EXPECT_THROW(ExportKind(s, c.record.Kind), rt::RangeError) << c.name;
    }
}

TEST_F(PlanAnalysisTest, OtherObjectIsAClosedLoopInCornerOrder)
{
    AddToList(Plan(), BoxOf(kindOtherObject, 200, 200, 400, 300));
    TAnalys s;
    ExportToAnalysis(s, Plan().OtherObjectList);
    // Each side starts where the one before ended, and the fourth returns to (200, 200), so the
    // loop has no gap.
    EXPECT_EQ(SegmentsOf(s), (std::vector<TSegView>{{200, 200, 400, 200, 70, 1},
                                                     {400, 200, 400, 300, 70, 1},
                                                     {400, 300, 200, 300, 70, 1},
                                                     {200, 300, 200, 200, 70, 1}}));
    EXPECT_EQ(PiecesOf(s)[0], (TPieceView{70, 100, 0, 0}));
}

TEST_F(PlanAnalysisTest, TargetsSitAtTheMiddleOfTheFirstDiagonal)
{
    AddToList(Plan(), With(BoxOf(kindProtectedObject, 210, 110, 240, 130), [](auto& r) { r.Cost = 5000; }));
    AddToList(Plan(), With(BoxOf(kindControlUnit, 10, 10, 30, 40), [](auto& r) { r.FailureProbability = 3, r.Cost = 700; }));
    TAnalys s;
    ExportToAnalysis(s, Plan().ProtectedObjectList);
    ExportToAnalysis(s, Plan().ControlUnitList);
    ASSERT_EQ(s.TargetHigh(), 1);
    EXPECT_EQ(s.ElementHigh(), -1);
    // The middle is ((210 + 240) / 2, (110 + 130) / 2) = (225, 120). It is held in the first point
    // alone; the second stays at zero.
    const TElRecord& object = s.Targets[0];
    EXPECT_EQ((std::tuple{object.Kind, object.Number, object.X1, object.Y1, object.X2, object.Y2}),
              (std::tuple{kindProtectedObject, 1, 225, 120, 0, 0}));
    EXPECT_EQ((std::tuple{object.Strength, object.Detection, object.FalseRate, object.Cost}), (std::tuple{0, 0, 0, 5000}));
    // Targets follow the order of the export calls, so the control unit comes second. Its failure
    // probability travels in FalseRate.
    const TElRecord& unit = s.Targets[1];
    EXPECT_EQ((std::tuple{unit.Kind, unit.X1, unit.Y1, unit.FalseRate, unit.Cost}),
              (std::tuple{kindControlUnit, 20, 25, 3, 700}));
}

TEST_F(PlanAnalysisTest, ReportRecordsOfMotionDetectorsHaveNoEnds)
{
    AddToList(Plan(), With(StripOf(kindMotionDetector, {100, 100}, {140, 100}), [](auto& r) { r.DetectorModel = 4; }));
    TAnalys s;
    // ExportToAnalysis would lay this detector's zone as a series of pieces. The report export
    // makes one record with the model's values and leaves the coordinates at zero.
    ExportForReport(s, Plan().MotionDetectorList);
    ASSERT_EQ(s.ElementHigh(), 0);
    EXPECT_EQ(SegmentsOf(s), (std::vector<TSegView>{{0, 0, 0, 0, 92, 1}}));
    EXPECT_EQ(PiecesOf(s)[0], (TPieceView{92, 92, 4, 2500}));
    EXPECT_EQ(s.Elements[0].Kind, kindMotionDetector);
}

// Rays of the zone fan.
namespace {

// barrierHigh is the last index that may stop the ray; -1 means that nothing does.
struct RayCase {
    const char* name;
    std::vector<TElRecord> elements;
    int32_t barrierHigh;
    TPlanPoint end;
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
};

class CastRayTest : public testing::TestWithParam<RayCase> {};

} // namespace

// Every barrier, and only the barriers filed near the ray, give the same end.
TEST_P(CastRayTest, EndsAtTheNearestBarrier)
{
    TAnalys s = NetworkOf(GetParam().elements);
    s.BarrierHigh = GetParam().barrierHigh;
    // Built after BarrierHigh is set, so that the index comes from a state that already separates
    // barriers from other pieces.
    const TBarrierIndex barriers(s);
    // From (100, 100) through a real aim point towards the upper right, 200 long.
    EXPECT_EQ(CastRay(s, {100, 100}, 103.0, 96.0, 200), GetParam().end);
    EXPECT_EQ(CastRay(s, {100, 100}, 103.0, 96.0, 200, &barriers), GetParam().end);
}

// Fifteen walls from y = -50 to 90, at indices 0 to 14. With the farthest first, each wall cuts
// what the one before left of the ray.
std::vector<TElRecord> CrossedFarthestFirst()
{
    std::vector<TElRecord> walls;
    for (int32_t y = -50; y <= 90; y += 10)
        walls.push_back(Seg(0, y, 300, y));
    return walls;
}

// The aim point is 3 right and 4 up from the start, a distance of 5, so 200 units reach 120 right
// and 160 up, to (220, -60), as y grows downwards. A barrier at y = 20 is met 80 up and 60 right,
// at (160, 20); one that ends at x = 100 is missed.
INSTANTIATE_TEST_SUITE_P(
    Barriers, CastRayTest,
    testing::Values(RayCase{"NothingInTheWay", {}, -1, {220, -60}},
                    RayCase{"CutByABarrier", {Seg(0, 20, 300, 20)}, 0, {160, 20}},
                    RayCase{"NearestOfTwo", {Seg(0, 20, 300, 20), Seg(0, 60, 300, 60)}, 1, {130, 60}},
                    RayCase{"PiecesBeyondBarrierHighDoNotCut", {Seg(0, 20, 300, 20), Seg(0, 60, 300, 60)}, 0, {160, 20}},
                    RayCase{"MissedBarrier", {Seg(0, 20, 100, 20)}, 0, {220, -60}},
                    // Each crossing rounds the end a little off the first line.
                    RayCase{"ShortenedByEachInTurn", CrossedFarthestFirst(), 14, {108, 90}},
                    // A barrier whose test could overflow: every barrier is tested.
                    RayCase{"FarBarrier", {Seg(0, 20, 300, 20), Seg(20000, 20, 20100, 20)}, 1, {160, 20}}));

// The zones of a floor's detectors, with their rays cast through the index, are the ones cast
// by testing every barrier.
TEST_F(PlanAnalysisTest, ZonesCastThroughTheIndexAsThroughEveryBarrier)
{
    PutPlan(Plan(), OfficePlan(16));
    TAnalys indexed, plain;
    for (TAnalys* s : {&indexed, &plain}) {
        ExportToAnalysis(*s, Plan().DoorList);
        ExportToAnalysis(*s, Plan().WindowList);
        ExportToAnalysis(*s, Plan().WallList);
        // What has been exported so far can stop a ray. Zone pieces land beyond this index, so one
        // detector's fan does not cut the next one's.
        s->BarrierHigh = s->ElementHigh();
    }
    ExportToAnalysis(indexed, Plan().MotionDetectorList);
    // Lays the same zones by hand, detector by detector in list order, so that the pieces can be
    // compared one to one.
    Plan().MotionDetectorList.ForEach([&](const TMoveDet1& e) {
        AddDetectorZone(plain, e.End1(), e.End2(), static_cast<uint16_t>(e.Data.DetectorModel), e.Number);
    });
    // Without this, two states that gained no zone pieces at all would also compare equal.
    ASSERT_GT(plain.ElementHigh(), plain.BarrierHigh + 16);
    EXPECT_EQ(SegmentsOf(indexed), SegmentsOf(plain));
}

namespace {

// The fan of one detector at (200, 300) looking up, model 1: 90°, radius 12 (240 units).
TAnalys ZoneOf(const std::vector<TElRecord>& barriers)
{
    TAnalys s = NetworkOf(barriers);
    // With no barriers this is -1, and the rays run their full length.
    s.BarrierHigh = s.ElementHigh();
    AddDetectorZone(s, {200, 300}, {200, 280}, 1, 7);
    return s;
}

// Degrees from straight up, positive to the right: a point directly above gives 0, one level with
// s on the right gives 90. The y difference is reversed because y grows downwards.
double AngleFromAxis(TPlanPoint s, TPlanPoint q)
{
    return std::atan2(static_cast<double>(q.X - s.X), static_cast<double>(s.Y - q.Y)) * 180 / std::numbers::pi;
}

} // namespace

TEST(DetectorZoneTest, FreeFanReachesTwentyTimesTheRadiusAcrossTheViewAngle)
{
    const TAnalys s = ZoneOf({});
    const TPlanPoint S{200, 300};
    // The first and last pieces are read next, so a missing fan must stop the test here.
    ASSERT_GE(s.ElementHigh(), 3);
    // A closed polygon S, Q0, …, Qm, S.
    EXPECT_EQ(s.Elements[0].P1(), S);
    EXPECT_EQ(s.Elements[s.ElementHigh()].P2(), S);
    // Both start outside the range of -180 to 180 that atan2 can give, so the first ray replaces
    // them.
    double low = 360, high = -360;
    for (int32_t i = 0; i <= s.ElementHigh(); ++i) {
        const TElRecord& e = s.Elements[i];
        EXPECT_EQ((std::tuple{e.Kind, e.Number, e.Strength, e.Detection, e.FalseRate, e.Cost}),
                  (std::tuple{kindMotionDetector, 7, 90, 90, 5, 1200}));
        if (i > 0) {
            EXPECT_EQ(e.P1(), s.Elements[i - 1].P2());
        }
        // The last piece leads back to S, so its second point is no ray end and has neither the
        // reach nor an angle to check.
        if (i == s.ElementHigh())
            continue;
        // The reach is 20·12 = 240. The slack of 1 allows for ray ends rounded to whole
        // coordinates.
        EXPECT_NEAR(Distance(S, e.P2()), 240.0, 1.0) << i;
        low = std::min(low, AngleFromAxis(S, e.P2()));
        high = std::max(high, AngleFromAxis(S, e.P2()));
    }
    // About 6.3° per step: seven steps to the left (off the circle, so a little less), fifteen
    // back across to the right.
    EXPECT_NEAR(low, -43.1, 0.2);
    EXPECT_NEAR(high, 50.7, 0.2);
    // Sixteen ray ends make fifteen pieces between neighbours, and two more join the first and the
    // last to S: 17 pieces, last index 16.
    EXPECT_EQ(s.ElementHigh(), 16);
}

TEST(DetectorZoneTest, RaysEndOnTheMidlineOfAWallInFront)
{
    // The wall is wide enough for the whole fan: at the outermost 50.7° a ray meets it about 122
    // to the side, near x = 322, after some 158 units, well short of 240.
    const TAnalys s = ZoneOf({Seg(0, 200, 400, 200, 90, 1)});
    ASSERT_EQ(s.BarrierHigh, 0);
    // Element 0 is the wall, so the fan starts at 1, and from 2 on the first point of each piece
    // is a ray end.
    ASSERT_EQ(s.Elements[1].P1(), (TPlanPoint{200, 300}));
    // Every ray end Q lies on the wall, 100 in front of the detector instead of 240.
    for (int32_t i = 2; i <= s.ElementHigh(); ++i)
        EXPECT_EQ(s.Elements[i].Y1, 200) << i;
}
