/*
 * Runs the series-parallel transformation on a copy of the network whose records keep their slots
 * while the indices close up after a deletion. Entry slot * 2 + end - 1 stands for one element
 * end, and a linked list of entries at each point gives the neighbours without a scan. SetEnd and
 * Delete keep lists, counts and marks in step; Quiet and NextPartner use them to pass over
 * elements where nothing can happen. SeriesParallelFast copies the result back, also after an
 * error.
 */
#include "analysis/FastNetwork.h"

#include "analysis/ReductionPasses.h"
#include "platform/Checked.h"


#include <algorithm>
#include <bit>
#include <optional>

TFastNetwork::TSlotBits::TSlotBits(std::size_t slots, bool on)
    : words_((slots + 63) / 64, on ? ~uint64_t{0} : 0), usedWords_((words_.size() + 63) / 64, 0)
{
    // Clears the bits beyond the last slot, which Next would otherwise return: 70 slots take two
    // words, and the second keeps its low 6 bits.
    if (on && slots % 64 != 0)
        words_.back() = (uint64_t{1} << (slots % 64)) - 1;
    for (std::size_t w = 0; w < words_.size(); ++w)
        if (words_[w] != 0)
            usedWords_[w / 64] |= uint64_t{1} << (w % 64);
}

int32_t TFastNetwork::TSlotBits::Next(int32_t slot) const
{
    std::size_t w = U(slot / 64);
    if (w >= words_.size())
        return -1;
    if (const uint64_t bits = words_[w] & (~uint64_t{0} << (slot % 64)); bits != 0)
        return static_cast<int32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    // The next word that holds any, through the second level.
    ++w;
    std::size_t u = w / 64;
    if (u >= usedWords_.size())
        return -1;
    uint64_t used = w % 64 == 0 ? usedWords_[u] : usedWords_[u] & (~uint64_t{0} << (w % 64));
    while (used == 0) {
        if (++u == usedWords_.size())
            return -1;
        used = usedWords_[u];
    }
    w = u * 64 + static_cast<std::size_t>(std::countr_zero(used));
    // Relies on a used bit meaning a non-zero word; for an empty word countr_zero gives 64, a slot
    // of the following word.
    return static_cast<int32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(words_[w])));
}

// The points must have been numbered from these same elements in this order, since they are asked
// for by slot. With skipQuiet every element starts marked, so nothing is skipped before it has
// been looked at.
TFastNetwork::TFastNetwork(TAnalys& s, bool skipQuiet, const TEndPoints& points)
    : s_(&s), skipQuiet_(skipQuiet), records_(s.Elements.begin(), s.Elements.end()),
      pointOf_(records_.size() * 2, -1), next_(records_.size() * 2, -1), prev_(records_.size() * 2, -1),
      first_(U(points.Count()), -1), endCount_(U(points.Count()), 0), mayDangle_(records_.size(), skipQuiet),
      unsettledReduce_(records_.size(), skipQuiet), unsettledBypass_(records_.size(), skipQuiet)
{
    const int32_t count = static_cast<int32_t>(records_.size());
    slots_.Reset(count);
    for (int32_t slot = 0; slot < count; ++slot) {
        AddEnd(slot * 2, points.Of(slot, 1));
        AddEnd(slot * 2 + 1, points.Of(slot, 2));
        ++endCount_[U(points.Of(slot, 1))];
        if (points.Of(slot, 2) != points.Of(slot, 1))
            ++endCount_[U(points.Of(slot, 2))];
    }
}

int32_t TFastNetwork::FindSlot(int32_t index) const
{
    if (!Valid(index))
        throw rt::RangeError();
    // The scans go up one index at a time: the slot behind the last one is a short bit search.
    int32_t slot = -1;
    for (int c = 0; c < CachedSlots && slot < 0; ++c)
        if (index > 0 && cachedIndex_[c] == index - 1)
            slot = slots_.After(cachedSlot_[c]);
    if (slot < 0)
        slot = slots_.SlotOf(index);
    Remember(index, slot);
    return slot;
}

