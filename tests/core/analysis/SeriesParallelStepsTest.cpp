/*
 * Checks the building blocks of the series-parallel reduction one at a time. The first tests cover
 * the sign, the triangle test and the counts of ends and neighbours. StepTest then applies a
 * single MergeParallel, MergeSeries or Bypass to a small network and compares both the returned
 * flag and all remaining segments. A refused step must therefore return false and also leave the
 * network as it was.
 */
#include "NetworkBuilder.h"

#include "analysis/SeriesParallelSteps.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using Segs = std::vector<TSegView>;

// There is no third result for zero and no tolerance: both zeros give -1, while even 1e-300 gives
// 1.
TEST(RealSign, ZeroCountsAsNegative)
{
    EXPECT_EQ(RealSign(0.0), -1);
    EXPECT_EQ(RealSign(-0.0), -1);
    EXPECT_EQ(RealSign(1e-300), 1);
    EXPECT_EQ(RealSign(-5), -1);
}

namespace {

struct TriangleCase {
    TPlanPoint t, p1, p2, p3;
    bool inside;
    friend void PrintTo(const TriangleCase& c, std::ostream* os)
    {
        *os << "T(" << c.t.X << "," << c.t.Y << ") in (" << c.p1.X << "," << c.p1.Y << ")(" << c.p2.X << ","
            << c.p2.Y << ")(" << c.p3.X << "," << c.p3.Y << ")";
    }
};

class InTriangleTest : public testing::TestWithParam<TriangleCase> {};

} // namespace

TEST_P(InTriangleTest, StrictlyInside)
{
    const TriangleCase& c = GetParam();
    EXPECT_EQ(InTriangle(c.t, c.p1, c.p2, c.p3), c.inside);
}

// Vertex order does not matter for a point clearly inside, such as (10, 10), but it does on an
// edge: (50, 50) lies on the line x + y = 100 and changes its answer when the order is reversed.
// (60, 60) is beyond that line, as 120 > 100. One unit off the diagonal, (21, 20) already counts
// as inside.
INSTANTIATE_TEST_SUITE_P(Points, InTriangleTest,
                         testing::Values(TriangleCase{{10, 10}, {0, 0}, {100, 0}, {0, 100}, true},
                                         TriangleCase{{10, 10}, {0, 100}, {100, 0}, {0, 0}, true},
                                         TriangleCase{{60, 60}, {0, 0}, {100, 0}, {0, 100}, false},
                                         // on an edge line: the side of the inner point decides
                                         TriangleCase{{50, 50}, {0, 0}, {100, 0}, {0, 100}, true},
                                         TriangleCase{{50, 50}, {0, 0}, {0, 100}, {100, 0}, false},
                                         TriangleCase{{0, 50}, {0, 0}, {100, 0}, {0, 100}, false},
                                         TriangleCase{{20, 20}, {0, 0}, {40, 0}, {40, 40}, false},  // diagonal
                                         TriangleCase{{21, 20}, {0, 0}, {40, 0}, {40, 40}, true},
                                         TriangleCase{{50, 0}, {0, 0}, {50, 0}, {100, 0}, false},   // degenerate
                                         // a thin triangle whose inner point falls on its first edge
                                         TriangleCase{{1, 1}, {0, 0}, {1, 0}, {1, 2}, false}));

TEST(EndCount, ElementWithBothEndsAtThePointCountsOnce)
{
    // The third element has zero length with both ends at (10, 0); counting it once gives 3 there,
    // not 4.
    const TAnalys s = NetworkOf({Seg(0, 0, 10, 0), Seg(10, 0, 10, 10), Seg(10, 0, 10, 0), Seg(5, 5, 6, 6)});
    EXPECT_EQ(EndCount(s, {10, 0}), 3);
    EXPECT_EQ(EndCount(s, {0, 0}), 1);
    EXPECT_EQ(EndCount(s, {7, 7}), 0);
}

TEST(NeighbourCount, CountsEachOtherElementOnce)
{
    // The second element shares both ends with the first yet adds one, so the first has 2
    // neighbours. Indices 4 and -1 are outside the network and give 0 instead of an error.
    const TAnalys s = NetworkOf({Seg(0, 0, 10, 0), Seg(10, 0, 0, 0), Seg(10, 0, 10, 10), Seg(50, 50, 60, 60)});
    EXPECT_EQ(NeighbourCount(s, 0), 2);
    EXPECT_EQ(NeighbourCount(s, 3), 0);
    EXPECT_EQ(NeighbourCount(s, 4), 0);
    EXPECT_EQ(NeighbourCount(s, -1), 0);
}

TEST(NeighbourCount, MoreThan255IsARangeError)
{
    TAnalys s;
    // A star of 257 elements meeting at (0, 0) with distinct far ends, so element 0 has 256
    // neighbours, one more than the count may hold.
    for (int32_t i = 0; i <= 256; ++i) {
        TElRecord e = Seg(0, 0, i + 1, 1);
        AddElement(s, e);
    }
    EXPECT_THROW(NeighbourCount(s, 0), rt::RangeError);
    // Dropping the last element brings the count to 255, the largest accepted value.
    DeleteElement(s, 256);
    EXPECT_EQ(NeighbourCount(s, 0), 255);
}

