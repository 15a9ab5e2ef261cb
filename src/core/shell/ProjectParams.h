#pragma once
// The logic of the project parameters dialog: its own copy of the record and the values of its
// controls. The dialog window only shows Controls and writes the user's edits back into it.
#include "document/ProjectInfo.h"

#include <QtGlobal>
#include <cstdint>
#include <string>

// What the dialog's controls hold. Spin edits hold any 32-bit value; the record's fields are
// narrower and are checked when the values are put back.
struct TAddParamValues {
    std::string ProjName;
    bool FogCheck = false;
    bool VibroCheck = false;
    int32_t ATempMinEdit = 0, ATempMaxEdit = 0;
    int32_t BTempMinEdit = 0, BTempMaxEdit = 0;
    int32_t HidMinEdit = 0, HidMaxEdit = 0;
    int32_t FloorDurabEdit = 0, CeilDurabEdit = 0;
};

struct TAddParamState {
    TProjectInfo Copy; // the dialog's own copy of the record
    TAddParamValues Controls;
    bool Accepted = false; // set by OK; the window closes when it is

    // Copy := record; the controls show the copy.
    void GetInfo(const TProjectInfo& record);
    // Reads the controls into the copy and the copy into the record. A value that does not fit
    // its field, or a name Windows-1251 cannot hold, raises before the record changes.
    void PutInfo(TProjectInfo& record);
};

inline constexpr const char* StepParameters = QT_TRANSLATE_NOOP("UndoStep", "параметры проекта");

// OK: the controls go into the plan's project record, as one undo step, and the canvas caption
// becomes the project name. On an error (a value out of range, a range whose lower end lies above
// its upper end) the dialog stays open and the project is unchanged.
void AddParamOkClick(TAddParamState& state);
