/*
 * Instantiates the wall list here, because its header declares it extern.
 */
#include "model/Walls.h"

template class TElementList<TWall1>;
