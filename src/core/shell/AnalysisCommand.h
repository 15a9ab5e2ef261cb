#pragma once
// The main window's strength analysis command (ShowDurabBtn, "Анализ прочности").

// Runs the whole analysis with its pictures, shows the report and returns to edit mode, where
// the plan shows the new warning marks. However the run ends, the window is back in edit mode
// with the arrow cursor; a failing stage's error goes on to the caller.
void StrengthAnalysisCommand();
