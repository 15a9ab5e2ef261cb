#include "analysis/DetectorZone.h"

#include "analysis/Geometry.h"
#include "analysis/Import.h"
#include "detectors/ViewFan.h"
#include "platform/Checked.h"

#include <optional>

TPlanPoint CastRay(const TAnalys& s, TPlanPoint start, double aimX, double aimY, int32_t l)
{
    const TFanVec d = FanRadial({static_cast<double>(start.X), static_cast<double>(start.Y)}, {aimX, aimY});
    TPlanPoint end{rt::roundEven(start.X + l * d.X), rt::roundEven(start.Y + l * d.Y)};
    for (int32_t i = 0; i <= s.BarrierHigh; ++i) {
        const TElRecord& e = s.Elements[i];
        TPlanPoint crossing;
        if (Intersect(e.P1(), e.P2(), start, end, crossing))
            end = crossing;
    }
    return end;
}

void AddDetectorZone(TAnalys& s, TPlanPoint start, TPlanPoint axis, uint16_t id, int32_t number)
{
    const TMotionModel m = LookUpMotionModel(id);
    const int32_t reach = rt::mul(m.Radius, 20);
    const int32_t n = rt::roundEven(m.Angle / 1.38) / 2;

    // Steps of 2.2 on the circle of 20 turn the rays about 6.3° apart.
    std::optional<TPlanPoint> prev;
    SweepViewFan(start, axis, n, 2.2, [&](TFanVec p, TFanVec) {
        const TPlanPoint q = CastRay(s, start, p.X, p.Y, reach);
        AddPiece(s, kindMotionDetector, number, prev.value_or(start), q, m.Values);
        prev = q;
    });
    AddPiece(s, kindMotionDetector, number, *prev, start, m.Values);
}
