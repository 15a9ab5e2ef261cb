#pragma once
// The changes to a building's floors. Each keeps the shown floor shown where it still exists and
// raises rt::RunError with a message in the interface language, changing nothing, when refused.
#include "document/PlanDocument.h"

#include <cstddef>
#include <string>

// A new empty floor at the end.
void AddFloor(TPlanDocument& plan, const std::string& name);
// Floor k's copy right after it, named "<name> (копия)".
void DuplicateFloor(TPlanDocument& plan, std::size_t k);
// The last floor stays: a building has at least one.
void RemoveFloor(TPlanDocument& plan, std::size_t k);
void RenameFloor(TPlanDocument& plan, std::size_t k, const std::string& name);
// Swaps floor k with the one above (up) or below it.
void MoveFloor(TPlanDocument& plan, std::size_t k, bool up);
// Every floor of another project at the end; a project of one unnamed floor gives a floor named
// by its place in this one.
void AppendFloorsOf(TPlanDocument& plan, TPlanDocument& other);
