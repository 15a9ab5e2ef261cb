#pragma once
// An integer point in plan units: x to the right, y downwards.
#include <cstdint>

struct TPlanPoint {
    int32_t X = 0, Y = 0;
    friend bool operator==(TPlanPoint, TPlanPoint) = default;
};
