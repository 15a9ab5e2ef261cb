#pragma once
// The eight element lists of a plan and the fixed orders in which they are visited. Where the
// first answer wins, the order decides. Each walk takes a generic callable: [](auto& list) {…}.
#include "detectors/MoveDets.h"
#include "detectors/PeriDets.h"
#include "model/CtrlBlks.h"
#include "model/Doors.h"
#include "model/ExpnsBox.h"
#include "model/FoursBox.h"
#include "model/Walls.h"
#include "model/wins1.h"

#include <cstdint>

struct TPlanLists {
    TWallList WallList;
    TDoorList DoorList;
    TWindowList WindowList;
    TOtherObjectList OtherObjectList;
    TProtectedObjectList ProtectedObjectList;
    TMotionDetectorList MotionDetectorList;
    TPerimeterDetectorList PerimeterDetectorList;
    TControlUnitList ControlUnitList;

    TPlanLists() = default;
    TPlanLists(const TPlanLists&) = delete;
    TPlanLists& operator=(const TPlanLists&) = delete;
};

// Order A: drawing, hit tests, moves, deletion.
template <class Lists, class F>
void ForEachListOrderA(Lists& p, F&& f)
{
    f(p.OtherObjectList);
    f(p.WallList);
    f(p.WindowList);
    f(p.DoorList);
    f(p.ProtectedObjectList);
    f(p.MotionDetectorList);
    f(p.PerimeterDetectorList);
    f(p.ControlUnitList);
}

// Order A, stopping at the first list that answers true.
template <class Lists, class F>
bool AnyListOrderA(Lists& p, F&& f)
{
    return f(p.OtherObjectList) || f(p.WallList) || f(p.WindowList) || f(p.DoorList) || f(p.ProtectedObjectList) ||
           f(p.MotionDetectorList) || f(p.PerimeterDetectorList) || f(p.ControlUnitList);
}

// Order B: selection counts, the status text and the project file.
template <class Lists, class F>
void ForEachListOrderB(Lists& p, F&& f)
{
    f(p.OtherObjectList);
    f(p.WindowList);
    f(p.DoorList);
    f(p.WallList);
    f(p.ProtectedObjectList);
    f(p.MotionDetectorList);
    f(p.PerimeterDetectorList);
    f(p.ControlUnitList);
}

// Walls first, stopping at the first list that answers false: the move test.
template <class Lists, class F>
bool AllListsWallsFirst(Lists& p, F&& f)
{
    return f(p.WallList) && f(p.OtherObjectList) && f(p.WindowList) && f(p.DoorList) && f(p.ProtectedObjectList) &&
           f(p.MotionDetectorList) && f(p.PerimeterDetectorList) && f(p.ControlUnitList);
}

// Runs f on the one list that holds elements of the kind (nothing for an unknown kind).
template <class Lists, class F>
void ForListOfKind(Lists& p, uint8_t kind, F&& f)
{
    ForEachListOrderA(p, [&](auto& list) {
        if (list.KindCode == kind)
            f(list);
    });
}

// Every list emptied.
inline void ClearLists(TPlanLists& p)
{
    ForEachListOrderA(p, [](auto& list) { list.Clear(); });
}
