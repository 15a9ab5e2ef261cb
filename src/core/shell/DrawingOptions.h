#pragma once
// The two drawing choices of the Настройка menu, kept in the settings file.
#include <QString>

inline constexpr const char* CutOpeningsKey = "Editing/CutOpenings";
inline constexpr const char* KeepToolKey = "Editing/KeepTool";

// The editor's options from the settings file; an absent file or key keeps the default.
void LoadDrawingOptions(const QString& settingsFile);

// "Врезать проёмы в стены" and "Инструмент остаётся выбранным": each turns its option over and
// keeps it in the settings file.
void CutOpeningsCommand();
void KeepToolCommand();
