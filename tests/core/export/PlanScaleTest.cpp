// The plan on paper: the largest usual scale that fits, and a round length for the scale bar.
#include "export/PlanScale.h"

#include <gtest/gtest.h>

namespace {

// Two tables of cases drive two parameterised tests, one for StandardScale and one for
// ScaleBarMetres. At 20 units a metre a plan unit is 50 mm, so a side of n units takes n * 50 /
// scale mm of paper, and both sides must fit the room. The two tests share no state.
struct ScaleCase {
    const char* Name;
    QSizeF Plan; // plan units, 20 a metre
    QSizeF Room; // mm
    int Scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.Name; }

class StandardScaleCases : public testing::TestWithParam<ScaleCase> {};

TEST_P(StandardScaleCases, LargestThatFits)
{
    EXPECT_EQ(StandardScale(GetParam().Plan, GetParam().Room), GetParam().Scale);
}

// 360 units are 18 m, exactly 180 mm at 1:100, so an equal width still fits; 400 units would take
// 200 mm there and go to 1:200.
INSTANTIATE_TEST_SUITE_P(
    Plans, StandardScaleCases,
    testing::Values(ScaleCase{"SmallRoomAtTheLargest", {100, 60}, {180, 200}, 50},
                    ScaleCase{"WidthJustFits", {360, 100}, {180, 200}, 100},
                    ScaleCase{"RoomOfTwentyMetres", {400, 400}, {180, 200}, 200},
                    ScaleCase{"TallPlanBoundByHeight", {200, 2000}, {180, 230}, 500},
                    ScaleCase{"FloorOfAHundredMetres", {2000, 1200}, {180, 230}, 1000},
                    ScaleCase{"FloorOfFiveHundredMetres", {10800, 10800}, {180, 230}, 5000}),
    [](const auto& info) { return std::string(info.param.Name); });

struct BarCase {
    int Scale;
    double Metres;
};

class ScaleBar : public testing::TestWithParam<BarCase> {};

TEST_P(ScaleBar, LongestRoundLengthWithinSixCentimetres)
{
    EXPECT_DOUBLE_EQ(ScaleBarMetres(GetParam().Scale, 60), GetParam().Metres);
}

// At 1:50, 60 mm stand for 3 m, rounded down to 2.
INSTANTIATE_TEST_SUITE_P(Scales, ScaleBar,
                         testing::Values(BarCase{50, 2}, BarCase{100, 5}, BarCase{200, 10}, BarCase{1000, 50},
                                         BarCase{5000, 200}),
                         [](const auto& info) { return std::to_string(info.param.Scale); });

} // namespace
