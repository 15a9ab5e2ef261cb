#include "analysis/SeriesParallel.h"

#include "analysis/NetworkPicture.h"
#include "platform/Checked.h"

namespace {

constexpr int32_t MaxStalls = 20;

// Deletes elements with a free end until none is left. After a deletion the scan goes on at
// the next index, so the element that moved into the gap waits for the next scan.
void PruneAllDangling(TAnalys& s)
{
    if (s.ElementHigh() < 0)
        return;
    int32_t removed;
    do {
        removed = 0;
        for (int32_t i = 0; i <= s.ElementHigh(); ++i)
            if (PruneDangling(s, i))
                removed = rt::add(removed, 1);
    } while (removed != 0);
}

// Parallel and series steps over all pairs, then pruning and zero deletion per element.
// Returns the number of counted steps; every one of them deletes an element.
int32_t ReductionPass(TAnalys& s, TPlanPoint t, bool draw)
{
    int32_t changes = 0, drawn = 0;
    for (int32_t i = 0; i <= s.ElementHigh(); ++i) {
        for (int32_t k = 0; k <= s.ElementHigh(); ++k) {
            if (MergeParallel(s, i, k))
                changes = rt::add(changes, 1);
            // Same indices even if the parallel step has just deleted one of the two.
            if (MergeSeries(s, i, k, t))
                changes = rt::add(changes, 1);
            if (changes != drawn) {
                drawn = changes;
                RedrawNetwork(s, draw);
            }
        }
        PruneDangling(s, i);
        if (DeleteIfZero(s, i))
            changes = rt::add(changes, 1);
    }
    return changes;
}

} // namespace

// The scan starts at index 1; the index one past the end counts no neighbours.
void FinalCut(TAnalys& s)
{
    int32_t count = 0, last = 0;
    const int32_t high = rt::add(s.ElementHigh(), 1);
    for (int32_t i = 1; i <= high; ++i)
        if (NeighbourCount(s, i) >= 4) {
            count = rt::add(count, 1);
            last = i;
        }
    if (count == 1)
        DeleteElement(s, last);
}

void BypassPass(TAnalys& s, TPlanPoint t, bool draw, int32_t& changes)
{
    int32_t prev = changes;
    if (s.ElementHigh() < 0)
        return;
    int32_t i = 0;
    do {
        int32_t k = 0;
        do {
            if (Bypass(s, i, k, t))
                changes = rt::add(changes, 1);
            k = rt::add(k, 1);
            if (changes != prev) {
                prev = changes;
                RedrawNetwork(s, draw);
            }
        } while (k <= s.ElementHigh());
        i = rt::add(i, 1);
        PruneDangling(s, i);
    } while (i <= s.ElementHigh());
    RedrawNetwork(s, draw);
}

void SeriesParallel(TAnalys& s, TPlanPoint t, bool draw)
{
    PruneAllDangling(s);
    int32_t prevHigh = 0, stalls = 0;
    bool stuck = false;
    for (;;) {
        int32_t changes = ReductionPass(s, t, draw);
        if (changes != 0)
            continue;
        BypassPass(s, t, draw, changes);
        // Bypass steps delete nothing; a pass that leaves the size unchanged is a stall, and
        // stalls are never forgiven.
        if (s.ElementHigh() == prevHigh) {
            stalls = rt::add(stalls, 1);
            if (stalls >= MaxStalls)
                stuck = true;
        } else {
            prevHigh = s.ElementHigh();
        }
        if (changes == 0 || stuck)
            break;
    }
    FinalCut(s);
}
