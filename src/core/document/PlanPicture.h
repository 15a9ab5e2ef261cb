#pragma once
// The plan drawn as the canvas shows it: the still background, then every element in order A.
#include "document/PlanLists.h"

#include <QImage>

#include <functional>

// Asked ahead of each element whether to draw it.
using TElementFilter = std::function<bool(const void* element)>;

// Draws the plan over the back bitmap and presents it. under draws before the elements (the
// editor's rubber band). A pass during which the surface grew is drawn again.
void RedrawPlan(const TPlanLists& plan, const std::function<void()>& under = {}, const TElementFilter& draws = {});
// Every element in order A, over whatever the front holds; with draws, only those it accepts.
void DrawPlanElements(const TPlanLists& plan, const TElementFilter& draws = {});
// The plan over the grid on the whole extent at the surface's scale, as one picture, drawn a band
// of bandHeight pixels at a time: besides the picture the surface keeps one band.
QImage WholePlanPicture(const TPlanLists& plan, int bandHeight = 256);
