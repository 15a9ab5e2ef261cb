#pragma once
// The waves detectors send out during the wave display.
#include "detectors/MoveDet.h"
#include "detectors/PerimDet.h"
#include "model/ElementList.h"
#include "waves/Point.h"

// A motion detector sends a fan across its view angle, as far as 20 × its view radius.
void EmitWave(const TMoveDet1& detector, const TWaveQuery& query);
// A perimeter system sends a straight front from its transmitting end toward its receiving end.
void EmitWave(const TPerimDet1& detector, const TWaveQuery& query);

template <class T>
void EmitAll(const TElementList<T>& list, const TWaveQuery& query)
{
    list.ForEach([&](const T& detector) { EmitWave(detector, query); });
}
