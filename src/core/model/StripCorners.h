#pragma once
// The corners of a strip drawn between two points.
#include "model/PlanPoint.h"

#include <array>
#include <cstdint>

// The four corners of a strip whose side 1-2 runs from `from` to `to`, its body `thickness` units
// to the right of that side as seen on the screen: the offset a dragged strip end gets.
std::array<TPlanPoint, 4> StripCorners(TPlanPoint from, TPlanPoint to, int32_t thickness);
