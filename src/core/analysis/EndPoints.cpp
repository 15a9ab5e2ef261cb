/*
 * Numbers the distinct end points in order of first appearance, using a hash table with linear
 * probing, and keeps the number of each element end. Only the constructor fills the table and
 * nothing is removed, so a search may stop at the first free slot.
 */
#include "analysis/EndPoints.h"

#include <bit>

uint64_t TEndPoints::Key(TPlanPoint p)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(p.X)) << 32 | static_cast<uint32_t>(p.Y);
}

std::size_t TEndPoints::Home(uint64_t key) const
{
    // Fibonacci hashing: the top bits of the product spread neighbouring grid points apart.
    return shift_ >= 64 ? 0 : static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

TEndPoints::TEndPoints(const TElDb& elements)
{
    const std::size_t ends = static_cast<std::size_t>(elements.Count()) * 2;
    // At most half full.
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(ends * 2, 2));
    // The shift leaves just the bits that index the table: 3 elements have 6 ends, which gives 16
    // slots and a shift of 60.
    shift_ = 64 - std::countr_zero(size);
    keys_.assign(size, 0);
    numbers_.assign(size, -1);
    ends_.reserve(ends);
    for (const TElRecord& e : elements)
        for (const TPlanPoint p : {e.P1(), e.P2()}) {
            const uint64_t key = Key(p);
            std::size_t h = Home(key);
            while (numbers_[h] >= 0 && keys_[h] != key)
                h = (h + 1) & (size - 1);
            if (numbers_[h] < 0) {
                keys_[h] = key;
                numbers_[h] = count_++;
            }
            ends_.push_back(numbers_[h]);
        }
}

int32_t TEndPoints::Find(TPlanPoint p) const
{
    const uint64_t key = Key(p);
    const std::size_t mask = keys_.size() - 1;
    // The loop ends because at least half of the slots are free.
    for (std::size_t h = Home(key);; h = (h + 1) & mask) {
        if (numbers_[h] < 0)
            return -1;
        if (keys_[h] == key)
            return numbers_[h];
    }
}
