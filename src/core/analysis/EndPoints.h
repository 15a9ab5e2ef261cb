#pragma once
// The distinct end points of a built network, numbered once for all its targets. The
// transformation only ever moves an end onto the end of another element, so every point it
// meets is one of these.
#include "analysis/AnalysisState.h"

#include <cstdint>
#include <vector>

class TEndPoints {
public:
    explicit TEndPoints(const TElDb& elements);

    int32_t Count() const { return count_; }
    // The number of p, or -1 when no end of the network lies there.
    int32_t Find(TPlanPoint p) const;
    // The number of end `end` (1 or 2) of element i of the network it was made from.
    int32_t Of(int32_t i, int end) const { return ends_[static_cast<std::size_t>(i * 2 + end - 1)]; }

private:
    static uint64_t Key(TPlanPoint p);
    std::size_t Home(uint64_t key) const;

    // Open addressing: numbers_[h] is -1 where keys_[h] is free.
    std::vector<uint64_t> keys_;
    std::vector<int32_t> numbers_;
    int shift_ = 64;
    std::vector<int32_t> ends_;
    int32_t count_ = 0;
};
