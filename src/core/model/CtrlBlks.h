#pragma once
// The control units of the plan.
#include "model/ElementList.h"
#include "model/CtrlBlk.h"

using TControlUnitList = TElementList<TCtrlBox1>;
extern template class TElementList<TCtrlBox1>;
