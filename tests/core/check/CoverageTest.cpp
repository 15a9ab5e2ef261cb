// The detectors' coverage of a square room, against figures worked out by hand.
#include "core/check/CheckPlans.h"

#include "check/Coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Walls 10 thick drawn clockwise round (100, 100)–(300, 300): the free floor inside runs from
// 110 to 290 both ways, 180 × 180 = 32400 square units. The target is at (160, 250).
TPlan SquareRoom()
{
    TPlan p;
    p.Strip(kindWall, {100, 100}, {300, 100});
    p.Strip(kindWall, {300, 100}, {300, 300});
    p.Strip(kindWall, {300, 300}, {100, 300});
    p.Strip(kindWall, {100, 300}, {100, 100});
    p.Box(kindProtectedObject, {150, 240}, 20, 20);
    return p;
}
constexpr double RoomFloor = 180.0 * 180.0;

// A motion detector of the model at s, looking towards t (20 thick, it sits at mid(1, 4)).
void Detector(TPlan& p, TPlanPoint s, TPlanPoint t, int32_t model)
{
    const double dx = t.X - s.X, dy = t.Y - s.Y, l = std::hypot(dx, dy);
    const TPlanPoint from{s.X - static_cast<int32_t>(std::lround(10 * -dy / l)),
                          s.Y - static_cast<int32_t>(std::lround(10 * dx / l))};
    p.Strip(kindMotionDetector, from, {from.X + t.X - s.X, from.Y + t.Y - s.Y}).DetectorModel = model;
}

double Tan(double degrees) { return std::tan(degrees * std::numbers::pi / 180); }

struct TCoverageCase {
    const char* Name;
    std::function<void(TPlan&)> AddDetectors;
    double Low, High; // percent
};

void PrintTo(const TCoverageCase& c, std::ostream* os) { *os << c.Name; }

// Model 1 sees 90° as far as 240, model 5 all round as far as 160. Rays are about 6.3° apart.
const TCoverageCase Cases[] = {
    // From the middle the farthest corner of the midlines lies 95√2 ≈ 134 away, within reach.
    // Two rays 6.3° apart round a corner stop on the midlines 95 out; their chord passes at most
    // 95 (1 - tan 38.7°) ≈ 19 units inside the corner along each wall, while the floor's corner
    // lies 5 inside: every cell of the floor is seen.
    {"AllRoundFromTheMiddle", [](TPlan& p) { Detector(p, {200, 200}, {240, 200}, 5); }, 100.0, 100.0},
    // Looking at the near wall from 25 below its midline: the zone is the triangle up to the
    // midline, each half between 45° − 6.3° and 45° + 6.3° wide. On the floor, below y = 110, it
    // is a triangle 20 high on a base of 20 (tan a + tan b).
    {"TurnedToTheNearWall", [](TPlan& p) { Detector(p, {200, 130}, {200, 90}, 1); },
     100 * 20 * 20 * Tan(38.7) / RoomFloor, 100 * 20 * 20 * Tan(51.3) / RoomFloor},
    // Outside, looking in: the wall stops every ray at its midline, 5 short of the floor.
    {"OutsideLookingIn", [](TPlan& p) { Detector(p, {50, 200}, {90, 200}, 1); }, 0.0, 0.0},
};

class CoverageCases : public testing::TestWithParam<TCoverageCase> {};

TEST_P(CoverageCases, MatchesTheHandFigure)
{
    TPlan plan = SquareRoom();
    GetParam().AddDetectors(plan);
    const auto document = DocumentOf(plan);
    const std::vector<TTargetCoverage> coverage = TargetCoverage(*document);
    ASSERT_EQ(coverage.size(), 1u);
    EXPECT_TRUE(coverage[0].Enclosed);
    EXPECT_EQ(coverage[0].InnerArea, RoomFloor);
    // A cell counts by its centre: the slanted sides of a zone may gain or lose a cell per row.
    const double slack = GetParam().Low == GetParam().High ? 0.0 : 100.0 * 40 / RoomFloor;
    EXPECT_GE(coverage[0].Percent(), GetParam().Low - slack);
    EXPECT_LE(coverage[0].Percent(), GetParam().High + slack);
}

INSTANTIATE_TEST_SUITE_P(SquareRoom, CoverageCases, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Coverage, TargetsWithoutAClosedContourHaveNoArea)
{
    TPlan plan = SquareRoom();
    plan.Records.erase(plan.Records.begin() + 1); // the right wall
    plan.Box(kindControlUnit, {200, 150}, 20, 20);
    Detector(plan, {200, 200}, {240, 200}, 5);
    const auto document = DocumentOf(plan);
    const std::vector<TTargetCoverage> coverage = TargetCoverage(*document);
    ASSERT_EQ(coverage.size(), 2u);
    EXPECT_EQ(coverage[0].Target, (TElementRef{kindProtectedObject, 1}));
    EXPECT_EQ(coverage[1].Target, (TElementRef{kindControlUnit, 1}));
    for (const TTargetCoverage& c : coverage) {
        EXPECT_FALSE(c.Enclosed);
        EXPECT_EQ(c.InnerArea, 0);
        EXPECT_EQ(c.Percent(), 0.0);
    }
}

} // namespace
