/*
 * Exercises the checked arithmetic at the edges of its ranges. Integer results outside 32 bits,
 * values too large for a narrower type and invalid floating operations must each raise their own
 * error type instead of wrapping or passing on a bad value. Each limit is tried from both sides
 * where that matters.
 */
#include "platform/Checked.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

TEST(Checked, IntegerOverflowRaisesItsError)
{
    EXPECT_EQ(rt::add(Max - 1, 1), Max);
    EXPECT_THROW(rt::add(Max, 1), rt::IntOverflowError);
    EXPECT_THROW(rt::sub(Min, 1), rt::IntOverflowError);
    // 46341 is the smallest number whose square, 2147488281, no longer fits; the next line shows
    // that 46340 still does.
    EXPECT_THROW(rt::mul(46341, 46341), rt::IntOverflowError);
    EXPECT_EQ(rt::mul(46340, 46340), 2147395600);
    EXPECT_THROW(rt::div(Min, -1), rt::IntOverflowError);
    // Division truncates toward zero, so -3.5 gives -3 and not -4.
    EXPECT_EQ(rt::div(-7, 2), -3);
    EXPECT_STREQ(rt::IntOverflowError().what(), "Integer overflow");
}

TEST(Checked, NarrowingChecksItsRange)
{
    EXPECT_EQ(rt::toU8(255), 255);
    EXPECT_THROW(rt::toU8(256), rt::RangeError);
    EXPECT_THROW(rt::toU8(-1), rt::RangeError);
    EXPECT_EQ(rt::toU16(65535), 65535);
    EXPECT_THROW(rt::toU16(65536), rt::RangeError);
    EXPECT_EQ(rt::toI16(-32768), -32768);
    EXPECT_THROW(rt::toI16(32768), rt::RangeError);
    EXPECT_STREQ(rt::RangeError().what(), "Range check error");
}

struct RoundCase {
    double in;
    int32_t out;
};

class RoundEven : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundEven, HalvesGoToEven) { EXPECT_EQ(rt::roundEven(GetParam().in), GetParam().out); }

// Only exact halves go to the even neighbour, as 2.5 does to 2; 2.4999 and -2.6 go to the nearest
// integer.
INSTANTIATE_TEST_SUITE_P(Cases, RoundEven,
                         testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                         RoundCase{-0.5, 0}, RoundCase{-1.5, -2}, RoundCase{2.4999, 2},
                                         RoundCase{7.0710678, 7}, RoundCase{-2.6, -3}));

TEST(Checked, FloatingFaults)
{
    EXPECT_THROW(rt::roundEven(1e12), rt::InvalidFloatError);
    EXPECT_THROW(rt::fdiv(1.0, 0.0), rt::FloatDivByZeroError);
    // Zero by zero is an invalid operation, kept apart from dividing a nonzero number by zero.
    EXPECT_THROW(rt::fdiv(0.0, 0.0), rt::InvalidFloatError);
    EXPECT_DOUBLE_EQ(rt::fdiv(3.0, 2.0), 1.5);
    EXPECT_THROW(rt::fsqrt(-1.0), rt::InvalidFloatError);
}

} // namespace