void TFastNetwork::Remember(int32_t index, int32_t slot) const
{
    cachedIndex_[cacheNext_] = index;
    cachedSlot_[cacheNext_] = slot;
    cacheNext_ = (cacheNext_ + 1) % CachedSlots;
}

void TFastNetwork::AddEnd(int32_t entry, int32_t point)
{
    // New entries go to the head, so a point's list is in no index order; whoever needs one has to
    // sort.
    pointOf_[U(entry)] = point;
    prev_[U(entry)] = -1;
    next_[U(entry)] = first_[U(point)];
    if (first_[U(point)] >= 0)
        prev_[U(first_[U(point)])] = entry;
    first_[U(point)] = entry;
}

void TFastNetwork::RemoveEnd(int32_t entry)
{
    // The list head is found through pointOf_, so this must run before AddEnd gives the entry a
    // new point. The entry's own point stays readable afterwards, which Delete relies on.
    const int32_t before = prev_[U(entry)], after = next_[U(entry)];
    (before >= 0 ? next_[U(before)] : first_[U(pointOf_[U(entry)])]) = after;
    if (after >= 0)
        prev_[U(after)] = before;
}

bool TFastNetwork::OtherEndAt(int32_t point, int32_t slot) const
{
    if (point < 0)
        return false;
    for (int32_t e = first_[U(point)]; e >= 0; e = next_[U(e)])
        if (e / 2 != slot)
            return true;
    return false;
}

void TFastNetwork::Touch(int32_t point, int32_t moved, int32_t far)
{
    // With at most one element left at the point, or a count at which elements join, everything
    // there may have a new step and is marked. Otherwise only the moved element and those that run
    // on to far, now parallel to it, are affected.
    const int32_t count = endCount_[U(point)];
    const bool all = count <= 1 || reduction::JoinsAt(count);
    if (!all && moved < 0)
        return;
    // e ^ 1 is the other end of the same element: entries 6 and 7 both belong to slot 3.
    for (int32_t e = first_[U(point)]; e >= 0; e = next_[U(e)])
        if (all || e / 2 == moved || pointOf_[U(e ^ 1)] == far) {
            mayDangle_.Set(e / 2, true);
            unsettledReduce_.Set(e / 2, true);
            unsettledBypass_.Set(e / 2, true);
        }
}

void TFastNetwork::Forget(int32_t slot)
{
    mayDangle_.Set(slot, false);
    unsettledReduce_.Set(slot, false);
    unsettledBypass_.Set(slot, false);
}

void TFastNetwork::SetEnd(int32_t i, int end, int32_t k, int kEnd)
{
    const int32_t from = SlotAt(k) * 2 + kEnd - 1;
    const TPlanPoint p = records_[U(from / 2)].End(kEnd);
    const int32_t point = pointOf_[U(from)];
    const int32_t slot = SlotAt(i), entry = slot * 2 + end - 1;
    const int32_t old = pointOf_[U(entry)], other = pointOf_[U(entry ^ 1)];
    RemoveEnd(entry);
    records_[U(slot)].SetEnd(end, p);
    AddEnd(entry, point);
    // An element with both ends at one point counts there once.
    if (old != other)
        --endCount_[U(old)];
    // An element A–A moved to A–B keeps its count at A and adds one at B; A–B moved to A–A loses
    // the one at B and adds none at A.
    if (point != other)
        ++endCount_[U(point)];
    // Makes the partner list kept by NextPartner out of date.
    ++changes_;
    // Comes last, because Touch reads the updated lists and counts.
    if (skipQuiet_) {
        Touch(old);
        Touch(other, slot, point);
        Touch(point, slot, other);
    }
}

