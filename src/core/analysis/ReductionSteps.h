#pragma once
// The rules of the series-parallel steps, written once for any network that offers:
//   High(), Valid(i), At(i) (the element at index i), SetEnd(i, end, k, kEnd) (end `end` of
//   element i moves onto end kEnd of element k), Delete(i) (the elements behind i move up),
//   EndCount(i, end) (elements with end `end` of element i as an end, each once), and
//   EndShared(i, end) (some element other than i has end `end` of element i as an end).
// The plain network scans the element array for the counts; the fast one looks them up.
#include "analysis/AnalysisState.h"
#include "analysis/SeriesParallelSteps.h"

namespace reduction {

// The three kinds of pass over the network: pruning only, parallel and series steps, bypasses.
enum class TPass { Prune, Reduce, Bypass };

// The target a step may not cut off is a point; a run shared by several targets passes its own
// kind of target instead.
inline bool Inside(TPlanPoint t, TPlanPoint p1, TPlanPoint p2, TPlanPoint p3) { return InTriangle(t, p1, p2, p3); }
// A run with no target refuses no step.
struct TNoTarget {};
inline bool Inside(TNoTarget, TPlanPoint, TPlanPoint, TPlanPoint) { return false; }

template <class Net>
bool ValidPair(const Net& n, int32_t i, int32_t k)
{
    return i != k && n.Valid(i) && n.Valid(k);
}

template <class Net>
bool PruneDangling(Net& n, int32_t p)
{
    if (!n.Valid(p))
        return false;
    if (n.EndShared(p, 2) && n.EndShared(p, 1))
        return false;
    n.Delete(p);
    return true;
}

template <class Net>
bool DeleteIfZero(Net& n, int32_t p)
{
    if (!n.Valid(p) || n.At(p).P1() != n.At(p).P2())
        return false;
    n.Delete(p);
    return true;
}

template <class Net>
bool MergeParallel(Net& n, int32_t i, int32_t k)
{
    if (!ValidPair(n, i, k))
        return false;
    const TElRecord& ei = n.At(i);
    const TElRecord& ek = n.At(k);
    const bool same = (ei.P1() == ek.P1() && ei.P2() == ek.P2()) || (ei.P1() == ek.P2() && ei.P2() == ek.P1());
    if (!same)
        return false;
    n.Delete(ei.Strength > ek.Strength ? k : i);
    return true;
}

// The four ways two elements can meet, in the order they are tried: which end of i and which
// end of k lie at the joint.
struct TJointCase {
    int EndI, EndK;
};
inline constexpr TJointCase JointCases[] = {{2, 1}, {2, 2}, {1, 1}, {1, 2}};

enum class TJoinKind { Series, Bypass };

// The elements that end at the joint of each kind of join.
constexpr int32_t EndsAtJoint(TJoinKind kind) { return kind == TJoinKind::Series ? 2 : 3; }
// Some join may act at a point where endCount elements end.
constexpr bool JoinsAt(int32_t endCount)
{
    return endCount == EndsAtJoint(TJoinKind::Series) || endCount == EndsAtJoint(TJoinKind::Bypass);
}

// A series step (joint where exactly two elements end; the stronger is deleted) or a bypass
// (joint where three end; both stay). The weaker element takes the far end of the other; on
// equal strengths k is the one that changes. Refused when t lies in the triangle it would cut.
template <class Net, class Target>
bool JoinAtCommonEnd(Net& n, int32_t i, int32_t k, const Target& t, TJoinKind kind)
{
    if (!ValidPair(n, i, k))
        return false;
    const int32_t endsAtJoint = EndsAtJoint(kind);
    // Nothing changes until a case applies, and then the loop ends.
    const TElRecord& ei = n.At(i);
    const TElRecord& ek = n.At(k);
    for (const TJointCase c : JointCases) {
        const TPlanPoint joint = ei.End(c.EndI);
        if (joint != ek.End(c.EndK) || n.EndCount(i, c.EndI) != endsAtJoint)
            continue;
        if (Inside(t, ei.P1(), ei.P2(), ek.OtherEnd(c.EndK)))
            continue;
        if (ei.Strength < ek.Strength) {
            n.SetEnd(i, c.EndI, k, 3 - c.EndK);
            if (kind == TJoinKind::Series)
                n.Delete(k);
        } else {
            n.SetEnd(k, c.EndK, i, 3 - c.EndI);
            if (kind == TJoinKind::Series)
                n.Delete(i);
        }
        return true;
    }
    return false;
}

} // namespace reduction
