#pragma once
// Large plans for benchmarks: a grid of rooms walled on every side, detectors inside.
#include "document/PlanLists.h"

#include <cstdint>

// Fills the plan's lists (emptied first) with about `walls` walls forming square rooms 200 units wide, and one
// motion detector in each of the first `detectors` rooms. Returns the plan's width in units.
int32_t GenerateRoomGrid(TPlanLists& plan, int walls, int detectors);
