/*
 * Keeps a bit set of live slots and a Fenwick tree of set-bit counts per 64-slot word, which
 * together translate between index and slot. Lookups by index descend the tree to a word and then
 * search inside it, while lookups by slot add up the words before it. Both structures must agree,
 * so an erase updates the bit, the tree and the live total together.
 */
#include "analysis/LiveSlots.h"

#include <bit>

namespace {

// std::popcount without a popcount instruction in the build's baseline is a library call; the
// count tree asks for it at every index lookup.
constexpr int Ones(uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555;
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
    return static_cast<int>((x * 0x0101010101010101) >> 56);
}
static_assert(Ones(0) == 0 && Ones(~uint64_t{0}) == 64 && Ones(0x8000000000000001) == 2);

} // namespace

void TLiveSlots::Reset(int32_t slots)
{
    const std::size_t words = (static_cast<std::size_t>(slots) + 63) / 64;
    bits_.assign(words, ~uint64_t{0});
    if (slots % 64 != 0)
        bits_.back() = (uint64_t{1} << (slots % 64)) - 1;
    // Built in one linear sweep: node w is complete when reached, so its sum is passed once to its
    // parent, w plus its lowest set bit.
    counts_.assign(words + 1, 0);
    for (std::size_t w = 1; w <= words; ++w) {
        counts_[w] += Ones(bits_[w - 1]);
        if (const std::size_t up = w + (w & (~w + 1)); up <= words)
            counts_[up] += counts_[w];
    }
    live_ = slots;
}

int32_t TLiveSlots::SlotOf(int32_t index) const
{
    // The word holding it: a descent through the count tree.
    std::size_t pos = 0;
    int32_t rest = index;
    // With 128 live slots, counts_ is {0, 64, 128}. Index 70 refuses step 2 (128 > 70), takes step
    // 1 (64 <= 70) and ends with pos 1, rest 6, so slot 70.
    for (std::size_t step = std::bit_floor(counts_.size() - 1); step != 0; step >>= 1)
        if (pos + step < counts_.size() && counts_[pos + step] <= rest) {
            pos += step;
            rest -= counts_[pos];
        }
    // Then the rest-th set bit of word pos, halving the word by its counts.
    uint64_t bits = bits_[pos];
    int32_t base = 0;
    for (int width = 32; width >= 8; width /= 2) {
        const uint64_t low = bits & ((uint64_t{1} << width) - 1);
        if (const int n = Ones(low); n <= rest) {
            rest -= n;
            bits >>= width;
            base += width;
        } else {
            bits = low;
        }
    }
    // At most 8 bits remain, so clearing the lowest set bit rest times is short.
    for (; rest > 0; --rest)
        bits &= bits - 1;
    return static_cast<int32_t>(pos * 64) + base + std::countr_zero(bits);
}

int32_t TLiveSlots::IndexOf(int32_t slot) const
{
    int32_t before = 0;
    // Word(slot) is also the number of whole words before the slot, hence the 1-based prefix to
    // sum.
    for (std::size_t w = Word(slot); w > 0; w &= w - 1)
        before += counts_[w];
    return before + Ones(bits_[Word(slot)] & ((uint64_t{1} << (slot % 64)) - 1));
}

int32_t TLiveSlots::After(int32_t slot) const
{
    std::size_t w = Word(slot + 1);
    uint64_t bits = (slot + 1) % 64 == 0 ? bits_[w] : bits_[w] & (~uint64_t{0} << ((slot + 1) % 64));
    while (bits == 0)
        bits = bits_[++w];
    return static_cast<int32_t>(w * 64) + std::countr_zero(bits);
}

void TLiveSlots::Erase(int32_t slot)
{
    // The slot must still be live: the counts drop whether or not the bit was set.
    bits_[Word(slot)] &= ~(uint64_t{1} << (slot % 64));
    for (std::size_t w = Word(slot) + 1; w < counts_.size(); w += w & (~w + 1))
        --counts_[w];
    --live_;
}
