#include "model/Doors.h"

template class TElementList<TDoor1>;

TDoorList DoorList;
