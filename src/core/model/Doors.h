#pragma once
// The doors and gates of the plan.
#include "model/ElementList.h"
#include "model/Door.h"

using TDoorList = TElementList<TDoor1>;
extern template class TElementList<TDoor1>;
