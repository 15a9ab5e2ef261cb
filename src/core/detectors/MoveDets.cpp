#include "detectors/MoveDets.h"

template class TElementList<TMoveDet1>;

TMotionDetectorList MotionDetectorList;
