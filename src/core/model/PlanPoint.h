#pragma once
// An integer point in plan units: x to the right, y downwards.
#include <cstdint>

// The plan's extent: no corner lies further from the origin along either axis. Within it the
// checked geometry (squared edge lengths, line equations) stays inside 32 bits, and the largest
// floor in real use (about 10,600 units) fits. Files beyond it are refused.
inline constexpr int32_t MaxPlanCoordinate = 16000;

// The editor keeps points this far inside the extent, so that a strip built around one (at most
// 20 thick) still lies within it.
inline constexpr int32_t EditorPlanLimit = MaxPlanCoordinate - 40;

struct TPlanPoint {
    int32_t X = 0, Y = 0;
    friend bool operator==(TPlanPoint, TPlanPoint) = default;
};
