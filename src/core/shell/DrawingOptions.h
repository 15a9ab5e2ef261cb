#pragma once
// The editor's choices the user turns over in the menus, kept in the settings file.
#include <QString>

inline constexpr const char* CutOpeningsKey = "Editing/CutOpenings";
inline constexpr const char* KeepToolKey = "Editing/KeepTool";
inline constexpr const char* LockWallsKey = "View/LockWalls";
inline constexpr const char* FloorBelowKey = "View/FloorBelow";

// The editor's options from the settings file; an absent file or key keeps the default.
void LoadDrawingOptions(const QString& settingsFile);

// "Врезать проёмы в стены" and "Инструмент остаётся выбранным": each turns its option over and
// keeps it in the settings file.
void CutOpeningsCommand();
void KeepToolCommand();
// "Закрепить стены и проёмы": walls, doors and windows cannot be selected, moved or deleted
// while it is on. A view setting, not part of the project.
void LockWallsCommand();
// "Показать этаж ниже": the floor under the shown one drawn faint under the plan, for tracing.
// A view setting, not part of the project.
void ShowFloorBelowCommand();
