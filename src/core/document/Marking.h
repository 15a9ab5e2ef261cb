#pragma once
// Warning marks set by the strength analysis on the plan elements.
#include "document/PlanLists.h"

#include <cstdint>
#include <vector>

// Marks the element with that number in the list of that kind (kinds 5 and 8 have no marks);
// with clear set, removes the marks of every list that has them.
void MarkElementOfKind(TPlanLists& plan, uint8_t kind, int32_t number, bool clear);

struct TMarkedElement {
    uint8_t Kind = 0;
    int32_t Number = 0;
    friend bool operator==(const TMarkedElement&, const TMarkedElement&) = default;
};

// The elements carrying a warning mark: lists in order B, each in list order.
std::vector<TMarkedElement> MarkedElements(const TPlanLists& plan);
