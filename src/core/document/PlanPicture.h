#pragma once
// The plan drawn as the canvas shows it: the still background, then every element in order A.
#include "document/PlanLists.h"

#include <functional>

// Draws the plan over the back bitmap and presents it. under draws before the elements (the
// editor's rubber band). A pass during which the surface grew is drawn again.
void RedrawPlan(const TPlanLists& plan, const std::function<void()>& under = {});
