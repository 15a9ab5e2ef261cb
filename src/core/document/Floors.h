#pragma once
// The floors of a building. The shown floor is the document's own lists and underlay; every
// other floor waits here as the records its file blocks hold, so switching floors is a copy of
// records both ways and the analysis, the check and the waves only ever see the shown one.
#include "model/ElementData.h"
#include "underlay/Underlay.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TPlanLists;

struct TFloorRecords {
    TFloorRecords() = default;
    explicit TFloorRecords(std::string name) : Name(std::move(name)) {}

    std::string Name;
    // One vector per element list, in the lists' file order.
    std::array<std::vector<TElementData>, 8> Lists;
    std::optional<TUnderlay> Underlay;
    // The numbers its elements had when it was last shown, and each list's Count, so that a floor
    // shown again keeps them: the undo history finds elements by number. Empty for a floor read
    // from a file, whose elements are numbered and snapped to the grid as a load does.
    std::array<std::vector<int32_t>, 8> Numbers;
    std::array<int32_t, 8> Counts{};

    bool operator==(const TFloorRecords&) const = default;
};

// The floor name a new project's first floor gets, and floor n's after it: "1 этаж", "2 этаж"…
std::string DefaultFloorName(std::size_t n);

struct TFloors {
    // Every floor in building order; the shown one's entry carries only its name.
    std::vector<TFloorRecords> List;
    std::size_t Shown = 0;

    TFloors();
    bool Several() const { return List.size() > 1; }
    // One floor under the default name: all that a file without floor blocks holds.
    bool Plain() const;
    // The floor named by a 1-based number or by its name; no value when none matches.
    std::optional<std::size_t> Find(const std::string& numberOrName) const;
};

inline constexpr std::size_t MaxFloorNameCharacters = 100;
// A floor's name: not empty, valid UTF-8, at most MaxFloorNameCharacters characters.
bool IsFloorName(const std::string& name);
// Raises rt::RunError with a message in the interface language for a name IsFloorName refuses.
void RequireFloorName(const std::string& name);

// The most floors a project file holds: each floor after the first takes one directory entry,
// besides the first floor's blocks, its underlay and the names.
inline constexpr std::size_t MaxFloors = 90;

// Shows floor k: the shown floor's elements and underlay go back into its entry, floor k's come
// out into the lists, unselected. A record of floor k that makes no element raises its error,
// and the shown floor stays as it was.
void ShowFloor(TFloors& floors, std::size_t k, TPlanLists& lists, std::optional<TUnderlay>& underlay);
// Floor k as records, whether shown or not.
TFloorRecords RecordsOfFloor(const TFloors& floors, std::size_t k, TPlanLists& lists,
                             const std::optional<TUnderlay>& underlay);

// The shown floor's elements (geometry stored) and underlay as records.
TFloorRecords FloorOf(TPlanLists& lists, const std::optional<TUnderlay>& underlay, const std::string& name);
// Replaces the lists' elements and the underlay with the floor's.
void PutFloor(const TFloorRecords& floor, TPlanLists& lists, std::optional<TUnderlay>& underlay);
// The element kind of each of a floor's lists, in the same order.
const std::array<uint8_t, 8>& FloorListKinds();
