/*
 * Checks the plan geometry on integer points: snapping one point onto another, telling whether a
 * point lies near a segment, and finding where two segments cross. The tables pair cases just
 * inside a limit with cases just outside it, so a changed comparison or rounding shows up as a
 * single failing row.
 */
#include "analysis/Geometry.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

std::ostream& operator<<(std::ostream& os, TPlanPoint p) { return os << "(" << p.X << "," << p.Y << ")"; }

// p stays where it is and q is the point that may move.
struct SnapCase {
    TPlanPoint p, q;
    int32_t tolerance;
    bool snaps;
    friend void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.p << c.q << " t" << c.tolerance; }
};

class SnapTest : public testing::TestWithParam<SnapCase> {};

} // namespace

TEST_P(SnapTest, MovesQOntoPOnlyWhenStrictlyCloser)
{
    const SnapCase& c = GetParam();
    // Snap changes its second argument, and the case is const, so it works on a copy.
    TPlanPoint q = c.q;
    EXPECT_EQ(Snap(c.p, q, c.tolerance), c.snaps);
    EXPECT_EQ(q, c.snaps ? c.p : c.q);
}

// The third case compares 11² + 3² = 130 with 12² = 144 and snaps; the second compares 121 with
// 121 and does not.
INSTANTIATE_TEST_SUITE_P(Distances, SnapTest,
                         testing::Values(SnapCase{{0, 0}, {10, 0}, 11, true},  //
                                         SnapCase{{0, 0}, {11, 0}, 11, false}, // equal is not closer
                                         SnapCase{{5, 5}, {16, 8}, 12, true},  // about 11.4
                                         SnapCase{{5, 5}, {17, 5}, 12, false}, //
                                         SnapCase{{-3, 4}, {-3, 4}, 11, true}));

TEST(Snap, SquareBeyond32BitsOverflows)
{
    // 50000² is 2,500,000,000, above the 32-bit maximum of 2,147,483,647. Wrapped round it would
    // be negative and pass for a very short distance, so an error must come instead.
    TPlanPoint q{50000, 0};
    EXPECT_THROW(Snap({0, 0}, q, 11), rt::IntOverflowError);
}

namespace {

struct NearCase {
    TPlanPoint p, a, b;
    bool near;
    friend void PrintTo(const NearCase& c, std::ostream* os) { *os << c.p << " to " << c.a << c.b; }
};

class NearSegmentTest : public testing::TestWithParam<NearCase> {};

} // namespace

TEST_P(NearSegmentTest, WithinElevenOfTheLineAndAlongTheSegment)
{
    const NearCase& c = GetParam();
    EXPECT_EQ(NearSegment(c.p, c.a, c.b), c.near);
}

// From (50, 10) the distances to the two ends add up to about 101.98, and the point is near; from
// (101, 0) they are 101 + 1 = 102, and it is not. The order of the ends does not matter, and a
// segment without length is near nothing, not even its own point.
INSTANTIATE_TEST_SUITE_P(Points, NearSegmentTest,
                         testing::Values(NearCase{{50, 5}, {0, 0}, {100, 0}, true},
                                         NearCase{{50, 10}, {0, 0}, {100, 0}, true},
                                         NearCase{{50, 11}, {0, 0}, {100, 0}, false},
                                         NearCase{{50, -10}, {100, 0}, {0, 0}, true},
                                         NearCase{{100, 0}, {0, 0}, {100, 0}, true},
                                         // on the prolongation the slack is 2 in total
                                         NearCase{{101, 0}, {0, 0}, {100, 0}, false},
                                         NearCase{{103, 3}, {0, 0}, {100, 0}, false},
                                         NearCase{{5, 5}, {5, 5}, {5, 5}, false},
                                         NearCase{{30, 33}, {0, 0}, {60, 60}, true}));

namespace {

// The segments are a to b and c to d. When they do not cross, at is expected to be (0, 0).
struct CrossCase {
    TPlanPoint a, b, c, d;
    bool crosses;
    TPlanPoint at;
    friend void PrintTo(const CrossCase& x, std::ostream* os) { *os << x.a << x.b << " x " << x.c << x.d; }
};

class IntersectTest : public testing::TestWithParam<CrossCase> {};

} // namespace

TEST_P(IntersectTest, CrossingPointRoundedHalfToEven)
{
    const CrossCase& c = GetParam();
    // No case expects (-1, -1), so a result that Intersect left unwritten cannot pass.
    TPlanPoint at{-1, -1};
    EXPECT_EQ(Intersect(c.a, c.b, c.c, c.d, at), c.crosses);
    EXPECT_EQ(at, c.at);
}

// Rounding half up would turn 2.5 into 3, while half to even gives 2. The crossing at 100.5 rounds
// to 100 and still counts, though it lies half a unit past the end.
INSTANTIATE_TEST_SUITE_P(
    Segments, IntersectTest,
    testing::Values(CrossCase{{0, 0}, {100, 0}, {50, -50}, {50, 50}, true, {50, 0}},
                    CrossCase{{0, 0}, {100, 100}, {0, 100}, {100, 0}, true, {50, 50}},
                    CrossCase{{0, 0}, {3, 0}, {1, 1}, {2, -1}, true, {2, 0}},        // 1.5
                    CrossCase{{0, 0}, {3, 0}, {2, 1}, {3, -1}, true, {2, 0}},        // 2.5
                    CrossCase{{0, 0}, {100, 0}, {100, -50}, {101, 50}, true, {100, 0}}, // 0.5 past the end
                    CrossCase{{0, 0}, {100, 0}, {101, -50}, {101, 50}, false, {0, 0}},  // 1 past the end
                    CrossCase{{0, 0}, {100, 0}, {0, 5}, {100, 5}, false, {0, 0}},       // parallel
                    CrossCase{{0, 0}, {100, 0}, {50, 0}, {150, 0}, false, {0, 0}},      // collinear
                    CrossCase{{0, 0}, {100, 0}, {100, 0}, {100, 50}, true, {100, 0}},   // shared end
                    CrossCase{{0, 0}, {0, 0}, {0, 0}, {10, 10}, false, {0, 0}}));       // no length
