#pragma once
// The floor tabs over the canvas: show, add, duplicate, remove, rename and move floors. Each edit
// is one undo step; showing a floor is none. A refused edit raises rt::RunError with its message
// and changes nothing.
#include <cstddef>
#include <string>
#include <vector>

// The tabs: every floor's name in building order, and the one shown.
std::vector<std::string> FloorNames();
std::size_t ShownFloor();
// Floors can be shown and edited in edit mode only, as undo can.
bool FloorsAvailable();

void ShowFloorCommand(std::size_t k);
// "+": a new empty floor at the end, shown.
void AddFloorCommand();
void DuplicateFloorCommand(std::size_t k);
void RemoveFloorCommand(std::size_t k);
// Asks the new name.
void RenameFloorCommand(std::size_t k);
// "Выше" (up) and "Ниже".
void MoveFloorCommand(std::size_t k, bool up);
