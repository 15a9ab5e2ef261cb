#pragma once
// What one undo step changed in one element list, found by comparing the list with a copy of it
// as the last step left it. Elements are matched by number (numbers rise along a list); an
// element counts as changed when the record a save would write for it differs. Selection and
// warning marks are not part of the plan's history.
#include "model/ElementList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

template <class T>
struct TListChange {
    struct Entry {
        std::size_t Index;
        T Element;
    };
    std::vector<Entry> Before; // removed or changed, at their places in the list before the step
    std::vector<Entry> After;  // added or changed, at their places in the list after the step
    int32_t CountBefore = 0, CountAfter = 0;

    bool Empty() const { return Before.empty() && After.empty() && CountBefore == CountAfter; }

    // Only elements changed in place: nothing added or removed, so every entry keeps its index.
    bool InPlace() const
    {
        if (CountBefore != CountAfter || Before.size() != After.size())
            return false;
        for (std::size_t i = 0; i < Before.size(); ++i)
            if (Before[i].Index != After[i].Index)
                return false;
        return true;
    }

    // This step followed by next as one step, for steps that change elements in place; false
    // (and nothing merged) otherwise. Elements that end as they began drop out.
    bool MergeInPlace(const TListChange& next)
    {
        if (!InPlace() || !next.InPlace())
            return false;
        std::vector<Entry> before, after;
        std::size_t i = 0, j = 0;
        const auto keep = [&](const Entry& b, const Entry& a) {
            if (b.Element.StoredRecord().toBytes() != a.Element.StoredRecord().toBytes()) {
                before.push_back(b);
                after.push_back(a);
            }
        };
        while (i < Before.size() || j < next.Before.size()) {
            if (j == next.Before.size() || (i < Before.size() && Before[i].Index < next.Before[j].Index)) {
                keep(Before[i], After[i]);
                ++i;
            } else if (i == Before.size() || next.Before[j].Index < Before[i].Index) {
                keep(next.Before[j], next.After[j]);
                ++j;
            } else {
                keep(Before[i], next.After[j]);
                ++i;
                ++j;
            }
        }
        Before = std::move(before);
        After = std::move(after);
        return true;
    }

    // Takes a sequence from one side of the step to the other in one pass: the entries of the
    // side left are dropped, those of the side reached are made (make) at their places.
    template <class Item, class Make>
    void Cross(std::vector<Item>& items, bool undo, Make&& make) const
    {
        const auto& from = undo ? After : Before;
        const auto& to = undo ? Before : After;
        std::vector<Item> next;
        next.reserve(items.size() - from.size() + to.size());
        auto dropped = from.begin();
        auto added = to.begin();
        const auto addDue = [&] {
            while (added != to.end() && added->Index == next.size())
                next.push_back(make((added++)->Element));
        };
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (dropped != from.end() && dropped->Index == i) {
                ++dropped;
                continue;
            }
            addDue();
            next.push_back(std::move(items[i]));
        }
        addDue();
        items = std::move(next);
    }

    // The list taken across the step; the elements put back are the selected ones, without a
    // warning mark: a mark belongs to the analysis that set it, not to the step.
    void Apply(TElementList<T>& list, bool undo) const
    {
        list.UnselectAll();
        list.Rebuild([&](auto& items) {
            Cross(items, undo, [](const T& e) {
                auto copy = std::make_unique<T>(e);
                copy->Selected = true;
                copy->ResetResidue();
                if constexpr (MarkableElement<T>)
                    copy->Marked = false;
                return copy;
            });
        });
        list.Count = undo ? CountBefore : CountAfter;
    }
};

template <class T>
class TListHistory {
public:
    // The list as it is now becomes the state the next step starts from.
    void Reset(const TElementList<T>& list)
    {
        Kept.clear();
        Kept.reserve(list.Size());
        for (const T& e : list.Elements())
            Kept.push_back({e, e.StoredRecord().toBytes()});
        Count = list.Count;
    }

    // What changed since the state kept; the list as it is now becomes that state.
    TListChange<T> Take(const TElementList<T>& list)
    {
        TListChange<T> change;
        change.CountBefore = Count;
        change.CountAfter = list.Count;
        if (RisingNumbers(list))
            Compare(list, change);
        else
            ReplaceAll(list, change);
        Follow(change, false);
        return change;
    }

    // Keeps the state in step with the list after an undo or redo.
    void Follow(const TListChange<T>& change, bool undo)
    {
        change.Cross(Kept, undo, [](const T& e) { return TKept{e, e.StoredRecord().toBytes()}; });
        Count = undo ? change.CountBefore : change.CountAfter;
    }

private:
    struct TKept {
        T Element;
        TElementData::Bytes Stored;
    };

    bool RisingNumbers(const TElementList<T>& list) const
    {
        for (std::size_t i = 1; i < list.Size(); ++i)
            if (list.At(i).Number <= list.At(i - 1).Number)
                return false;
        for (std::size_t i = 1; i < Kept.size(); ++i)
            if (Kept[i].Element.Number <= Kept[i - 1].Element.Number)
                return false;
        return true;
    }

    void Compare(const TElementList<T>& list, TListChange<T>& change) const
    {
        std::size_t i = 0, j = 0;
        const std::size_t n = Kept.size(), m = list.Size();
        while (i < n || j < m) {
            if (j == m || (i < n && Kept[i].Element.Number < list.At(j).Number)) {
                change.Before.push_back({i, Kept[i].Element});
                ++i;
            } else if (i == n || list.At(j).Number < Kept[i].Element.Number) {
                change.After.push_back({j, list.At(j)});
                ++j;
            } else {
                if (list.At(j).StoredRecord().toBytes() != Kept[i].Stored) {
                    change.Before.push_back({i, Kept[i].Element});
                    change.After.push_back({j, list.At(j)});
                }
                ++i;
                ++j;
            }
        }
    }

    void ReplaceAll(const TElementList<T>& list, TListChange<T>& change) const
    {
        for (std::size_t i = 0; i < Kept.size(); ++i)
            change.Before.push_back({i, Kept[i].Element});
        for (std::size_t j = 0; j < list.Size(); ++j)
            change.After.push_back({j, list.At(j)});
    }

    std::vector<TKept> Kept;
    int32_t Count = 0;
};
