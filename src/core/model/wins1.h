#pragma once
// The windows of the plan.
#include "model/ElementList.h"
#include "model/win1.h"

using TWindowList = TElementList<Twindow1>;
extern template class TElementList<Twindow1>;
