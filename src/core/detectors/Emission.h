#pragma once
// The waves detectors send out during the wave display.
#include "detectors/MoveDet.h"
#include "detectors/PerimDet.h"
#include "model/ElementList.h"

// A motion detector sends a fan across its view angle, as far as 20 × its view radius.
void EmitWave(const TMoveDet1& detector);
// A perimeter system sends a straight front from its transmitting end toward its receiving end.
void EmitWave(const TPerimDet1& detector);

template <class T>
void EmitAll(const TElementList<T>& list)
{
    list.ForEach([](const T& detector) { EmitWave(detector); });
}
