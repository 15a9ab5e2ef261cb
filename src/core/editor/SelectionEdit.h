#pragma once
// Selecting everything, moving the selection with the arrow keys, and the lock that keeps walls,
// doors and windows out of reach while devices are placed.
#include "editor/Editor.h"
#include "model/ElementKinds.h"

#include <cstdint>

// Walls, doors and windows: what the lock holds.
inline bool LockableKind(uint8_t kind) { return kind == kindWall || kind == kindDoor || kind == kindWindow; }

// Whether the elements of the list may be selected now.
template <class List>
bool Selectable(const List&)
{
    return !(Editor.Options.WallsLocked && LockableKind(List::KindCode));
}

// Ctrl+A: every element that may be selected is; the pages show it when it is the only one.
void SelectAll();

// Moves the selection by (dx, dy) as a drag would, within the same limits; a run of these is one
// undo step.
void NudgeSelection(int32_t dx, int32_t dy);

// Locks or frees walls, doors and windows; locking drops them from the selection.
void SetWallsLocked(bool locked);
