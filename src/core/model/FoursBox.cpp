/*
 * Holds the one explicit instantiation of the other object list, which the header declares extern.
 */
#include "model/FoursBox.h"

template class TElementList<TFourBox1>;
