/*
 * Answers geometric and counting questions about a network, and makes single reduction steps on
 * it. The triangle test and the two counts only read their input. The steps build a TPlainNetwork
 * over the state and leave the work to the reduction namespace, whose result they return.
 */
#include "analysis/SeriesParallelSteps.h"

#include "analysis/PlainNetwork.h"
#include "analysis/ReductionSteps.h"
#include "platform/Checked.h"

#include <cmath>

int RealSign(double v) { return v > 0 ? 1 : -1; }

TTriangleTest::TTriangleTest(TPlanPoint p1, TPlanPoint p2, TPlanPoint p3)
    : lines_{LineThrough(p1, p2), LineThrough(p2, p3), LineThrough(p1, p3)}
{
    // An inner point: halfway from p1 to the midpoint of p2 and p3, integer divisions truncating.
    const TPlanPoint mid{rt::add(rt::div(rt::sub(p2.X, p3.X), 2), p3.X),
                         rt::add(rt::div(rt::sub(p2.Y, p3.Y), 2), p3.Y)};
    // For the triangle (0,0), (8,0), (0,8), mid is (4,4) and m is (2,2).
    const TPlanPoint m{rt::add(p1.X, rt::div(rt::sub(mid.X, p1.X), 2)),
                       rt::add(p1.Y, rt::div(rt::sub(mid.Y, p1.Y), 2))};
    // In a flat triangle m falls on the line p1–p2, so no side can be called the inner one and
    // Holds is false for every point.
    degenerate_ = std::fabs(LineValue(lines_[0], m.X, m.Y)) <= 0.01;
    for (int l = 0; l < 3; ++l)
        innerSide_[l] = RealSign(LineValue(lines_[l], m.X, m.Y));
}

bool TTriangleTest::Holds(TPlanPoint t) const
{
    if (degenerate_)
        return false;
    for (int l = 0; l < 3; ++l)
        if (innerSide_[l] * RealSign(LineValue(lines_[l], t.X, t.Y)) != 1)
            return false;
    return true;
}

bool InTriangle(TPlanPoint t, TPlanPoint p1, TPlanPoint p2, TPlanPoint p3) { return TTriangleTest(p1, p2, p3).Holds(t); }

int32_t EndCount(const TAnalys& s, TPlanPoint p)
{
    int32_t count = 0;
    for (const TElRecord& e : s.Elements)
        if (e.P1() == p || e.P2() == p)
            count = rt::add(count, 1);
    return count;
}

// Element p itself is skipped, and a neighbour that shares both ends with it still counts once.
uint8_t NeighbourCount(const TAnalys& s, int32_t p)
{
    if (!s.Elements.ValidIndex(p))
        return 0;
    const TElRecord& ep = s.Elements[p];
    int32_t count = 0;
    for (int32_t i = 0; i <= s.ElementHigh(); ++i)
        if (i != p && s.Elements[i].SharesEndWith(ep))
            count = rt::add(count, 1);
    return rt::toU8(count);
}

bool PruneDangling(TAnalys& s, int32_t p)
{
    TPlainNetwork n(s);
    return reduction::PruneDangling(n, p);
}

bool DeleteIfZero(TAnalys& s, int32_t p)
{
    TPlainNetwork n(s);
    return reduction::DeleteIfZero(n, p);
}

bool MergeParallel(TAnalys& s, int32_t i, int32_t k)
{
    TPlainNetwork n(s);
    return reduction::MergeParallel(n, i, k);
}

// Differs from Bypass only in the join kind: both look for the common end of i and k in the same
// routine.
bool MergeSeries(TAnalys& s, int32_t i, int32_t k, TPlanPoint t)
{
    TPlainNetwork n(s);
    return reduction::JoinAtCommonEnd(n, i, k, t, reduction::TJoinKind::Series);
}

bool Bypass(TAnalys& s, int32_t i, int32_t k, TPlanPoint t)
{
    TPlainNetwork n(s);
    return reduction::JoinAtCommonEnd(n, i, k, t, reduction::TJoinKind::Bypass);
}
