#pragma once
// A network of ReductionSteps.h for the series-parallel transformation without drawing: the
// elements keep their slots when others are deleted, the ascending list of live slots turns
// indices into slots and back, and a map from end points to slots answers the counts.
#include "analysis/AnalysisState.h"

#include <unordered_map>
#include <vector>

class TFastNetwork {
public:
    // Counts its work in the state's ReductionWork.
    explicit TFastNetwork(TAnalys& s);

    int32_t High() const { return static_cast<int32_t>(live_.size()) - 1; }
    bool Valid(int32_t i) const { return i >= 0 && i <= High(); }
    const TElRecord& At(int32_t i) const { return records_[static_cast<std::size_t>(SlotAt(i))]; }
    void SetEnd(int32_t i, int end, TPlanPoint p);
    void Delete(int32_t i);
    void Redraw(bool) const {}
    int32_t NextPartner(int32_t i, int32_t k) const;
    void Spend() { SpendReductionWork(s_); }

    int32_t EndCount(TPlanPoint p) const;
    bool EndShared(int32_t i, TPlanPoint q) const;
    uint8_t NeighbourCount(int32_t i) const;

    // The live elements in index order.
    void CopyTo(TElDb& out) const;

private:
    // Each end of each element is one entry: slot · 2 + (end − 1).
    using TEntries = std::vector<int32_t>;

    int32_t SlotAt(int32_t index) const;
    int32_t IndexOf(int32_t slot) const;
    const TEntries* EntriesAt(TPlanPoint p) const;
    void AddEnd(int32_t slot, int end);
    void RemoveEnd(int32_t slot, int end);
    // The slots other than `slot` with an end at one of its end points, each once.
    void PartnersOf(int32_t slot, std::vector<int32_t>& out) const;

    TAnalys& s_;
    std::vector<TElRecord> records_;
    std::vector<int32_t> live_; // the slots of the elements in index order, ascending
    std::unordered_map<uint64_t, TEntries> ends_;
    mutable std::vector<int32_t> partners_; // scratch for NextPartner, kept to spare allocations
};

// SeriesParallel(s, t, false) with the counts looked up instead of scanned for.
void SeriesParallelFast(TAnalys& s, TPlanPoint t);
