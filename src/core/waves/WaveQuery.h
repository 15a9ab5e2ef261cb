#pragma once
// The plan's answer to a wave point: the plain scan over the barrier lists.
#include "document/PlanLists.h"
#include "model/QuadGeometry.h"
#include "waves/Point.h"

#include <cstdint>

// The five lists whose elements obstruct waves, in the order the query asks them: on equal
// distances the earlier list keeps the answer.
template <class Lists, class F> void ForEachWaveObstacleList(Lists& p, F&& f)
{
    f(p.OtherObjectList);
    f(p.WindowList);
    f(p.DoorList);
    f(p.WallList);
    f(p.ProtectedObjectList);
}

// Fills the query's outputs from the nearest crossing (none when nothing is crossed): its
// distance and end points ordered by coordinate sum, or false, distance 0 and zero end points.
bool WaveAnswer(const TEdgeHit* nearest, double& distance, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);

// Asks the lists of other objects, windows, doors, walls and protected objects, in that order,
// for the nearest edge that the ray crosses ahead of (px, py); every element is asked.
bool WaveQuery(const TPlanLists& plan, double px, double py, double dx, double dy, double& distance, int32_t& x1,
               int32_t& y1, int32_t& x2, int32_t& y2);

// The same question bound to a plan, as wave points ask it.
TWaveQuery PlanWaveQuery(const TPlanLists& plan);
