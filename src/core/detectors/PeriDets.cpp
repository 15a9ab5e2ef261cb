/*
 * Holds the instantiation of TElementList<TPerimDet1> that the header declares extern.
 */
#include "detectors/PeriDets.h"

template class TElementList<TPerimDet1>;
