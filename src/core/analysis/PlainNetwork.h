#pragma once
// The analysis state as a network of ReductionSteps.h: every count scans the element array.
// This is the reference the fast network is compared with.
#include "analysis/AnalysisState.h"
#include "analysis/ReductionSteps.h"
#include "analysis/NetworkPicture.h"
#include "analysis/SeriesParallelSteps.h"

class TPlainNetwork {
public:
    explicit TPlainNetwork(TAnalys& s) : s_(s) {}

    int32_t High() const { return s_.ElementHigh(); }
    bool Valid(int32_t i) const { return s_.Elements.ValidIndex(i); }
    const TElRecord& At(int32_t i) const { return s_.Elements[i]; }
    void SetEnd(int32_t i, int end, int32_t k, int kEnd) { s_.Elements[i].SetEnd(end, At(k).End(kEnd)); }
    void Delete(int32_t i) { DeleteElement(s_, i); }
    void Redraw(bool draw) const { RedrawNetwork(s_, draw); }
    int32_t NextPartner(int32_t, int32_t k) const { return k; }
    void Spend() { SpendReductionWork(s_); }
    // Every scan is made.
    int32_t Quiet(int32_t i, reduction::TPass) const { return i; }
    int64_t Changes() const { return 0; }
    void Settled(int32_t, reduction::TPass) const {}

    int32_t EndCount(int32_t i, int end) const { return ::EndCount(s_, At(i).End(end)); }
    uint8_t NeighbourCount(int32_t p) const { return ::NeighbourCount(s_, p); }

    bool EndShared(int32_t p, int end) const
    {
        const TPlanPoint q = At(p).End(end);
        for (int32_t i = 0; i <= High(); ++i)
            if (i != p && (s_.Elements[i].P1() == q || s_.Elements[i].P2() == q))
                return true;
        return false;
    }

private:
    TAnalys& s_;
};
