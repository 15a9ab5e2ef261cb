#include "waves/WaveQuery.h"

#include "waves/Emission.h"

#include <utility>

bool WaveQuery(const TPlanLists& plan, double px, double py, double dx, double dy, double& distance, int32_t& x1,
               int32_t& y1, int32_t& x2, int32_t& y2)
{
    TEdgeHit best;
    bool found = false;
    auto ask = [&](const auto& list) {
        TEdgeHit hit;
        if (list.WaveHit(px, py, dx, dy, hit) && hit.Distance < best.Distance) {
            best = hit;
            found = true;
        }
    };
    ask(plan.OtherObjectList);
    ask(plan.WindowList);
    ask(plan.DoorList);
    ask(plan.WallList);
    ask(plan.ProtectedObjectList);
    if (!found) {
        distance = 0;
        x1 = y1 = x2 = y2 = 0;
        return false;
    }
    distance = best.Distance;
    x1 = best.X1;
    y1 = best.Y1;
    x2 = best.X2;
    y2 = best.Y2;
    if (static_cast<int64_t>(x2) + y2 < static_cast<int64_t>(x1) + y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return true;
}

TWaveQuery PlanWaveQuery(const TPlanLists& plan)
{
    return [&plan](double px, double py, double dx, double dy, double& distance, int32_t& x1, int32_t& y1,
                   int32_t& x2, int32_t& y2) { return WaveQuery(plan, px, py, dx, dy, distance, x1, y1, x2, y2); };
}

void EmitWaves(const TPlanLists& plan)
{
    const TWaveQuery query = PlanWaveQuery(plan);
    EmitAll(plan.MotionDetectorList, query);
    EmitAll(plan.PerimeterDetectorList, query);
}
