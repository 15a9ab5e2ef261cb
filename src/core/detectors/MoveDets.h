#pragma once
// The motion detectors of the plan.
#include "model/ElementList.h"
#include "detectors/MoveDet.h"

using TMotionDetectorList = TElementList<TMoveDet1>;
extern template class TElementList<TMoveDet1>;
