#pragma once
// The protected objects of the plan.
#include "model/ElementList.h"
#include "model/ExpnBox.h"

using TProtectedObjectList = TElementList<TExpenBox1>;
extern template class TElementList<TExpenBox1>;
