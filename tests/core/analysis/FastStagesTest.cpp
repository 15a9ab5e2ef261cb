// Small networks where a scan that resumes instead of restarting, or counts looked up instead of
// scanned for, could change the order of splits, joins and merges: the fast stages must leave
// the very network the plain ones leave.
#include "NetworkBuilder.h"

#include "analysis/FastNetwork.h"
#include "analysis/FastSplitting.h"
#include "analysis/SeriesParallel.h"
#include "analysis/Splitting.h"

#include <gtest/gtest.h>

#include <functional>

using Segs = std::vector<TSegView>;

namespace {

struct OrderCase {
    const char* name;
    std::function<void(TAnalys&)> plain, fast;
    std::vector<TElRecord> network;
    Segs expected;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class FastStageOrderTest : public testing::TestWithParam<OrderCase> {};

std::function<void(TAnalys&)> PlainReduce(TPlanPoint t)
{
    return [t](TAnalys& s) { SeriesParallel(s, t, false); };
}
std::function<void(TAnalys&)> FastReduce(TPlanPoint t)
{
    return [t](TAnalys& s) { SeriesParallelFast(s, t); };
}

} // namespace

TEST_P(FastStageOrderTest, SameNetworkAsPlain)
{
    const OrderCase& c = GetParam();
    TAnalys plain = NetworkOf(c.network), fast = NetworkOf(c.network);
    c.plain(plain);
    c.fast(fast);
    EXPECT_EQ(SegmentsOf(plain), c.expected);
    EXPECT_EQ(SegmentsOf(fast), SegmentsOf(plain));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FastStageOrderTest,
    testing::Values(
        // Posts met in index order, not along the wall: each split appends the remaining piece,
        // which the next post must find after the restart.
        OrderCase{"ChainOfSplitsAlongOneWall",
                  SplitTouching,
                  SplitTouchingFast,
                  {Seg(0, 0, 300, 0, 70, 1), Seg(250, 0, 250, 60, 90, 2), Seg(50, 0, 50, 60, 90, 3),
                   Seg(150, 2, 150, 60, 90, 4)},
                  {{0, 0, 50, 0, 70, 1}, {250, 0, 250, 60, 90, 2}, {50, 0, 50, 60, 90, 3}, {150, 2, 150, 60, 90, 4}, {250, 0, 300, 0, 70, 1}, {50, 0, 150, 2, 70, 1}, {150, 2, 250, 0, 70, 1}}},
        // The first split leaves a new piece that the fourth element touches, a pair that did not
        // exist before; the shortened wall then snaps its new end onto the third element.
        OrderCase{"SplitCreatesANewTouchingPair",
                  SplitTouching,
                  SplitTouchingFast,
                  {Seg(0, 0, 200, 0, 70, 1), Seg(100, 100, 100, 4, 90, 2), Seg(96, 3, 96, -80, 60, 3),
                   Seg(150, -60, 150, 1, 80, 4)},
                  {{0, 0, 96, 3, 70, 1}, {100, 100, 100, 4, 90, 2}, {96, 3, 96, -80, 60, 3}, {150, -60, 150, 1, 80, 4}, {100, 4, 150, 1, 70, 1}, {150, 1, 200, 0, 70, 1}}},
        // The wall's piece and the post split the line; the line's new end lies within 11 of the
        // piece's end and snaps onto it, so that line and piece become parallel.
        OrderCase{"SnapMovesAnEndOntoAnotherElement",
                  SplitTouching,
                  SplitTouchingFast,
                  {Seg(0, 0, 100, 0, 70, 1), Seg(106, 4, 106, 90, 90, 2), Seg(60, 8, 160, 8, 50, 3)},
                  {{0, 0, 60, 8, 70, 1}, {106, 4, 106, 90, 90, 2}, {60, 8, 100, 0, 50, 3}, {60, 8, 100, 0, 70, 1}, {106, 4, 160, 8, 50, 3}}},
        OrderCase{"CrossingsSplitTheirOwnPiecesAgain",
                  SplitCrossing,
                  SplitCrossingFast,
                  {Seg(0, 0, 300, 0, 70, 1), Seg(200, -50, 200, 50, 90, 2), Seg(100, -50, 100, 50, 80, 3),
                   Seg(0, -30, 300, 30, 60, 4)},
                  {{0, 0, 100, -10, 70, 1}, {200, -50, 200, 0, 90, 2}, {100, -50, 100, -10, 80, 3}, {0, -30, 100, -10, 60, 4}, {200, 0, 300, 0, 70, 1}, {200, 10, 200, 10, 90, 2}, {100, -10, 200, 0, 70, 1}, {100, 0, 100, 50, 80, 3}, {100, -10, 100, 0, 80, 3}, {100, -10, 200, 10, 60, 4}, {200, 10, 200, 50, 90, 2}, {200, 10, 300, 30, 60, 4}}},
        // B's end joins A's, then C's end, 21 from B's old end, is within 12 of the new one.
        OrderCase{"JoinMovesAnEndThatThenCatchesAnother",
                  JoinPoints,
                  JoinPointsFast,
                  {Seg(0, 0, 0, 100, 70, 1), Seg(10, 0, 100, 0, 80, 2), Seg(-11, 0, -100, 0, 90, 3),
                   Seg(100, 10, 100, 100, 60, 4)},
                  {{0, 0, 0, 100, 70, 1}, {0, 0, 100, 0, 80, 2}, {0, 0, -100, 0, 90, 3}, {100, 0, 100, 100, 60, 4}}},
        // Equal strengths everywhere: the parallel step deletes i, the series step moves k.
        OrderCase{"TiesInSeriesParallel",
                  PlainReduce({50, 40}),
                  FastReduce({50, 40}),
                  {Seg(0, 0, 100, 0, 70, 1), Seg(100, 0, 100, 100, 70, 2), Seg(100, 100, 0, 100, 70, 3),
                   Seg(0, 100, 0, 0, 70, 4), Seg(100, 0, 0, 0, 70, 5), Seg(0, 100, 50, 150, 70, 6),
                   Seg(50, 150, 100, 100, 70, 7)},
                  {{100, 0, 0, 100, 70, 2}, {0, 100, 0, 0, 70, 4}, {100, 0, 0, 0, 70, 5}}},
        // Two elements with the same ends where five elements meet at each end: no join may act
        // there, but the parallel step must still find the pair.
        OrderCase{"ParallelPairBetweenBusyPoints",
                  PlainReduce({50, 50}),
                  FastReduce({50, 50}),
                  {Seg(0, 0, 100, 0, 70, 1), Seg(100, 0, 0, 0, 50, 2), Seg(0, 0, 0, 100, 60, 3),
                   Seg(0, 0, -100, 0, 60, 4), Seg(0, 0, 0, -100, 60, 5), Seg(100, 0, 100, 100, 60, 6),
                   Seg(100, 0, 200, 0, 60, 7), Seg(100, 0, 100, -100, 60, 8), Seg(0, 100, 100, 100, 80, 9),
                   Seg(100, 100, 200, 0, 80, 10), Seg(200, 0, 100, -100, 80, 11), Seg(100, -100, 0, -100, 80, 12),
                   Seg(0, -100, -100, 0, 80, 13), Seg(-100, 0, 0, 100, 80, 14)},
                  {{0, 100, 200, 0, 80, 10}, {200, 0, 100, -100, 80, 11}, {100, -100, 0, 100, 80, 14}}},
        // A square with a diagonal and a triangle outside it: only a loop round the target stays.
        OrderCase{"TargetBesideADiagonal",
                  PlainReduce({30, 60}),
                  FastReduce({30, 60}),
                  {Seg(0, 0, 100, 0, 60, 1), Seg(100, 0, 100, 100, 80, 2), Seg(100, 100, 0, 100, 70, 3),
                   Seg(0, 100, 0, 0, 90, 4), Seg(100, 0, 200, 50, 50, 5), Seg(200, 50, 100, 100, 50, 6),
                   Seg(0, 0, 100, 100, 40, 7)},
                  {{0, 0, 100, 100, 60, 1}, {100, 100, 0, 100, 70, 3}, {0, 100, 0, 0, 90, 4}}}));
