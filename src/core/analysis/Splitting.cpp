#include "analysis/Splitting.h"

namespace {

// Snaps the given end of e onto p.
bool SnapEnd(TPlanPoint p, TElRecord& e, int end, int32_t t)
{
    TPlanPoint q = e.End(end);
    if (!Snap(p, q, t))
        return false;
    e.SetEnd(end, q);
    return true;
}

// Cuts element i at p: a new piece p → P2 of i is appended and i ends at p. The piece keeps
// Kind to Cost, so it still names the same plan element with the same strength.
void SplitAt(TAnalys& s, int32_t i, TPlanPoint p)
{
    TElRecord piece = s.Elements[i];
    piece.SetP1(p);
    AddElement(s, piece);
    s.Elements[i].SetP2(p);
}

// End point p of another element touching element i: snap i's nearer end onto p, or split i at p.
bool SplitIfTouched(TAnalys& s, int32_t i, TPlanPoint p)
{
    TElRecord& ei = s.Elements[i];
    if (!NearSegment(p, ei.P1(), ei.P2()))
        return false;
    if (SnapEnd(p, ei, 1, SplitTolerance) || SnapEnd(p, ei, 2, SplitTolerance))
        return false;
    SplitAt(s, i, p);
    return true;
}

// Scans the ordered pairs (i, j), i ≠ j, and starts again from (0, 0) after every split.
template <class PairStep>
void SplitUntilStable(TAnalys& s, PairStep step)
{
    bool found;
    do {
        found = false;
        for (int32_t i = 0; !found && i <= s.ElementHigh(); ++i)
            for (int32_t j = 0; !found && j <= s.ElementHigh(); ++j)
                if (i != j)
                    found = step(s, i, j);
    } while (found);
}

} // namespace

bool SplitTouchingPair(TAnalys& s, int32_t i, int32_t j)
{
    const bool first = SplitIfTouched(s, i, s.Elements[j].P1());
    // Tested even after a split: element i may have been shortened.
    const bool second = SplitIfTouched(s, i, s.Elements[j].P2());
    return first || second;
}

bool SplitCrossingPair(TAnalys& s, int32_t i, int32_t j)
{
    TElRecord& ei = s.Elements[i];
    const TElRecord& ej = s.Elements[j];
    TPlanPoint x;
    if (!Intersect(ei.P1(), ei.P2(), ej.P1(), ej.P2(), x))
        return false;
    if (SnapEnd(ej.P1(), ei, 1, SplitTolerance) || SnapEnd(ej.P1(), ei, 2, SplitTolerance) ||
        SnapEnd(ej.P2(), ei, 1, SplitTolerance) || SnapEnd(ej.P2(), ei, 2, SplitTolerance))
        return false; // the two already meet at an end point
    SplitAt(s, i, x);
    SplitAt(s, j, x);
    return true;
}

void SplitTouching(TAnalys& s) { SplitUntilStable(s, SplitTouchingPair); }

void SplitCrossing(TAnalys& s) { SplitUntilStable(s, SplitCrossingPair); }

void JoinEndsOnto(TAnalys& s, int32_t i, int32_t j)
{
    // Here the inner element's end moves onto the outer element's.
    const TElRecord& ei = s.Elements[i];
    TElRecord& ej = s.Elements[j];
    SnapEnd(ei.P1(), ej, 1, JoinTolerance);
    SnapEnd(ei.P1(), ej, 2, JoinTolerance);
    SnapEnd(ei.P2(), ej, 1, JoinTolerance);
    SnapEnd(ei.P2(), ej, 2, JoinTolerance);
}

void DeleteZeroLength(TAnalys& s)
{
    int32_t i = 0;
    while (i <= s.ElementHigh()) {
        if (s.Elements[i].P1() == s.Elements[i].P2())
            DeleteElement(s, i);
        else
            ++i;
    }
}

void JoinPoints(TAnalys& s)
{
    for (int32_t i = 0; i <= s.ElementHigh(); ++i)
        for (int32_t j = 0; j <= s.ElementHigh(); ++j)
            if (i != j)
                JoinEndsOnto(s, i, j);
    DeleteZeroLength(s);
}