void TFastNetwork::Delete(int32_t i)
{
    const int32_t slot = SlotAt(i);
    RemoveEnd(slot * 2);
    RemoveEnd(slot * 2 + 1);
    --endCount_[U(pointOf_[U(slot * 2)])];
    if (pointOf_[U(slot * 2 + 1)] != pointOf_[U(slot * 2)])
        --endCount_[U(pointOf_[U(slot * 2 + 1)])];
    slots_.Erase(slot);
    // The remembered indices behind the deleted slot move up by one.
    for (int c = 0; c < CachedSlots; ++c)
        if (cachedIndex_[c] >= 0 && cachedSlot_[c] >= slot)
            cachedIndex_[c] = cachedSlot_[c] == slot ? -1 : cachedIndex_[c] - 1;
    ++changes_;
    // A mark left on the deleted slot would lead Quiet to an element that is gone. The Touch calls
    // cannot set it again, as its entries have already left the lists.
    if (skipQuiet_) {
        Forget(slot);
        Touch(pointOf_[U(slot * 2)]);
        Touch(pointOf_[U(slot * 2 + 1)]);
    }
}

int32_t TFastNetwork::Quiet(int32_t i, reduction::TPass pass)
{
    if (!skipQuiet_ || i > High())
        return i;
    const int32_t from = SlotAt(i);
    int32_t next = 0;
    switch (pass) {
    case reduction::TPass::Prune:
        next = IndexAndRemember(NextDangling(from));
        break;
    case reduction::TPass::Reduce:
        next = IndexAndRemember(unsettledReduce_.Next(from));
        break;
    case reduction::TPass::Bypass:
        // The scan of index j also prunes index j + 1.
        next = IndexAndRemember(unsettledBypass_.Next(from));
        // With the next unsettled element at 9 and a dangling one at 6, the scan has to resume at
        // 5, whose visit prunes 6. Searching from i + 1 keeps the result from falling below i.
        if (i < High())
            if (const int32_t d = NextDangling(SlotAt(i + 1)); d >= 0)
                next = std::min(next, IndexOf(d) - 1);
        break;
    }
    // Skipped scans are paid for as if made: going from 10 to 25 spends 15. A skip of nothing
    // still calls this, so that Stop and OnWork are served.
    SpendReductionWork(*s_, next - i);
    return next;
}

void TFastNetwork::Settled(int32_t i, reduction::TPass pass)
{
    // Clears the mark of one pass only; a later Touch sets the marks of both again.
    if (!skipQuiet_)
        return;
    (pass == reduction::TPass::Bypass ? unsettledBypass_ : unsettledReduce_).Set(SlotAt(i), false);
}

bool TFastNetwork::Dangling(int32_t slot) const
{
    // The element's own second end at the same point does not hold it; another element has to be
    // there.
    return !OtherEndAt(pointOf_[U(slot * 2)], slot) || !OtherEndAt(pointOf_[U(slot * 2 + 1)], slot);
}

int32_t TFastNetwork::IndexAndRemember(int32_t slot) const
{
    if (slot < 0)
        return slots_.Live();
    const int32_t index = IndexOf(slot);
    Remember(index, slot);
    return index;
}

int32_t TFastNetwork::NextDangling(int32_t slot)
{
    // The marks may include elements that do not dangle. Those are cleared as they are met, so
    // later calls do not test them again until Touch marks them; the one returned keeps its mark.
    int32_t d = mayDangle_.Next(slot);
    for (; d >= 0 && !Dangling(d); d = mayDangle_.Next(d + 1))
        mayDangle_.Set(d, false);
    return d;
}

void TFastNetwork::AddPartner(int32_t entry, int32_t slot, std::vector<int32_t>& out)
{
    // A parallel element is reached through both points, and the search keeps it from being listed
    // twice.
    if (entry / 2 != slot && std::ranges::find(out, entry / 2) == out.end())
        out.push_back(entry / 2);
}

