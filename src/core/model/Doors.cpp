/*
 * Holds the one explicit instantiation of the door list, which the header declares extern.
 */
#include "model/Doors.h"

template class TElementList<TDoor1>;
