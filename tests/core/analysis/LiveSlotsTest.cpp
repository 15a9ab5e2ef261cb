// The live slots against a plain list of them, while slots are erased: word edges, a whole word
// emptied and the last, partly filled word are where the counts and searches go wrong.
#include "analysis/LiveSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct EraseCase {
    const char* name;
    int32_t slots;
    // Each case names a slot at most once, and the order matters because the two sides are
    // compared again after each erase.
    std::vector<int32_t> erased; // in this order
    friend void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<int32_t> Range(int32_t from, int32_t to)
{
    std::vector<int32_t> v;
    for (int32_t i = from; i < to; ++i)
        v.push_back(i);
    return v;
}

// The first three quarters of a shuffled range, so no slot repeats. For 300 slots that is 225
// erased and 75 left live, which keeps the last comparisons on a sparse but not empty set.
std::vector<int32_t> Shuffled(int32_t slots, unsigned seed)
{
    std::vector<int32_t> v = Range(0, slots);
    std::shuffle(v.begin(), v.end(), std::mt19937(seed));
    v.resize(v.size() * 3 / 4);
    return v;
}

class LiveSlotsTest : public testing::TestWithParam<EraseCase> {};

} // namespace

TEST_P(LiveSlotsTest, IndicesAndSlotsAsInTheListOfLiveSlots)
{
    const EraseCase& c = GetParam();
    TLiveSlots live;
    live.Reset(c.slots);
    std::vector<int32_t> list = Range(0, c.slots);
    // A failed ASSERT leaves only this lambda, so the loop over the erased slots still goes on
    // after a mismatch.
    auto expectSame = [&] {
        ASSERT_EQ(live.Live(), static_cast<int32_t>(list.size()));
        for (int32_t i = 0; i < live.Live(); ++i) {
            ASSERT_EQ(live.SlotOf(i), list[static_cast<std::size_t>(i)]) << "index " << i;
            ASSERT_EQ(live.IndexOf(list[static_cast<std::size_t>(i)]), i) << "slot " << list[static_cast<std::size_t>(i)];
        }
        // Goes over the erased slots too. With 63 and 64 gone, After(62), After(63) and After(64)
        // must all give 65. The search needs the list ascending, which std::erase keeps, and After
        // is asked only where a live slot follows.
        for (int32_t slot = 0; slot < c.slots; ++slot) {
            ASSERT_EQ(live.IsLive(slot), std::ranges::find(list, slot) != list.end()) << "slot " << slot;
            if (const auto behind = std::ranges::upper_bound(list, slot); behind != list.end())
                ASSERT_EQ(live.After(slot), *behind) << "behind slot " << slot;
        }
    };
    expectSame();
    for (const int32_t slot : c.erased) {
        live.Erase(slot);
        std::erase(list, slot);
        expectSame();
    }
}

// With 64 slots to a word, 129 slots leave slot 128 alone in the third word, and 70 leave six
// slots in the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiveSlotsTest,
    testing::Values(EraseCase{"OneSlot", 1, {0}}, EraseCase{"OneFullWordFromTheFront", 64, Range(0, 64)},
                    EraseCase{"WordEdges", 129, {63, 64, 128, 0, 127}},
                    EraseCase{"MiddleWordEmptied", 200, Range(64, 128)},
                    EraseCase{"LastWordPartlyFilled", 70, {69, 65, 64, 10}},
                    EraseCase{"SeededOrder", 300, Shuffled(300, 7)}),
    [](const testing::TestParamInfo<EraseCase>& info) { return info.param.name; });
