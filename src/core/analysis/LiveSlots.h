#pragma once
// The live slots of an array whose deleted entries keep their places: index i (the i-th live
// slot) turns into its slot and back. One bit per slot, and a count tree over the 64-slot words,
// small enough to stay in the cache while the bits are scanned.
#include <cstddef>
#include <cstdint>
#include <vector>

class TLiveSlots {
public:
    // Slots 0..slots-1, all live.
    void Reset(int32_t slots);

    int32_t Live() const { return live_; }
    bool IsLive(int32_t slot) const { return (bits_[Word(slot)] >> (slot % 64) & 1) != 0; }
    // The slot of the index-th live slot; index must lie in 0..Live()-1.
    int32_t SlotOf(int32_t index) const;
    // The live slots before slot.
    int32_t IndexOf(int32_t slot) const;
    // The first live slot behind slot; there must be one.
    int32_t After(int32_t slot) const;
    void Erase(int32_t slot);

private:
    static std::size_t Word(int32_t slot) { return static_cast<std::size_t>(slot / 64); }

    std::vector<uint64_t> bits_;
    std::vector<int32_t> counts_; // a Fenwick tree over the words, 1-based
    int32_t live_ = 0;
};
