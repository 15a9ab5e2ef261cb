#pragma once
// The passes of the series-parallel transformation over any network of ReductionSteps.h that
// also offers NeighbourCount(p), Redraw(draw), Spend() (counts one element scan against the
// run's limit) and NextPartner(i, k): the first index from k on, other than i, whose element a
// step may act on together with element i (High() + 1 if none). The plain network answers k
// itself; the steps do nothing for the indices it skips.
// A network may also skip the quiet scans of a pass, those that would change nothing: Quiet(i,
// pass) is the first index from i on whose scan may change something, and counts one scan for
// each index it passes over; Changes() counts the changes so far, and Settled(i, pass) is told
// that the scan of index i has just changed nothing.
#include "analysis/ReductionSteps.h"
#include "platform/Checked.h"

namespace reduction {

constexpr int32_t MaxStalls = 20;

// Deletes elements with a free end until none is left. After a deletion the scan goes on at
// the next index, so the element that moved into the gap waits for the next scan.
template <class Net>
void PruneAllDangling(Net& n)
{
    if (n.High() < 0)
        return;
    int32_t removed;
    do {
        removed = 0;
        for (int32_t i = n.Quiet(0, TPass::Prune); i <= n.High(); i = n.Quiet(i + 1, TPass::Prune)) {
            n.Spend();
            if (PruneDangling(n, i))
                removed = rt::add(removed, 1);
        }
    } while (removed != 0);
}

// Where the first reduction pass of a run starts: at a scan and with the changes that another
// run, which made the same steps until then, had made.
struct TPassStart {
    int32_t Scan = 0;
    int32_t Changes = 0;
};

// Told before each scan of a pass.
struct TNoScanWatch {
    void operator()(int32_t, int32_t) const {}
};

// Parallel and series steps over all pairs, then pruning and zero deletion per element.
// Returns the number of counted steps; every one of them deletes an element. onScan(i, changes)
// is told before the scan of index i.
template <class Net, class Target, class OnScan = TNoScanWatch>
int32_t ReductionPass(Net& n, const Target& t, bool draw, TPassStart start = {}, OnScan&& onScan = {})
{
    int32_t changes = start.Changes, drawn = start.Changes;
    for (int32_t i = n.Quiet(start.Scan, TPass::Reduce); i <= n.High(); i = n.Quiet(i + 1, TPass::Reduce)) {
        onScan(i, changes);
        n.Spend();
        const int64_t before = n.Changes();
        for (int32_t k = n.NextPartner(i, 0); k <= n.High(); k = n.NextPartner(i, k + 1)) {
            if (MergeParallel(n, i, k))
                changes = rt::add(changes, 1);
            // Same indices even if the parallel step has just deleted one of the two.
            if (JoinAtCommonEnd(n, i, k, t, TJoinKind::Series))
                changes = rt::add(changes, 1);
            if (changes != drawn) {
                drawn = changes;
                n.Redraw(draw);
            }
        }
        PruneDangling(n, i);
        if (DeleteIfZero(n, i))
            changes = rt::add(changes, 1);
        if (n.Changes() == before)
            n.Settled(i, TPass::Reduce);
    }
    return changes;
}

// The scan starts at index 1; the index one past the end counts no neighbours.
template <class Net>
void FinalCut(Net& n)
{
    int32_t count = 0, last = 0;
    const int32_t high = rt::add(n.High(), 1);
    for (int32_t i = 1; i <= high; ++i)
        if (n.NeighbourCount(i) >= 4) {
            count = rt::add(count, 1);
            last = i;
        }
    if (count == 1)
        n.Delete(last);
}

template <class Net, class Target>
void BypassPass(Net& n, const Target& t, bool draw, int32_t& changes)
{
    int32_t prev = changes;
    if (n.High() < 0)
        return;
    // A scan is the bypass steps of index i and the pruning of index i + 1.
    for (int32_t i = n.Quiet(0, TPass::Bypass); i <= n.High(); i = n.Quiet(i, TPass::Bypass)) {
        n.Spend();
        const int64_t before = n.Changes();
        for (int32_t k = n.NextPartner(i, 0); k <= n.High(); k = n.NextPartner(i, k + 1)) {
            if (JoinAtCommonEnd(n, i, k, t, TJoinKind::Bypass))
                changes = rt::add(changes, 1);
            if (changes != prev) {
                prev = changes;
                n.Redraw(draw);
            }
        }
        if (n.Changes() == before)
            n.Settled(i, TPass::Bypass);
        i = rt::add(i, 1);
        PruneDangling(n, i);
    }
    n.Redraw(draw);
}

// Told after each pass of a transformation, with the pass's kind.
struct TNoPassWatch {
    void operator()(TPass) const {}
};

// The transformation after the pruning, from where its first pass starts.
template <class Net, class Target, class OnPass = TNoPassWatch>
void SeriesParallelFrom(Net& n, const Target& t, bool draw, TPassStart start, OnPass&& onPass = {})
{
    int32_t prevHigh = 0, stalls = 0;
    bool stuck = false;
    for (bool first = true;; first = false) {
        int32_t changes = ReductionPass(n, t, draw, first ? start : TPassStart{});
        onPass(TPass::Reduce);
        if (changes != 0)
            continue;
        BypassPass(n, t, draw, changes);
        onPass(TPass::Bypass);
        // Bypass steps delete nothing; a pass that leaves the size unchanged is a stall, and
        // stalls are never forgiven.
        if (n.High() == prevHigh) {
            stalls = rt::add(stalls, 1);
            if (stalls >= MaxStalls)
                stuck = true;
        } else {
            prevHigh = n.High();
        }
        if (changes == 0 || stuck)
            break;
    }
    FinalCut(n);
}

template <class Net>
void SeriesParallel(Net& n, TPlanPoint t, bool draw)
{
    PruneAllDangling(n);
    SeriesParallelFrom(n, t, draw, {});
}

} // namespace reduction
