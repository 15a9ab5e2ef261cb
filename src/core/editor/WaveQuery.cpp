/*
 * Finds the nearest barrier hit by keeping the best answer while asking five lists in turn, and
 * starts the detectors' waves.
 */
#include "editor/WaveQuery.h"

#include "detectors/Emission.h"
#include "editor/ListOrders.h"

#include <utility>

bool WaveQuery(double px, double py, double dx, double dy, double& distance, int32_t& x1, int32_t& y1,
               int32_t& x2, int32_t& y2)
{
    TEdgeHit best;
    bool found = false;
    auto ask = [&](const auto& list) {
        TEdgeHit hit;
        // The comparison is strict, so at equal distances the list asked earlier wins.
        if (list.WaveHit(px, py, dx, dy, hit) && hit.Distance < best.Distance) {
            best = hit;
            found = true;
        }
    };
    ask(OtherObjectList);
    ask(WindowList);
    ask(DoorList);
    ask(WallList);
    ask(ProtectedObjectList);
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
    // Ends (5, 5) and (1, 2) are swapped, as 3 < 10; the sums are 64-bit so that large coordinates
    // cannot overflow.
    if (static_cast<int64_t>(x2) + y2 < static_cast<int64_t>(x1) + y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return true;
}

void EmitWaves()
{
    EmitAll(MotionDetectorList);
    EmitAll(PerimeterDetectorList);
}