namespace {

enum class Step { Parallel, Series, Bypass };

// The indices i and k name the pair to work on, and their order matters on ties. The point t is
// passed to the series and bypass steps but not to the parallel one.
struct StepCase {
    const char* name;
    Step step;
    std::vector<TElRecord> network;
    int32_t i, k;
    TPlanPoint t;
    bool made;
    Segs expected;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class StepTest : public testing::TestWithParam<StepCase> {};

// Lies outside the triangles formed by the pairs below, so that t does not block a step.
constexpr TPlanPoint Far{1000, 1000};

} // namespace

TEST_P(StepTest, Network)
{
    const StepCase& c = GetParam();
    TAnalys s = NetworkOf(c.network);
    bool made = false;
    switch (c.step) {
    case Step::Parallel: made = MergeParallel(s, c.i, c.k); break;
    case Step::Series: made = MergeSeries(s, c.i, c.k, c.t); break;
    case Step::Bypass: made = Bypass(s, c.i, c.k, c.t); break;
    }
    EXPECT_EQ(made, c.made);
    EXPECT_EQ(SegmentsOf(s), c.expected);
}

// A parallel merge keeps the stronger element and on a tie deletes i. A series merge keeps the
// weaker, with its number, and moves its joint end to the other's far end: strengths 70 and 40
// leave 40 running from (0, 0) to (100, 100); a tie keeps k. The four numbered cases cover which
// end of each element lies at the joint. The step is refused when t is inside the triangle, as
// (80, 20) is, or when a third element ends at the joint. Bypass needs that third end and keeps
// both elements.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepTest,
    testing::Values(
        StepCase{"ParallelKeepsStronger", Step::Parallel, {Seg(0, 0, 9, 9, 30, 1), Seg(9, 9, 0, 0, 60, 2)}, 0, 1,
                 Far, true, {{9, 9, 0, 0, 60, 2}}},
        StepCase{"ParallelKeepsStrongerAtI", Step::Parallel, {Seg(0, 0, 9, 9, 60, 1), Seg(0, 0, 9, 9, 30, 2)}, 0, 1,
                 Far, true, {{0, 0, 9, 9, 60, 1}}},
        StepCase{"ParallelTieDeletesI", Step::Parallel, {Seg(0, 0, 9, 9, 50, 1), Seg(0, 0, 9, 9, 50, 2)}, 1, 0,
                 Far, true, {{0, 0, 9, 9, 50, 1}}},
        StepCase{"ParallelSameIndex", Step::Parallel, {Seg(0, 0, 9, 9, 50, 1)}, 0, 0, Far, false,
                 {{0, 0, 9, 9, 50, 1}}},
        StepCase{"ParallelBadIndex", Step::Parallel, {Seg(0, 0, 9, 9, 50, 1), Seg(0, 0, 9, 9, 50, 2)}, 0, 2, Far,
                 false, {{0, 0, 9, 9, 50, 1}, {0, 0, 9, 9, 50, 2}}},
        StepCase{"SeriesCase1", Step::Series, {Seg(0, 0, 100, 0, 70, 1), Seg(100, 0, 100, 100, 40, 2)}, 0, 1, Far,
                 true, {{0, 0, 100, 100, 40, 2}}},
        StepCase{"SeriesCase2", Step::Series, {Seg(0, 0, 100, 0, 40, 1), Seg(100, 100, 100, 0, 70, 2)}, 0, 1, Far,
                 true, {{0, 0, 100, 100, 40, 1}}},
        StepCase{"SeriesCase3", Step::Series, {Seg(100, 0, 0, 0, 70, 1), Seg(100, 0, 100, 100, 40, 2)}, 0, 1, Far,
                 true, {{0, 0, 100, 100, 40, 2}}},
        StepCase{"SeriesCase4", Step::Series, {Seg(100, 0, 0, 0, 40, 1), Seg(100, 100, 100, 0, 70, 2)}, 0, 1, Far,
                 true, {{100, 100, 0, 0, 40, 1}}},
        StepCase{"SeriesTieKeepsK", Step::Series, {Seg(0, 0, 100, 0, 50, 1), Seg(100, 0, 100, 100, 50, 2)}, 0, 1,
                 Far, true, {{0, 0, 100, 100, 50, 2}}},
        StepCase{"SeriesRefusedAroundT", Step::Series, {Seg(0, 0, 100, 0, 70, 1), Seg(100, 0, 100, 100, 40, 2)}, 0,
                 1, {80, 20}, false, {{0, 0, 100, 0, 70, 1}, {100, 0, 100, 100, 40, 2}}},
        StepCase{"SeriesNeedsAFreeJoint", Step::Series,
                 {Seg(0, 0, 100, 0, 70, 1), Seg(100, 0, 100, 100, 40, 2), Seg(100, 0, 200, 0, 90, 3)}, 0, 1, Far,
                 false, {{0, 0, 100, 0, 70, 1}, {100, 0, 100, 100, 40, 2}, {100, 0, 200, 0, 90, 3}}},
        StepCase{"BypassStretchesTheWeaker", Step::Bypass,
                 {Seg(0, 0, 100, 0, 70, 1), Seg(100, 0, 100, 100, 40, 2), Seg(100, 0, 200, 0, 90, 3)}, 0, 1, Far,
                 true, {{0, 0, 100, 0, 70, 1}, {0, 0, 100, 100, 40, 2}, {100, 0, 200, 0, 90, 3}}},
        StepCase{"BypassNeedsThreeEnds", Step::Bypass, {Seg(0, 0, 100, 0, 70, 1), Seg(100, 0, 100, 100, 40, 2)}, 0,
                 1, Far, false, {{0, 0, 100, 0, 70, 1}, {100, 0, 100, 100, 40, 2}}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });
