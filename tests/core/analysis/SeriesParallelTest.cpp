#include "NetworkBuilder.h"
#include "ScriptedSurface.h"

#include "analysis/SeriesParallel.h"

#include <gtest/gtest.h>

using Segs = std::vector<TSegView>;

namespace {

// A closed loop through the points in order, strengths given per side, numbered from 1.
std::vector<TElRecord> Loop(std::initializer_list<TPlanPoint> points, std::initializer_list<uint8_t> strengths)
{
    std::vector<TElRecord> out;
    const std::vector<TPlanPoint> p(points);
    const std::vector<uint8_t> st(strengths);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const TPlanPoint a = p[i], b = p[(i + 1) % p.size()];
        out.push_back(Seg(a.X, a.Y, b.X, b.Y, st[i], static_cast<int32_t>(i + 1)));
    }
    return out;
}

struct ReduceCase {
    const char* name;
    std::vector<TElRecord> network;
    TPlanPoint t;
    Segs expected;
    friend void PrintTo(const ReduceCase& c, std::ostream* os) { *os << c.name; }
};

class SeriesParallelTest : public testing::TestWithParam<ReduceCase> {};

} // namespace

TEST_P(SeriesParallelTest, Network)
{
    TAnalys s = NetworkOf(GetParam().network);
    SeriesParallel(s, GetParam().t, false);
    EXPECT_EQ(SegmentsOf(s), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Networks, SeriesParallelTest,
    testing::Values(
        ReduceCase{"Empty", {}, {0, 0}, {}},
        ReduceCase{"OpenChainIsPruned",
                   {Seg(0, 0, 10, 0), Seg(10, 0, 20, 5), Seg(20, 5, 30, 0), Seg(30, 0, 30, 40)},
                   {15, 20},
                   {}},
        ReduceCase{"TriangleAroundTStays",
                   Loop({{0, 0}, {100, 0}, {50, 80}}, {60, 70, 80}),
                   {50, 30},
                   {{0, 0, 100, 0, 60, 1}, {100, 0, 50, 80, 70, 2}, {50, 80, 0, 0, 80, 3}}},
        ReduceCase{"LoopNotAroundTVanishes",
                   Loop({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {60, 70, 80, 90}),
                   {300, 300},
                   {}},
        ReduceCase{"ParallelPairInTriangleKeepsStronger",
                   {Seg(0, 0, 100, 0, 30, 1), Seg(0, 0, 100, 0, 60, 2), Seg(100, 0, 50, 80, 70, 3),
                    Seg(50, 80, 0, 0, 80, 4)},
                   {50, 30},
                   {{0, 0, 100, 0, 60, 2}, {100, 0, 50, 80, 70, 3}, {50, 80, 0, 0, 80, 4}}},
        ReduceCase{"ParallelTieKeepsHigherIndex",
                   {Seg(0, 0, 100, 0, 50, 1), Seg(100, 0, 0, 0, 50, 2), Seg(100, 0, 50, 80, 70, 3),
                    Seg(50, 80, 0, 0, 80, 4)},
                   {50, 30},
                   {{100, 0, 0, 0, 50, 2}, {100, 0, 50, 80, 70, 3}, {50, 80, 0, 0, 80, 4}}},
        ReduceCase{"SquareFoldsIntoTriangleAroundT",
                   Loop({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {70, 40, 80, 90}),
                   {30, 70},
                   {{0, 0, 100, 100, 40, 2}, {100, 100, 0, 100, 80, 3}, {0, 100, 0, 0, 90, 4}}},
        ReduceCase{"SquareWithTAtItsCentreVanishes",
                   Loop({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {70, 40, 80, 90}),
                   {20, 20},
                   {}},
        ReduceCase{"SquareWithTOffTheDiagonalsKeepsThree",
                   Loop({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {70, 40, 80, 90}),
                   {21, 20},
                   {{0, 40, 40, 0, 70, 1}, {40, 0, 40, 40, 40, 2}, {40, 40, 0, 40, 80, 3}}}),
    [](const testing::TestParamInfo<ReduceCase>& info) { return std::string(info.param.name); });

namespace {

struct CutCase {
    const char* name;
    std::vector<TElRecord> network;
    std::vector<int32_t> remaining;
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class FinalCutTest : public testing::TestWithParam<CutCase> {};

// A bridge from (0, 0) to (10, 0) with two more elements at each of its ends.
TElRecord Bridge(int32_t number) { return Seg(0, 0, 10, 0, 100, number); }
const TElRecord A = Seg(0, 0, 0, 10, 100, 1), B = Seg(0, 0, 0, -10, 100, 2), C = Seg(10, 0, 10, 10, 100, 3),
                D = Seg(10, 0, 10, -10, 100, 4);

} // namespace

TEST_P(FinalCutTest, OnlyALoneElementWithFourNeighboursGoes)
{
    TAnalys s = NetworkOf(GetParam().network);
    FinalCut(s);
    std::vector<int32_t> numbers;
    for (const TElRecord& e : s.Elements)
        numbers.push_back(e.Number);
    EXPECT_EQ(numbers, GetParam().remaining);
}

INSTANTIATE_TEST_SUITE_P(Networks, FinalCutTest,
                         testing::Values(CutCase{"Second", {A, Bridge(9), B, C, D}, {1, 2, 3, 4}},
                                         CutCase{"Last", {A, B, C, D, Bridge(9)}, {1, 2, 3, 4}},
                                         CutCase{"FirstIsNeverExamined", {Bridge(9), A, B, C, D}, {9, 1, 2, 3, 4}},
                                         CutCase{"TwoCandidatesStay", {A, Bridge(8), Bridge(9), B, C, D},
                                                 {1, 8, 9, 2, 3, 4}},
                                         CutCase{"ThreeNeighboursAreNotEnough", {A, Bridge(9), B, C}, {1, 9, 2, 3}}),
                         [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

namespace {

// A triangle A, B, C around T with spokes from S inside it: every corner has three ends, so
// only bypasses can start the reduction. Traced by hand: three bypasses in the first bypass
// pass (one of them leaves a zero-length element at C), then a parallel merge, a prune and the
// zero deletion, then a bypass pass with nothing to do.
TAnalys SpokedTriangle()
{
    return NetworkOf({Seg(0, 0, 100, 0, 60, 1), Seg(100, 0, 50, 90, 70, 2), Seg(50, 90, 0, 0, 80, 3),
                      Seg(0, 0, 50, 30, 50, 4), Seg(100, 0, 50, 30, 40, 5), Seg(50, 90, 50, 30, 30, 6)});
}

} // namespace

TEST(SeriesParallelRedraw, AfterEachPairThatCountedAndAtTheEndOfEachBypassPass)
{
    ScriptedSurface surface;
    TAnalys s = SpokedTriangle();
    SeriesParallel(s, {50, 10}, true);
    EXPECT_EQ(SegmentsOf(s), (Segs{{0, 0, 100, 0, 60, 1}, {100, 0, 50, 90, 70, 2}, {50, 90, 0, 0, 80, 3}}));
    // 3 bypasses + the end of pass 1, the parallel merge, the end of bypass pass 2.
    EXPECT_EQ(surface.Presents, 6);
}

TEST(SeriesParallelRedraw, NothingWithoutDrawOrWithoutElements)
{
    ScriptedSurface surface;
    TAnalys s = SpokedTriangle();
    SeriesParallel(s, {50, 10}, false);
    TAnalys empty;
    SeriesParallel(empty, {50, 10}, true);
    EXPECT_EQ(surface.Presents, 0);
}

TEST(SeriesParallelRedraw, BypassesThatUndoEachOtherStopAfterTwentyStalls)
{
    ScriptedSurface surface;
    // Every bypass pass makes four steps and ends where it started. The first pass still moves
    // the remembered size from 0 to 4, the next twenty are stalls: 21 passes of 4 + 1 redraws.
    TAnalys s = NetworkOf({Seg(80, 0, 0, 20, 76, 1), Seg(0, 20, 80, 20, 69, 2), Seg(80, 60, 0, 20, 64, 3),
                           Seg(80, 20, 80, 60, 36, 4), Seg(80, 0, 80, 60, 61, 5)});
    SeriesParallel(s, {48, 27}, true);
    EXPECT_EQ(surface.Presents, 21 * 5);
    // The final cut removes the one element that touches four others.
    EXPECT_EQ(SegmentsOf(s), (Segs{{80, 0, 0, 20, 76, 1},
                                   {0, 20, 80, 20, 69, 2},
                                   {80, 20, 80, 60, 36, 4},
                                   {80, 0, 80, 60, 61, 5}}));
}
