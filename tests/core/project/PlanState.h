#pragma once
// The plan in the eight lists, element by element in file order, for comparing whole plans.
#include "document/PlanLists.h"
#include "editor/Editor.h"
#include "model/QuadElement.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

struct ElementState {
    uint8_t Kind = 0;
    int32_t Number = 0;
    std::array<TPlanPoint, 4> Corners{};
    TElementData::Bytes Data{};
    bool Selected = false;
    bool Marked = false;
    std::string Description;
    bool operator==(const ElementState&) const = default;
};

inline void PrintTo(const ElementState& s, std::ostream* os)
{
    *os << "kind " << int(s.Kind) << " #" << s.Number << " (" << s.Corners[0].X << "," << s.Corners[0].Y << ")-("
        << s.Corners[2].X << "," << s.Corners[2].Y << ")" << (s.Selected ? " selected" : "")
        << (s.Marked ? " marked" : "") << " \"" << s.Description << "\"";
}

template <class E>
ElementState StateOf(uint8_t kind, const E& e)
{
    ElementState s{kind, e.Number, {e.Corner(1), e.Corner(2), e.Corner(3), e.Corner(4)}, e.Data.toBytes(),
                   e.Selected, false, e.Description};
    if constexpr (MarkableElement<E>)
        s.Marked = e.Marked;
    return s;
}

inline std::vector<ElementState> PlanState()
{
    std::vector<ElementState> all;
    ForEachListOrderB(Plan(), [&](const auto& list) { list.ForEach([&](const auto& e) { all.push_back(StateOf(list.KindCode, e)); }); });
    return all;
}

// Sizes of the lists in file order: other objects, windows, doors, walls, protected objects,
// motion detectors, perimeter detectors, control units.
using ListSizes = std::array<std::size_t, 8>;

inline ListSizes SizesOfLists()
{
    ListSizes sizes{};
    std::size_t i = 0;
    ForEachListOrderB(Plan(), [&](const auto& list) { sizes[i++] = list.Size(); });
    return sizes;
}
