#pragma once
// The walls of the plan.
#include "model/ElementList.h"
#include "model/Wall.h"

using TWallList = TElementList<TWall1>;
extern template class TElementList<TWall1>;