void TFastNetwork::PartnersOf(int32_t slot, std::vector<int32_t>& out) const
{
    out.clear();
    for (const int32_t point : {pointOf_[U(slot * 2)], pointOf_[U(slot * 2 + 1)]})
        for (int32_t e = first_[U(point)]; e >= 0; e = next_[U(e)])
            AddPartner(e, slot, out);
}

void TFastNetwork::StepPartnersOf(int32_t slot, std::vector<int32_t>& out) const
{
    out.clear();
    const int32_t a = pointOf_[U(slot * 2)], b = pointOf_[U(slot * 2 + 1)];
    // Where elements join, everything at the point is a possible partner; elsewhere only elements
    // between the same two points are.
    const bool joinsAtA = reduction::JoinsAt(endCount_[U(a)]), joinsAtB = reduction::JoinsAt(endCount_[U(b)]);
    for (const auto& [point, joins] : {std::pair{a, joinsAtA}, std::pair{b, joinsAtB}})
        if (joins)
            for (int32_t e = first_[U(point)]; e >= 0; e = next_[U(e)])
                AddPartner(e, slot, out);
    if (joinsAtA || joinsAtB)
        return; // the parallel ones are among them
    // Through the point with fewer ends, those whose other end is at the other point.
    const bool fromA = endCount_[U(a)] <= endCount_[U(b)];
    // With 3 elements at a and 200 at b, only the list at a is walked. Each parallel element is in
    // both lists, so either gives the same set.
    const int32_t from = fromA ? a : b, to = fromA ? b : a;
    for (int32_t e = first_[U(from)]; e >= 0; e = next_[U(e)])
        if (pointOf_[U(e ^ 1)] == to)
            AddPartner(e, slot, out);
}

uint8_t TFastNetwork::NeighbourCount(int32_t i) const
{
    if (!Valid(i))
        return 0;
    // Takes PartnersOf, not StepPartnersOf, because the count must include neighbours that no step
    // could combine with.
    std::vector<int32_t> partners;
    PartnersOf(SlotAt(i), partners);
    return rt::toU8(static_cast<int64_t>(partners.size()));
}

int32_t TFastNetwork::NextPartner(int32_t i, int32_t k) const
{
    if (!Valid(i) || k > High())
        return High() + 1;
    // The list holds indices, which a deletion shifts, so it is good only for the same i and an
    // unchanged network.
    if (partnersOf_ != i || partnersAt_ != changes_) {
        StepPartnersOf(SlotAt(i), partnerSlots_);
        partners_.clear();
        for (const int32_t p : partnerSlots_)
            partners_.emplace_back(IndexOf(p), p);
        std::ranges::sort(partners_);
        partnersOf_ = i;
        partnersAt_ = changes_;
    }
    // INT32_MIN sorts before every slot number, so k itself can be found: partners 3, 7 and 12
    // with k = 7 give 7.
    const auto it = std::ranges::lower_bound(partners_, std::pair{k, INT32_MIN});
    if (it == partners_.end())
        return High() + 1;
    Remember(it->first, it->second);
    return it->first;
}

void TFastNetwork::CopyTo(TElDb& out) const
{
    out.Clear();
    for (int32_t i = 0; i <= High(); ++i)
        out.Append(records_[U(SlotAt(i))]);
}

void SeriesParallelFast(TAnalys& s, TPlanPoint t, bool skipQuiet, const TEndPoints* points)
{
    std::optional<TEndPoints> own;
    if (!points)
        points = &own.emplace(s.Elements);
    // The elements in s stay untouched until CopyTo, while the work is counted in s as it is
    // spent.
    TFastNetwork n(s, skipQuiet, *points);
    try {
        reduction::SeriesParallel(n, t, false);
    } catch (...) {
        n.CopyTo(s.Elements); // an error leaves the state the plain run would have reached
        throw;
    }
    n.CopyTo(s.Elements);
}
