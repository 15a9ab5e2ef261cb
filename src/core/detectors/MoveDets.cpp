/*
 * Holds the instantiation of TElementList<TMoveDet1> that the header declares extern.
 */
#include "detectors/MoveDets.h"

template class TElementList<TMoveDet1>;
