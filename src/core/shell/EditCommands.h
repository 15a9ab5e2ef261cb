#pragma once
// The Edit menu and the keys that leave a mode: undo, redo and Escape, with the state the
// windows show for them.
#include <string>

// Edit mode with no mouse button held on the plan: what undo, redo and the floor tabs need.
bool EditModeIdle();
// Undo and redo are open in edit mode only: not during the wave display or the analysis, and
// not while a mouse button is held on the plan.
bool UndoAvailable();
bool RedoAvailable();
// "Отменить: перемещение", or "Отменить" when there is nothing to undo; likewise "Повторить".
std::string UndoMenuText();
std::string RedoMenuText();

// Pending page values are applied first (as a step of their own), then the last step is undone.
void UndoCommand();
void RedoCommand();

// "Копировать", "Вырезать", "Вставить", "Дублировать", "Выделить всё": in edit mode only, like
// undo; otherwise they do nothing.
void CopyCommand();
void CutCommand();
void PasteCommand();
void DuplicateCommand();
void SelectAllCommand();

// Escape: stops the wave display, gives up the room outline being drawn, or gives up a chosen
// tool for the edit tool.
void EscapeCommand();

// Whether the program may close: asks to save a changed plan first.
bool CloseQueryCommand();

// The canvas caption: the project's name, the shown floor's name when the project has several,
// and the file's name when the plan has one.
std::string CanvasCaption();
// Whether the plan changed since it was loaded, created or saved.
bool PlanModified();
