#include "model/CtrlBlks.h"

template class TElementList<TCtrlBox1>;

TControlUnitList ControlUnitList;
