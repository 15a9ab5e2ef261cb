/*
 * Holds the one explicit instantiation of the control unit list, which the header declares extern.
 */
#include "model/CtrlBlks.h"

template class TElementList<TCtrlBox1>;
