/*
 * Holds the one explicit instantiation of the protected object list, which the header declares
 * extern.
 */
#include "model/ExpnsBox.h"

template class TElementList<TExpenBox1>;
