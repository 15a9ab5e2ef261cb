#pragma once
// The plan's answer to a wave point, and the detectors' emission into the wave display.
#include "document/PlanLists.h"
#include "waves/Point.h"

#include <cstdint>

// Asks the lists of other objects, windows, doors, walls and protected objects, in that order,
// for the nearest edge that the ray crosses ahead of (px, py). The end points come ordered by
// their coordinate sum. Without a crossing: false, distance 0 and zero end points.
bool WaveQuery(const TPlanLists& plan, double px, double py, double dx, double dy, double& distance, int32_t& x1,
               int32_t& y1, int32_t& x2, int32_t& y2);

// The same question bound to a plan, as wave points ask it.
TWaveQuery PlanWaveQuery(const TPlanLists& plan);

// Every detector sends a new wave into WaveList: motion detectors first, then perimeter systems.
void EmitWaves(const TPlanLists& plan);
