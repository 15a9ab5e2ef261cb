#pragma once
// The editor state: the plan being edited, the key flags and the rubber band.
#include "document/PlanDocument.h"
#include "document/PlanFrame.h"
#include "editor/DetectionZones.h"
#include "editor/UnderlayClicks.h"
#include "model/QuadGeometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct TBandRect {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const TBandRect&) const = default;
};

// Choices of the user that change how the tools act; the shell keeps them in the settings file.
struct TEditorOptions {
    bool CutOpenings = true; // a door or window placed on a wall cuts the wall under it
    bool KeepTool = false;   // a placing tool stays chosen after a placement until Escape
};

// A wall the press placed with the wall tool: a drag draws it from the press point to the mouse.
struct TWallDraw {
    int32_t Number = 0;
    TPlanPoint From;   // its first corner, on the grid
    TPlanPoint Press;  // the mouse at the press
    TCorners Placed{}; // as the press placed it, kept for a click
};

struct TEditor {
    // The plan on the canvas; the shell replaces it on New and Open.
    std::unique_ptr<TPlanDocument> Document = std::make_unique<TPlanDocument>();
    bool ButtonHeld = false;
    bool CtrlHeld = false; // grid switch: while set, elements do not snap to the grid
    bool ShiftHeld = false;
    bool BandActive = false;
    int32_t DownSum = 0;
    TBandRect BandRect;
    // The name of the step the press in progress makes, once it has made a change.
    const char* PressStep = nullptr;
    TDetectionZones Zones;
    // The canvas's last picture, so that an edit paints again only what it changed.
    TPlanFrame Frame;
    // The underlay's calibration step collecting clicks, if any.
    TUnderlayClicks UnderlayClicks;
    // The underlay the surface's back holds, to know when the back must be drawn again.
    std::optional<TUnderlay> BackUnderlay;

    TEditorOptions Options;
    std::optional<TWallDraw> WallDraw;
    // The corners of the room outline clicked so far.
    std::vector<TPlanPoint> Outline;
    // The grid point where the element or grip in hand will go, marked with a small cross.
    std::optional<TPlanPoint> Landing;
    // The ruler's line while it is dragged: from the press to the mouse.
    std::optional<std::pair<TPlanPoint, TPlanPoint>> Ruler;

    TSnap Snap() const { return CtrlHeld ? TSnap::Free : TSnap::Grid; }
};

extern TEditor Editor;

// The plan being edited.
inline TPlanDocument& Plan() { return *Editor.Document; }
