#pragma once
// Checked arithmetic: every violation raises the run-time error the user sees.
#include "platform/Errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {

inline int32_t add(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw IntOverflowError();
    return r;
}

inline int32_t sub(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw IntOverflowError();
    return r;
}

inline int32_t mul(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw IntOverflowError();
    return r;
}

// Integer division truncating toward zero; the one overflowing case is INT_MIN div -1.
inline int32_t div(int32_t a, int32_t b)
{
    if (b == 0)
        throw IntDivByZeroError();
    if (a == std::numeric_limits<int32_t>::min() && b == -1)
        throw IntOverflowError();
    return a / b;
}

// Narrowing into a subrange: out of range raises the range-check error.
inline void checkRange(int64_t v, int64_t lo, int64_t hi)
{
    if (v < lo || v > hi)
        throw RangeError();
}

inline uint8_t toU8(int64_t v)
{
    checkRange(v, 0, 255);
    return static_cast<uint8_t>(v);
}

inline uint16_t toU16(int64_t v)
{
    checkRange(v, 0, 65535);
    return static_cast<uint16_t>(v);
}

inline int16_t toI16(int64_t v)
{
    checkRange(v, -32768, 32767);
    return static_cast<int16_t>(v);
}

// A real becomes an integer by rounding to the nearest, halves to even.
inline int32_t roundEven(double v)
{
    if (!std::isfinite(v))
        throw InvalidFloatError();
    const double r = std::nearbyint(v); // default rounding mode: to nearest, ties to even
    if (r < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<int32_t>::max()))
        throw InvalidFloatError();
    return static_cast<int32_t>(r);
}

// Floating-point division where the divisor is a length that can be zero.
inline double fdiv(double a, double b)
{
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a))
            throw InvalidFloatError();
        throw FloatDivByZeroError();
    }
    const double r = a / b;
    if (std::isinf(r) && std::isfinite(a))
        throw FloatOverflowError();
    return r;
}

inline double fsqrt(double v)
{
    if (v < 0.0 || std::isnan(v))
        throw InvalidFloatError();
    return std::sqrt(v);
}

} // namespace rt
