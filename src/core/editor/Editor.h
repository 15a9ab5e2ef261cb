#pragma once
// The editor state: the edit session, the key flags and the status text.
#include "document/PlanFrame.h"
#include "editor/BackLayers.h"
#include "editor/DetectionZones.h"
#include "editor/EditSession.h"
#include "model/PlanPoint.h"
#include "model/QuadGeometry.h"

#include <optional>
#include <string>

// Choices of the user that change how the tools act; the shell keeps them in the settings file.
struct TEditorOptions {
    bool CutOpenings = true; // a door or window placed on a wall cuts the wall under it
    bool KeepTool = false;   // a placing tool stays chosen after a placement until Escape
    bool WallsLocked = false; // walls, doors and windows cannot be selected: a view setting
    bool FloorBelowShown = false; // the floor below drawn faint under the plan: a view setting
};

struct TEditor {
    // The plan being edited and its state; the shell replaces it whole on New and Open.
    TEditSession Session;
    bool CtrlHeld = false; // grid switch: while set, elements do not snap to the grid
    bool ShiftHeld = false;
    TDetectionZones Zones;
    // The canvas's last picture, so that an edit paints again only what it changed.
    TPlanFrame Frame;
    // What the surface's back holds under the grid, to know when the back must be drawn again.
    TBackLayers Back;

    TEditorOptions Options;
    // Panels 0 and 1 of the main window's status bar.
    std::string StatusText;
    std::string MeasureText;
    int ActionDepth = 0; // user actions in progress, nested
    // Where the mouse is over the plan, in plan units; empty while it is elsewhere.
    std::optional<TPlanPoint> MouseAt;

    TSnap Snap() const { return CtrlHeld ? TSnap::Free : TSnap::Grid; }
};

extern TEditor Editor;

inline TEditSession& Session() { return Editor.Session; }
// The plan being edited.
inline TPlanDocument& Plan() { return *Editor.Session.Document; }
