#include "model/Walls.h"

template class TElementList<TWall1>;

TWallList WallList;
