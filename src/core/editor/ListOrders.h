#pragma once
// The eight element lists and the fixed orders in which the editor calls them. Where the first
// answer wins, the order decides. Each function takes a generic callable: [](auto& list) {…}.
#include "detectors/MoveDets.h"
#include "detectors/PeriDets.h"
#include "model/CtrlBlks.h"
#include "model/Doors.h"
#include "model/ExpnsBox.h"
#include "model/FoursBox.h"
#include "model/Walls.h"
#include "model/wins1.h"

// Order A: drawing, hit tests, moves, deletion.
template <class F>
void ForEachListOrderA(F&& f)
{
    f(OtherObjectList);
    f(WallList);
    f(WindowList);
    f(DoorList);
    f(ProtectedObjectList);
    f(MotionDetectorList);
    f(PerimeterDetectorList);
    f(ControlUnitList);
}

// Order A, stopping at the first list that answers true.
template <class F>
bool AnyListOrderA(F&& f)
{
    return f(OtherObjectList) || f(WallList) || f(WindowList) || f(DoorList) || f(ProtectedObjectList) ||
           f(MotionDetectorList) || f(PerimeterDetectorList) || f(ControlUnitList);
}

// Order B: selection counts, the status text and the project file.
template <class F>
void ForEachListOrderB(F&& f)
{
    f(OtherObjectList);
    f(WindowList);
    f(DoorList);
    f(WallList);
    f(ProtectedObjectList);
    f(MotionDetectorList);
    f(PerimeterDetectorList);
    f(ControlUnitList);
}

// Walls first, stopping at the first list that answers false: the move test.
template <class F>
bool AllListsWallsFirst(F&& f)
{
    return f(WallList) && f(OtherObjectList) && f(WindowList) && f(DoorList) && f(ProtectedObjectList) &&
           f(MotionDetectorList) && f(PerimeterDetectorList) && f(ControlUnitList);
}
