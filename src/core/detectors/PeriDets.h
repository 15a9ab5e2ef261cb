#pragma once
// The perimeter protection systems of the plan.
#include "model/ElementList.h"
#include "detectors/PerimDet.h"

using TPerimeterDetectorList = TElementList<TPerimDet1>;
extern template class TElementList<TPerimDet1>;
