#pragma once
// A network of ReductionSteps.h for the series-parallel transformation without drawing: the
// elements keep their slots when others are deleted, the live slots turn indices into slots and
// back, and a list of the element ends at each numbered end point answers the
// counts.
// It may also skip the quiet scans of ReductionPasses.h: a scan that changed nothing changes
// nothing again until an element with an end at one of its element's end points changes, so a
// pass visits only the elements round the last changes and counts the others as scanned.
#include "analysis/AnalysisState.h"
#include "analysis/EndPoints.h"
#include "analysis/LiveSlots.h"
#include "analysis/ReductionSteps.h"

#include <utility>
#include <vector>

class TFastNetwork {
public:
    // Counts its work in the state's ReductionWork; points numbers the ends of s.Elements.
    TFastNetwork(TAnalys& s, bool skipQuiet, const TEndPoints& points);
    // A copy of another network in the middle of its run that counts its work in s.
    TFastNetwork(const TFastNetwork& from, TAnalys& s) : TFastNetwork(from) { s_ = &s; }

    int32_t High() const { return slots_.Live() - 1; }
    bool Valid(int32_t i) const { return i >= 0 && i < slots_.Live(); }
    const TElRecord& At(int32_t i) const { return records_[static_cast<std::size_t>(SlotAt(i))]; }
    void SetEnd(int32_t i, int end, int32_t k, int kEnd);
    void Delete(int32_t i);
    void Redraw(bool) const {}
    int32_t NextPartner(int32_t i, int32_t k) const;
    void Spend() { SpendReductionWork(*s_); }
    int32_t Quiet(int32_t i, reduction::TPass pass);
    int64_t Changes() const { return changes_; }
    void Settled(int32_t i, reduction::TPass pass);

    int32_t EndCount(int32_t i, int end) const { return endCount_[U(pointOf_[U(SlotAt(i) * 2 + end - 1)])]; }
    bool EndShared(int32_t i, int end) const { return OtherEndAt(pointOf_[U(SlotAt(i) * 2 + end - 1)], SlotAt(i)); }
    uint8_t NeighbourCount(int32_t i) const;

    // The live elements in index order.
    void CopyTo(TElDb& out) const;

private:
    static std::size_t U(int32_t v) { return static_cast<std::size_t>(v); }

    // One bit per slot, with a search for the next set bit. A pass asks for the next one at
    // every scan while few are set: a second level marks the words that hold any, so that a
    // search passes over 4,096 empty slots per word it reads.
    class TSlotBits {
    public:
        TSlotBits(std::size_t slots, bool on);
        void Set(int32_t slot, bool on)
        {
            const std::size_t w = U(slot / 64);
            const uint64_t bit = uint64_t{1} << (slot % 64);
            words_[w] = on ? words_[w] | bit : words_[w] & ~bit;
            const uint64_t used = uint64_t{1} << (w % 64);
            uint64_t& u = usedWords_[w / 64];
            u = words_[w] != 0 ? u | used : u & ~used;
        }
        // The first set slot from `slot` on, or -1.
        int32_t Next(int32_t slot) const;

    private:
        std::vector<uint64_t> words_, usedWords_;
    };

    // A remembered index is always a valid one: deletions move or forget them.
    int32_t SlotAt(int32_t index) const
    {
        for (int c = 0; c < CachedSlots; ++c)
            if (cachedIndex_[c] == index)
                return cachedSlot_[c];
        return FindSlot(index);
    }
    int32_t FindSlot(int32_t index) const;
    int32_t IndexOf(int32_t slot) const { return slots_.IndexOf(slot); }
    // The index of slot, or one past the last for -1; the slot is remembered for the scan to come.
    int32_t IndexAndRemember(int32_t slot) const;
    // Each end of each element is one entry, slot · 2 + (end − 1), listed at its point.
    void AddEnd(int32_t entry, int32_t point);
    void RemoveEnd(int32_t entry);
    // Some entry at the point belongs to an element other than slot.
    bool OtherEndAt(int32_t point, int32_t slot) const;
    // Adds the element of entry to out unless it is slot or already there.
    static void AddPartner(int32_t entry, int32_t slot, std::vector<int32_t>& out);
    // The slots other than `slot` with an end at one of its end points, each once.
    void PartnersOf(int32_t slot, std::vector<int32_t>& out) const;
    // Those of them a step may act on together with slot: all at an end point where a join may
    // act, and the ones with both its end points (parallel), each once. At a point where many
    // elements meet, most partners are neither.
    void StepPartnersOf(int32_t slot, std::vector<int32_t>& out) const;
    bool Dangling(int32_t slot) const;
    // The first dangling slot from `slot` on, or -1; clears the slots it finds held at both ends.
    int32_t NextDangling(int32_t slot);
    // The elements with an end at the point that may now act in any pass after a change there:
    // all of them where the count there lets a join act or an element dangle. Where more meet,
    // nothing else there changed for them but `moved` (when given, with its other end now at
    // `far`): only it and those it may now be parallel to.
    void Touch(int32_t point, int32_t moved = -1, int32_t far = -1);
    void Forget(int32_t slot);

    TAnalys* s_;
    const bool skipQuiet_;
    std::vector<TElRecord> records_;
    TLiveSlots slots_;
    std::vector<int32_t> pointOf_, next_, prev_; // per entry: its point and its list neighbours
    std::vector<int32_t> first_;                 // per point: its first entry, or -1
    std::vector<int32_t> endCount_;              // per point: the elements with an end there
    // Set where an element may have become dangling since it was last found held at both ends.
    TSlotBits mayDangle_, unsettledReduce_, unsettledBypass_;
    int64_t changes_ = 0;
    // The partners of index partnersOf_ as (index, slot) in index order, while changes_ is
    // still partnersAt_: a scan asks for them once for every partner.
    mutable std::vector<std::pair<int32_t, int32_t>> partners_;
    mutable std::vector<int32_t> partnerSlots_;
    mutable int32_t partnersOf_ = -1;
    mutable int64_t partnersAt_ = -1;
    // The steps ask for the same few indices over and over: the last answers, until a deletion.
    static constexpr int CachedSlots = 4;
    mutable int32_t cachedIndex_[CachedSlots] = {-1, -1, -1, -1}, cachedSlot_[CachedSlots] = {};
    mutable int cacheNext_ = 0;
    void Remember(int32_t index, int32_t slot) const;
};

// SeriesParallel(s, t, false) with the counts looked up instead of scanned for; with skipQuiet,
// the scans that would change nothing are only counted. points, when given, numbers the ends of
// s.Elements (shared by the targets of one network); otherwise they are numbered here.
void SeriesParallelFast(TAnalys& s, TPlanPoint t, bool skipQuiet = true, const TEndPoints* points = nullptr);
