#include "analysis/FastNetwork.h"

#include "analysis/ReductionPasses.h"
#include "platform/Checked.h"

#include <algorithm>

namespace {

uint64_t Key(TPlanPoint p) { return static_cast<uint64_t>(static_cast<uint32_t>(p.X)) << 32 | static_cast<uint32_t>(p.Y); }

} // namespace

TFastNetwork::TFastNetwork(TAnalys& s)
    : s_(s), records_(s.Elements.begin(), s.Elements.end()), live_(records_.size())
{
    ends_.reserve(records_.size() * 2);
    for (int32_t slot = 0; slot < static_cast<int32_t>(records_.size()); ++slot) {
        live_[static_cast<std::size_t>(slot)] = slot;
        AddEnd(slot, 1);
        AddEnd(slot, 2);
    }
}

int32_t TFastNetwork::SlotAt(int32_t index) const
{
    if (!Valid(index))
        throw rt::RangeError();
    return live_[static_cast<std::size_t>(index)];
}

int32_t TFastNetwork::IndexOf(int32_t slot) const
{
    return static_cast<int32_t>(std::ranges::lower_bound(live_, slot) - live_.begin());
}

const TFastNetwork::TEntries* TFastNetwork::EntriesAt(TPlanPoint p) const
{
    const auto it = ends_.find(Key(p));
    return it == ends_.end() ? nullptr : &it->second;
}

void TFastNetwork::AddEnd(int32_t slot, int end)
{
    ends_[Key(records_[static_cast<std::size_t>(slot)].End(end))].push_back(slot * 2 + end - 1);
}

void TFastNetwork::RemoveEnd(int32_t slot, int end)
{
    TEntries& entries = ends_[Key(records_[static_cast<std::size_t>(slot)].End(end))];
    entries.erase(std::find(entries.begin(), entries.end(), slot * 2 + end - 1));
}

void TFastNetwork::SetEnd(int32_t i, int end, TPlanPoint p)
{
    const int32_t slot = SlotAt(i);
    RemoveEnd(slot, end);
    records_[static_cast<std::size_t>(slot)].SetEnd(end, p);
    AddEnd(slot, end);
}

void TFastNetwork::Delete(int32_t i)
{
    const int32_t slot = SlotAt(i);
    RemoveEnd(slot, 1);
    RemoveEnd(slot, 2);
    live_.erase(live_.begin() + i);
}

int32_t TFastNetwork::EndCount(TPlanPoint p) const
{
    const TEntries* entries = EntriesAt(p);
    if (!entries)
        return 0;
    // An element with both ends at p has two entries here and counts once.
    int32_t count = 0;
    for (const int32_t e : *entries)
        if (e % 2 == 0 || records_[static_cast<std::size_t>(e / 2)].P1() != p)
            ++count;
    return count;
}

bool TFastNetwork::EndShared(int32_t i, TPlanPoint q) const
{
    const int32_t slot = SlotAt(i);
    const TEntries* entries = EntriesAt(q);
    return entries && std::ranges::any_of(*entries, [slot](int32_t e) { return e / 2 != slot; });
}

void TFastNetwork::PartnersOf(int32_t slot, std::vector<int32_t>& out) const
{
    out.clear();
    const TElRecord& r = records_[static_cast<std::size_t>(slot)];
    for (const TPlanPoint p : {r.P1(), r.P2()})
        if (const TEntries* entries = EntriesAt(p))
            for (const int32_t e : *entries)
                if (e / 2 != slot && std::ranges::find(out, e / 2) == out.end())
                    out.push_back(e / 2);
}

uint8_t TFastNetwork::NeighbourCount(int32_t i) const
{
    if (!Valid(i))
        return 0;
    std::vector<int32_t> partners;
    PartnersOf(SlotAt(i), partners);
    return rt::toU8(static_cast<int64_t>(partners.size()));
}

int32_t TFastNetwork::NextPartner(int32_t i, int32_t k) const
{
    if (!Valid(i) || k > High())
        return High() + 1;
    // Deletions keep the order of the survivors, so slots compare as their indices do.
    const int32_t from = SlotAt(std::max(k, 0));
    PartnersOf(SlotAt(i), partners_);
    int32_t best = -1;
    for (const int32_t p : partners_)
        if (p >= from && (best < 0 || p < best))
            best = p;
    return best < 0 ? High() + 1 : IndexOf(best);
}

void TFastNetwork::CopyTo(TElDb& out) const
{
    out.Clear();
    for (const int32_t slot : live_)
        out.Append(records_[static_cast<std::size_t>(slot)]);
}

void SeriesParallelFast(TAnalys& s, TPlanPoint t)
{
    TFastNetwork n(s);
    try {
        reduction::SeriesParallel(n, t, false);
    } catch (...) {
        n.CopyTo(s.Elements); // an error leaves the state the plain run would have reached
        throw;
    }
    n.CopyTo(s.Elements);
}
