#pragma once
// The barrier lists' answer to a wave point: how far it may run, and which edge stops it.
#include <cstdint>

// Asks the lists of other objects, windows, doors, walls and protected objects, in that order,
// for the nearest edge that the ray crosses ahead of (px, py). The end points come ordered by
// their coordinate sum. Without a crossing: false, distance 0 and zero end points.
bool WaveQuery(double px, double py, double dx, double dy, double& distance, int32_t& x1, int32_t& y1,
               int32_t& x2, int32_t& y2);

// Every detector sends a new wave: motion detectors first, then perimeter systems.
void EmitWaves();
