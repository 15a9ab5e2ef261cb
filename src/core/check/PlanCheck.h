#pragma once
// The plan check: slips in the drawing that make the analysis's figures wrong, each with the
// elements it concerns and, where the remedy is obvious, a fix.
#include "check/Finding.h"
#include "document/PlanDocument.h"

#include <vector>

// Every finding, grouped by kind in the order of TFindingKind, each group in plan order.
std::vector<TFinding> CheckPlan(const TPlanLists& plan);

// Applies the finding's fix as one undo step named after the fix. False when the finding has no
// fix or the fix changed nothing.
bool ApplyFix(TPlanDocument& document, const TFinding& finding);

// Applies fixes, checking afresh after each, until no fix changes the plan any more; returns
// how many were applied.
int ApplyAllFixes(TPlanDocument& document);
