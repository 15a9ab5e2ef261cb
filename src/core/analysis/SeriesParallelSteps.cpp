#include "analysis/SeriesParallelSteps.h"

#include "platform/Checked.h"

#include <cmath>

int RealSign(double v) { return v > 0 ? 1 : -1; }

bool InTriangle(TPlanPoint t, TPlanPoint p1, TPlanPoint p2, TPlanPoint p3)
{
    const TLine lines[] = {LineThrough(p1, p2), LineThrough(p2, p3), LineThrough(p1, p3)};
    // An inner point: halfway from p1 to the midpoint of p2 and p3, integer divisions truncating.
    const TPlanPoint mid{rt::add(rt::div(rt::sub(p2.X, p3.X), 2), p3.X),
                         rt::add(rt::div(rt::sub(p2.Y, p3.Y), 2), p3.Y)};
    const TPlanPoint m{rt::add(p1.X, rt::div(rt::sub(mid.X, p1.X), 2)),
                       rt::add(p1.Y, rt::div(rt::sub(mid.Y, p1.Y), 2))};
    if (std::fabs(LineValue(lines[0], m.X, m.Y)) <= 0.01)
        return false; // degenerate triangle
    for (const TLine& l : lines)
        if (RealSign(LineValue(l, m.X, m.Y)) * RealSign(LineValue(l, t.X, t.Y)) != 1)
            return false;
    return true;
}

int32_t EndCount(const TAnalys& s, TPlanPoint p)
{
    int32_t count = 0;
    for (const TElRecord& e : s.Elements)
        if (e.P1() == p || e.P2() == p)
            count = rt::add(count, 1);
    return count;
}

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

namespace {

bool ValidPair(const TAnalys& s, int32_t i, int32_t k)
{
    return i != k && s.Elements.ValidIndex(i) && s.Elements.ValidIndex(k);
}

// True if some element other than p has q as an end point.
bool EndShared(const TAnalys& s, int32_t p, TPlanPoint q)
{
    for (int32_t i = 0; i <= s.ElementHigh(); ++i)
        if (i != p && (s.Elements[i].P1() == q || s.Elements[i].P2() == q))
            return true;
    return false;
}

// The four ways two elements can meet, in the order they are tried: which end of i and which
// end of k lie at the joint.
struct TJointCase {
    int EndI, EndK;
};
constexpr TJointCase JointCases[] = {{2, 1}, {2, 2}, {1, 1}, {1, 2}};

enum class TJoinKind { Series, Bypass };

// A series step (joint where exactly two elements end; the stronger is deleted) or a bypass
// (joint where three end; both stay). The weaker element takes the far end of the other; on
// equal strengths k is the one that changes. Refused when t lies in the triangle it would cut.
bool JoinAtCommonEnd(TAnalys& s, int32_t i, int32_t k, TPlanPoint t, TJoinKind kind)
{
    if (!ValidPair(s, i, k))
        return false;
    const int32_t endsAtJoint = kind == TJoinKind::Series ? 2 : 3;
    for (const TJointCase c : JointCases) {
        const TElRecord& ei = s.Elements[i];
        const TElRecord& ek = s.Elements[k];
        const TPlanPoint joint = ei.End(c.EndI);
        if (joint != ek.End(c.EndK) || EndCount(s, joint) != endsAtJoint)
            continue;
        const TPlanPoint farI = ei.OtherEnd(c.EndI);
        const TPlanPoint farK = ek.OtherEnd(c.EndK);
        if (InTriangle(t, ei.P1(), ei.P2(), farK))
            continue;
        if (ei.Strength < ek.Strength) {
            s.Elements[i].SetEnd(c.EndI, farK);
            if (kind == TJoinKind::Series)
                DeleteElement(s, k);
        } else {
            s.Elements[k].SetEnd(c.EndK, farI);
            if (kind == TJoinKind::Series)
                DeleteElement(s, i);
        }
        return true;
    }
    return false;
}

} // namespace

bool PruneDangling(TAnalys& s, int32_t p)
{
    if (!s.Elements.ValidIndex(p))
        return false;
    const TElRecord& e = s.Elements[p];
    if (EndShared(s, p, e.P2()) && EndShared(s, p, e.P1()))
        return false;
    DeleteElement(s, p);
    return true;
}

bool DeleteIfZero(TAnalys& s, int32_t p)
{
    if (!s.Elements.ValidIndex(p) || s.Elements[p].P1() != s.Elements[p].P2())
        return false;
    DeleteElement(s, p);
    return true;
}

bool MergeParallel(TAnalys& s, int32_t i, int32_t k)
{
    if (!ValidPair(s, i, k))
        return false;
    const TElRecord& ei = s.Elements[i];
    const TElRecord& ek = s.Elements[k];
    const bool same = (ei.P1() == ek.P1() && ei.P2() == ek.P2()) || (ei.P1() == ek.P2() && ei.P2() == ek.P1());
    if (!same)
        return false;
    DeleteElement(s, ei.Strength > ek.Strength ? k : i);
    return true;
}

bool MergeSeries(TAnalys& s, int32_t i, int32_t k, TPlanPoint t)
{
    return JoinAtCommonEnd(s, i, k, t, TJoinKind::Series);
}

bool Bypass(TAnalys& s, int32_t i, int32_t k, TPlanPoint t) { return JoinAtCommonEnd(s, i, k, t, TJoinKind::Bypass); }
