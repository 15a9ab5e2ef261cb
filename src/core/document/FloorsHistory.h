#pragma once
// What one undo step changed in a building's floors besides the shown floor's lists: the run of
// floor entries that differ (the equal ones before and after it left out) and the shown floor.
// Adding, removing, renaming, duplicating and reordering floors each change a short run.
#include "document/Floors.h"

#include <cstddef>
#include <vector>

struct TFloorsChange {
    std::size_t At = 0;                       // where the run starts, on both sides
    std::vector<TFloorRecords> Before, After; // the run before and after the step
    std::size_t ShownBefore = 0, ShownAfter = 0;

    bool Empty() const { return Before.empty() && After.empty() && ShownBefore == ShownAfter; }

    // Takes the floors across the step.
    void Apply(TFloors& floors, bool undo) const
    {
        const auto& from = undo ? After : Before;
        const auto& to = undo ? Before : After;
        const auto at = floors.List.begin() + std::ptrdiff_t(At);
        floors.List.insert(floors.List.erase(at, at + std::ptrdiff_t(from.size())), to.begin(), to.end());
        floors.Shown = undo ? ShownBefore : ShownAfter;
    }
};

// What changed from kept to now; kept follows.
inline TFloorsChange TakeFloors(TFloors& kept, const TFloors& now)
{
    TFloorsChange change;
    change.ShownBefore = kept.Shown;
    change.ShownAfter = now.Shown;
    const std::size_t n = kept.List.size(), m = now.List.size();
    std::size_t front = 0, back = 0;
    while (front < n && front < m && kept.List[front] == now.List[front])
        ++front;
    while (back < n - front && back < m - front && kept.List[n - 1 - back] == now.List[m - 1 - back])
        ++back;
    change.At = front;
    change.Before.assign(kept.List.begin() + std::ptrdiff_t(front), kept.List.end() - std::ptrdiff_t(back));
    change.After.assign(now.List.begin() + std::ptrdiff_t(front), now.List.end() - std::ptrdiff_t(back));
    change.Apply(kept, false);
    return change;
}
