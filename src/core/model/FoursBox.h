#pragma once
// The other objects of the plan (furniture, wall columns).
#include "model/ElementList.h"
#include "model/FourBox.h"

using TOtherObjectList = TElementList<TFourBox1>;
extern template class TElementList<TFourBox1>;
