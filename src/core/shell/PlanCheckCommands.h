#pragma once
// The plan check in the main window: "Проверка плана" (F7) fills the list of findings, a click
// on one selects its elements and scrolls to them, "Исправить" applies its fix as one undo step.
#include "check/Finding.h"

#include <cstddef>
#include <vector>

// The findings the list shows, from the last check.
const std::vector<TFinding>& PlanCheckFindings();

// Checks the plan on the canvas and shows the list.
void PlanCheckCommand();
// Selects the elements of finding index (nothing else) and brings them into view.
void SelectFindingCommand(std::size_t index);
// Applies the fix of finding index as one undo step, then checks afresh.
void FixFindingCommand(std::size_t index);

// Before an analysis: checks the plan and, if anything is found, asks whether to go on; false
// when the user would rather see the findings, which are then shown.
bool CheckBeforeAnalysis();
