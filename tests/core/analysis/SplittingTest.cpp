/*
 * Runs the stages that prepare a network, SplitTouching, SplitCrossing and JoinPoints, on small
 * sets of segments. A case names one stage or AllStages, and the test compares every resulting
 * segment in index order. That order is part of the contract checked here: a split element keeps
 * its index with a shortened end, and the new piece is appended. The last test looks at the fields
 * a piece takes over.
 */
#include "NetworkBuilder.h"

#include "analysis/Splitting.h"

#include <gtest/gtest.h>

#include <functional>

using Segs = std::vector<TSegView>;

namespace {

struct SplitCase {
    const char* name;
    // Takes the network by reference and changes it in place, so a single stage and the whole
    // sequence fit the same table.
    std::function<void(TAnalys&)> stage;
    std::vector<TElRecord> network;
    Segs expected;
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class SplitStageTest : public testing::TestWithParam<SplitCase> {};

// All three stages in their order, as a run applies them.
void AllStages(TAnalys& s)
{
    SplitTouching(s);
    SplitCrossing(s);
    JoinPoints(s);
}

} // namespace

TEST_P(SplitStageTest, Network)
{
    TAnalys s = NetworkOf(GetParam().network);
    GetParam().stage(s);
    EXPECT_EQ(SegmentsOf(s), GetParam().expected);
}

// On a touch the wall bends to the post's end, so (50, 5) becomes a corner of both wall pieces.
// With two posts, the piece from 30 to 100 is appended first and then cut at 70. A crossing at
// about x = 98.6, close to the ends, moves the wall's end to (100, 8) instead of splitting.
// Joining needs a distance below 12: (111, 3) is about 11.4 from (100, 0) and joins, (112, 0) is
// exactly 12 away and does not. The later element moves, and one left with zero length is deleted.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitStageTest,
    testing::Values(
        SplitCase{"TJunctionSplitsTheWall",
                  AllStages,
                  {Seg(0, 0, 100, 0, 70, 3), Seg(50, 5, 50, 100, 90, 4)},
                  {{0, 0, 50, 5, 70, 3}, {50, 5, 50, 100, 90, 4}, {50, 5, 100, 0, 70, 3}}},
        SplitCase{"EndNearAnEndMovesTheOuterElement",
                  SplitTouching,
                  {Seg(0, 0, 100, 0, 70, 3), Seg(95, 3, 95, 50, 90, 4)},
                  {{0, 0, 95, 3, 70, 3}, {95, 3, 95, 50, 90, 4}}},
        SplitCase{"PointOnTheProlongationIsNoTouch",
                  SplitTouching,
                  {Seg(0, 0, 100, 0, 70, 3), Seg(105, 3, 105, 60, 90, 4)},
                  {{0, 0, 100, 0, 70, 3}, {105, 3, 105, 60, 90, 4}}},
        SplitCase{"EachPostSplitsTheWallAfterARestart",
                  SplitTouching,
                  {Seg(0, 0, 100, 0, 70, 1), Seg(30, 0, 30, 50, 90, 2), Seg(70, 0, 70, 50, 90, 3)},
                  {{0, 0, 30, 0, 70, 1},
                   {30, 0, 30, 50, 90, 2},
                   {70, 0, 70, 50, 90, 3},
                   {30, 0, 70, 0, 70, 1},
                   {70, 0, 100, 0, 70, 1}}},
        SplitCase{"CollinearDoorCutsTheWallInThree",
                  AllStages,
                  {Seg(0, 0, 200, 0, 90, 1), Seg(80, 0, 120, 0, 68, 1, kindDoor)},
                  {{0, 0, 80, 0, 90, 1}, {80, 0, 120, 0, 68, 1}, {80, 0, 120, 0, 90, 1}, {120, 0, 200, 0, 90, 1}}},
        SplitCase{"CrossSplitsBoth",
                  AllStages,
                  {Seg(0, 0, 100, 0, 70, 1), Seg(50, -50, 50, 50, 90, 2)},
                  {{0, 0, 50, 0, 70, 1}, {50, -50, 50, 0, 90, 2}, {50, 0, 100, 0, 70, 1}, {50, 0, 50, 50, 90, 2}}},
        SplitCase{"CrossingNearEndsSnapsInsteadOfSplitting",
                  SplitCrossing,
                  {Seg(0, 0, 100, 0, 70, 1), Seg(100, 8, 90, -50, 90, 2)},
                  {{0, 0, 100, 8, 70, 1}, {100, 8, 90, -50, 90, 2}}},
        SplitCase{"JoinWithinTwelve",
                  JoinPoints,
                  {Seg(0, 0, 100, 0, 70, 1), Seg(111, 3, 200, 50, 90, 2)},
                  {{0, 0, 100, 0, 70, 1}, {100, 0, 200, 50, 90, 2}}},
        SplitCase{"NoJoinAtTwelve",
                  JoinPoints,
                  {Seg(0, 0, 100, 0, 70, 1), Seg(112, 0, 200, 50, 90, 2)},
                  {{0, 0, 100, 0, 70, 1}, {112, 0, 200, 50, 90, 2}}},
        SplitCase{"InnerElementMovesOnJoin",
                  JoinPoints,
                  {Seg(100, 5, 200, 50, 90, 2), Seg(0, 0, 100, 0, 70, 1)},
                  {{100, 5, 200, 50, 90, 2}, {0, 0, 100, 5, 70, 1}}},
        SplitCase{"ElementJoinedOntoOnePointIsDeleted",
                  JoinPoints,
                  {Seg(0, 0, 100, 0, 70, 1), Seg(3, 4, 5, -5, 90, 2), Seg(7, 7, 7, 7, 50, 3), Seg(0, 0, 0, 80, 60, 4)},
                  {{0, 0, 100, 0, 70, 1}, {0, 0, 0, 80, 60, 4}}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(Splitting, PiecesInheritEveryFieldButTheEnds)
{
    // The fields get different values, so a mix-up between them would show in the piece.
    TElRecord wall = Seg(0, 0, 100, 0, 70, 3, kindPerimeterDetector);
    wall.Detection = 65;
    wall.FalseRate = 4;
    wall.Cost = 1200;
    TAnalys s = NetworkOf({wall, Seg(50, 5, 50, 100)});
    SplitTouching(s);
    // Stops the test unless index 2 is the highest, since the next line reads the appended piece
    // there.
    ASSERT_EQ(s.ElementHigh(), 2);
    const TElRecord& piece = s.Elements[2];
    EXPECT_EQ(piece.Kind, kindPerimeterDetector);
    EXPECT_EQ(piece.Detection, 65);
    EXPECT_EQ(piece.FalseRate, 4);
    EXPECT_EQ(piece.Cost, 1200);
    EXPECT_EQ(piece.Contour, 0);
}
