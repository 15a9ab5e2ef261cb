#pragma once
// The editor state: the project record, the key flags and the rubber band.
#include "project/ProjectInfo.h"

#include <cstdint>

struct TBandRect {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const TBandRect&) const = default;
};

struct TEditor {
    TProjectInfo Project;
    bool ButtonHeld = false;
    bool CtrlHeld = false; // grid switch: while set, elements do not snap to the grid
    bool ShiftHeld = false;
    bool BandActive = false;
    int32_t DownSum = 0;
    TBandRect BandRect;
};

extern TEditor Editor;
