/*
 * Asks each obstacle list for a hit, keeps the closest one and passes it to WaveAnswer, which
 * turns a hit or a null pointer into the caller's outputs.
 */
#include "waves/WaveQuery.h"

#include <utility>

bool WaveAnswer(const TEdgeHit* nearest, double& distance, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2)
{
    if (!nearest) {
        distance = 0;
        x1 = y1 = x2 = y2 = 0;
        return false;
    }
    distance = nearest->Distance;
    x1 = nearest->X1;
    y1 = nearest->Y1;
    x2 = nearest->X2;
    y2 = nearest->Y2;
    // Sums are taken in 64 bits because two int32_t coordinates can overflow. Ends (5, 9) and (2,
    // 3) sum to 14 and 5, so they swap; equal sums keep their order.
    if (static_cast<int64_t>(x2) + y2 < static_cast<int64_t>(x1) + y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return true;
}

bool WaveQuery(const TPlanLists& plan, double px, double py, double dx, double dy, double& distance, int32_t& x1,
               int32_t& y1, int32_t& x2, int32_t& y2)
{
    TEdgeHit best;
    bool found = false;
    ForEachWaveObstacleList(plan, [&](const auto& list) {
        TEdgeHit hit;
        if (list.WaveHit(px, py, dx, dy, hit) && hit.Distance < best.Distance) {
            best = hit;
            found = true;
        }
    });
    return WaveAnswer(found ? &best : nullptr, distance, x1, y1, x2, y2);
}

TWaveQuery PlanWaveQuery(const TPlanLists& plan)
{
    // The lambda holds a reference, so the plan must outlive the returned query.
    return [&plan](double px, double py, double dx, double dy, double& distance, int32_t& x1, int32_t& y1, int32_t& x2,
                   int32_t& y2) { return WaveQuery(plan, px, py, dx, dy, distance, x1, y1, x2, y2); };
}
