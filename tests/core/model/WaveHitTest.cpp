// The answer of barrier elements and their lists to a wave ray.
#include "core/model/PlanFixture.h"

#include "model/FourBox.h"
#include "model/Walls.h"

#include <cmath>

namespace {

struct RayCase {
    const char* name;
    double px, py, dx, dy;
    bool found;
    double distance;
    TEdgeHit edge;  // end points only
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class WallWaveTest : public PlanTest, public ::testing::WithParamInterface<RayCase> {};

// Checks both the answer and what is left in the hit: a miss must return false, leave the distance
// at 32000 and not write the end points.
TEST_P(WallWaveTest, NearestEdgeAheadOfTheStart)
{
    const RayCase& c = GetParam();
    const TWall1 wall = Placed<TWall1>(kindWall, 100, 100);
    TEdgeHit hit;
    // Values that no edge of this wall has, so an end point written on a miss would show.
    hit.X1 = hit.Y1 = hit.X2 = hit.Y2 = -1;
    EXPECT_EQ(wall.WaveHit(c.px, c.py, c.dx, c.dy, hit), c.found);
    EXPECT_NEAR(hit.Distance, c.distance, 1e-9);
    const TEdgeHit& e = c.edge;
    EXPECT_EQ((std::array{hit.X1, hit.Y1, hit.X2, hit.Y2}), (std::array{e.X1, e.Y1, e.X2, e.Y2}));
}

// Makes (s, s) a direction of length 1, so the distance comes out in plan units: from (90,90) to
// corner (100,100) it is the square root of 200.
const double s = std::sqrt(0.5);
// The leading 0 is the distance field, which is not compared; the expected distance stands in the
// case itself.
const TEdgeHit untouched{0, -1, -1, -1, -1};

INSTANTIATE_TEST_SUITE_P(
    Rays, WallWaveTest,
    ::testing::Values(RayCase{"Down", 120, 50, 0, 1, true, 50, {0, 100, 100, 140, 100}},
                      RayCase{"Up", 120, 50, 0, -1, false, 32000, untouched},
                      RayCase{"FromInside", 120, 105, 0, 1, true, 5, {0, 140, 110, 100, 110}},
                      RayCase{"FromTheLeft", 50, 105, 1, 0, true, 50, {0, 100, 110, 100, 100}},
                      RayCase{"NoDirection", 120, 50, 0, 0, false, 32000, untouched},
                      // Edge 4 lies on the ray's line and is not crossed; edge 1 is, at corner 1.
                      RayCase{"AlongEdgeFour", 100, 50, 0, 1, true, 50, {0, 100, 100, 140, 100}},
                      // Corner 1 lies on the ray's line: it counts as the negative side.
                      RayCase{"ThroughCorner", 90, 90, s, s, true, std::sqrt(200.0), {0, 100, 100, 140, 100}},
                      RayCase{"Beside", 150, 50, 0, 1, false, 32000, untouched}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanTest, RayThroughACornerKeepsTheEarlierOfItsTwoEdges)
{
    // A diamond whose left corner 4 lies on the ray: edges 3 and 4 both meet the ray there.
    TElementData r = PlacedRecord(kindOtherObject, 0, 0);
    // With the ray on x = 100, corners 1 and 3 lie on one side and corner 4 on the line, so both
    // edges count as crossed at 120 - 50 = 70. Edge 3 is reported, so an equally distant later
    // edge must not replace it.
    r.setCorner(1, 120, 100);
    r.setCorner(2, 140, 120);
    r.setCorner(3, 120, 140);
    r.setCorner(4, 100, 120);
    TFourBox1 box;
    box.InitFromRecord(r);
    TEdgeHit hit;
    ASSERT_TRUE(box.WaveHit(100, 50, 0, 1, hit));
    EXPECT_DOUBLE_EQ(hit.Distance, 70);
    EXPECT_EQ((std::array{hit.X1, hit.Y1, hit.X2, hit.Y2}), (std::array{120, 140, 100, 120}));
}

TEST_F(PlanTest, WaveUsesTheEdgeLinesOfTheLastRecompute)
{
    TWall1 wall = Placed<TWall1>(kindWall, 100, 100);
    // Without a recompute the hit mixes two states: the distance 50 comes from the old line y =
    // 100, while the reported end points are the moved corners at y = 150.
    wall.MoveBy(0, 50, snap);
    TEdgeHit hit;
    ASSERT_TRUE(wall.WaveHit(120, 50, 0, 1, hit));
    EXPECT_DOUBLE_EQ(hit.Distance, 50);
    EXPECT_EQ(hit.Y1, 150);
    wall.ComputeEdges();
    // The hit still holds 50 from the first call, yet the farther 100 is stored: an element does
    // not treat the incoming distance as a limit.
    ASSERT_TRUE(wall.WaveHit(120, 50, 0, 1, hit));
    EXPECT_DOUBLE_EQ(hit.Distance, 100);
}

TEST_F(PlanTest, ListTakesTheNearestAndKeepsTheEarlierOnTies)
{
    struct Case {
        std::vector<std::array<int32_t, 2>> walls;
        double distance;
        int32_t x1;
    };
    // Walls at (100, 100) and (110, 100) both cross the ray at distance 50.
    for (const Case& c : {Case{{{100, 100}, {110, 100}}, 50, 100}, Case{{{110, 100}, {100, 100}}, 50, 110},
                          Case{{{100, 200}, {110, 100}}, 50, 110}, Case{{}, 32000, -1}}) {
        // Both orders of the tied walls are tried, so the winner is decided by position in the
        // list and not by x. In the third case the first wall is 150 away and loses to the nearer
        // second one. An empty list reports no hit and leaves X1 alone.
        TWallList list;
        for (const auto& [x, y] : c.walls)
            list.Add(PlacedRecord(kindWall, x, y));
        TEdgeHit hit;
        hit.X1 = -1;
        EXPECT_EQ(list.WaveHit(120, 50, 0, 1, hit), !c.walls.empty());
        EXPECT_DOUBLE_EQ(hit.Distance, c.distance);
        EXPECT_EQ(hit.X1, c.x1);
    }
}

} // namespace
