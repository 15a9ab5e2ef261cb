/*
 * Adds, copies, removes, renames, reorders and appends floors in a plan's floor list. Checks come
 * before changes, so a refusal leaves the list as it was. The shown floor's contents are in the
 * plan's own lists, not in its entry, so copying goes through RecordsOfFloor and removal through
 * ShowFloor. Whenever entries shift, Floors.Shown is adjusted to point at the same floor.
 */
#include "document/FloorEdits.h"

#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <utility>

namespace {

// Reaching MaxFloors exactly is allowed.
void RequireRoomFor(const TFloors& floors, std::size_t more)
{
    if (floors.List.size() + more > MaxFloors)
        throw rt::RunError(WithArgs(Translate("Floors", "В файле помещается не больше %1 этажей"),
                                    std::to_string(MaxFloors)));
}

// Floors are counted from 0 in code and from 1 in the message: k = 4 is reported as floor 5.
void RequireFloor(const TFloors& floors, std::size_t k)
{
    if (k >= floors.List.size())
        throw rt::RunError(WithArgs(Translate("Floors", "Этажа %1 нет: в проекте этажей %2"), std::to_string(k + 1),
                                    std::to_string(floors.List.size())));
}

} // namespace

void AddFloor(TPlanDocument& plan, const std::string& name)
{
    RequireRoomFor(plan.Floors, 1);
    RequireFloorName(name);
    plan.Floors.List.push_back(TFloorRecords(name));
}

void DuplicateFloor(TPlanDocument& plan, std::size_t k)
{
    RequireFloor(plan.Floors, k);
    RequireRoomFor(plan.Floors, 1);
    TFloorRecords copy = RecordsOfFloor(plan.Floors, k, plan, plan.Underlay);
    copy.Name = WithArgs(Translate("Floors", "%1 (копия)"), copy.Name);
    // The suffix can push a long name over the length limit. The copy then takes the number of its
    // place: a copy of floor k = 0 lands at index 1 and is named as floor 2.
    if (!IsFloorName(copy.Name))
        copy.Name = DefaultFloorName(k + 2);
    plan.Floors.List.insert(plan.Floors.List.begin() + std::ptrdiff_t(k + 1), std::move(copy));
    // Floors after k move up by one. When k itself is shown, the original stays shown, not the
    // copy.
    if (plan.Floors.Shown > k)
        ++plan.Floors.Shown;
}

void RemoveFloor(TPlanDocument& plan, std::size_t k)
{
    RequireFloor(plan.Floors, k);
    if (!plan.Floors.Several())
        throw rt::RunError(Translate("Floors", "Единственный этаж удалить нельзя"));
    // A neighbour is shown before the erase, because the lists still hold the contents of the
    // floor being removed. If the switch throws, nothing has been erased.
    if (k == plan.Floors.Shown)
        ShowFloor(plan.Floors, k == 0 ? 1 : k - 1, plan, plan.Underlay);
    plan.Floors.List.erase(plan.Floors.List.begin() + std::ptrdiff_t(k));
    // Removing the shown floor 0 first shows floor 1, which becomes index 0 here.
    if (plan.Floors.Shown > k)
        --plan.Floors.Shown;
}

// The entry holds the name even for the shown floor, so the lists need no change.
void RenameFloor(TPlanDocument& plan, std::size_t k, const std::string& name)
{
    RequireFloor(plan.Floors, k);
    RequireFloorName(name);
    plan.Floors.List[k].Name = name;
}

void MoveFloor(TPlanDocument& plan, std::size_t k, bool up)
{
    RequireFloor(plan.Floors, k);
    // For k = 0 going down this wraps to a huge index, which the next test turns away before use.
    // A move past either end does nothing.
    const std::size_t other = up ? k + 1 : k - 1;
    if ((up && other >= plan.Floors.List.size()) || (!up && k == 0))
        return;
    std::swap(plan.Floors.List[k], plan.Floors.List[other]);
    // The shown mark follows its floor whichever of the two it was.
    if (plan.Floors.Shown == k)
        plan.Floors.Shown = other;
    else if (plan.Floors.Shown == other)
        plan.Floors.Shown = k;
}

// The room for all floors is checked before the first is added, so a project isn't appended in
// part for lack of room.
void AppendFloorsOf(TPlanDocument& plan, TPlanDocument& other)
{
    RequireRoomFor(plan.Floors, other.Floors.List.size());
    const bool named = !other.Floors.Plain();
    for (std::size_t k = 0; k < other.Floors.List.size(); ++k) {
        TFloorRecords floor = RecordsOfFloor(other.Floors, k, other, other.Underlay);
        // The size is read before the push, so a plan of 3 floors names the newcomer as floor 4.
        if (!named)
            floor.Name = DefaultFloorName(plan.Floors.List.size() + 1);
        plan.Floors.List.push_back(std::move(floor));
    }
}
