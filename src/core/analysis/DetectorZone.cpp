#include "analysis/DetectorZone.h"

#include "analysis/FastSplitting.h"
#include "analysis/Geometry.h"
#include "analysis/Import.h"
#include "detectors/ViewFan.h"
#include "platform/Checked.h"

#include <algorithm>
#include <optional>

namespace {

// The rounded crossings may carry the ray's end a little off its first line; this much room
// round the first ray's reach covers any usual number of them.
constexpr int32_t RayDrift = 64;

TBox Widened(TBox b, int32_t m) { return {b.X1 - m, b.Y1 - m, b.X2 + m, b.Y2 + m}; }

bool Inside(const TBox& inner, const TBox& outer)
{
    return inner.X1 >= outer.X1 && inner.Y1 >= outer.Y1 && inner.X2 <= outer.X2 && inner.Y2 <= outer.Y2;
}

// The barriers' reaches; none when a barrier lies so far out that a test of it could overflow,
// or when the barriers are not all there, so that the rays take every test as before.
std::vector<TBox> SafeBarrierReaches(const TAnalys& s)
{
    std::vector<TBox> reach;
    if (s.BarrierHigh > s.ElementHigh())
        return reach;
    for (int32_t i = 0; i <= s.BarrierHigh; ++i) {
        const TElRecord& e = s.Elements[i];
        if (!WithinSafeCoordinates(e.P1()) || !WithinSafeCoordinates(e.P2()))
            return {};
        reach.push_back(ReachOf(e));
    }
    return reach;
}

} // namespace

TBarrierIndex::TBarrierIndex(const TAnalys& s)
    : s_(s), reach_(SafeBarrierReaches(s)), safe_(static_cast<int32_t>(reach_.size()) == s.BarrierHigh + 1),
      grid_(reach_)
{
    for (std::size_t i = 0; i < reach_.size(); ++i)
        grid_.File(static_cast<int32_t>(i), reach_[i]);
}

std::optional<TPlanPoint> TBarrierIndex::Cast(TPlanPoint start, TPlanPoint end) const
{
    if (!safe_ || !WithinSafeCoordinates(start) || !WithinSafeCoordinates(end))
        return std::nullopt;
    // A crossing lies within the reach of both segments: a barrier whose reach misses every
    // segment the ray passes through crosses none of them.
    const TBox room = Widened(ReachOf(start, end), RayDrift);
    near_.clear();
    grid_.ForNear(room, [&](int32_t i) {
        if (reach_[static_cast<std::size_t>(i)].Overlaps(room))
            near_.push_back(i);
    });
    std::ranges::sort(near_);
    for (const int32_t i : near_) {
        const TElRecord& e = s_.Elements[i];
        TPlanPoint crossing;
        if (Intersect(e.P1(), e.P2(), start, end, crossing)) {
            end = crossing;
            if (!WithinSafeCoordinates(end) || !Inside(ReachOf(start, end), room))
                return std::nullopt;
        }
    }
    return end;
}

TPlanPoint CastRay(const TAnalys& s, TPlanPoint start, double aimX, double aimY, int32_t l, const TBarrierIndex* barriers)
{
    const TFanVec d = FanRadial({static_cast<double>(start.X), static_cast<double>(start.Y)}, {aimX, aimY});
    TPlanPoint end{rt::roundEven(start.X + l * d.X), rt::roundEven(start.Y + l * d.Y)};
    if (barriers)
        if (const std::optional<TPlanPoint> cut = barriers->Cast(start, end))
            return *cut;
    for (int32_t i = 0; i <= s.BarrierHigh; ++i) {
        const TElRecord& e = s.Elements[i];
        TPlanPoint crossing;
        if (Intersect(e.P1(), e.P2(), start, end, crossing))
            end = crossing;
    }
    return end;
}

void AddDetectorZone(TAnalys& s, TPlanPoint start, TPlanPoint axis, uint16_t id, int32_t number,
                     const TBarrierIndex* barriers)
{
    const TMotionModel m = LookUpMotionModel(id);
    const int32_t reach = rt::mul(m.Radius, 20);
    const int32_t n = rt::roundEven(m.Angle / 1.38) / 2;

    // Steps of 2.2 on the circle of 20 turn the rays about 6.3° apart.
    std::optional<TPlanPoint> prev;
    SweepViewFan(start, axis, n, 2.2, [&](TFanVec p, TFanVec) {
        const TPlanPoint q = CastRay(s, start, p.X, p.Y, reach, barriers);
        AddPiece(s, kindMotionDetector, number, prev.value_or(start), q, m.Values);
        prev = q;
    });
    AddPiece(s, kindMotionDetector, number, *prev, start, m.Values);
}
