#pragma once
// The plan's underlay in the editor: its changes as undo steps, and its calibration by clicks on
// the canvas. While a step collects its
// clicks, a press on the plan is a point of the drawing (or the grid point it goes to), not an
// edit, and the status line says what to click next.
#include "underlay/Underlay.h"

#include <QPointF>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Puts next in the place of the plan's underlay as one user action whose step is named by step
// (a QT_TRANSLATE_NOOP name of the "UndoStep" context); nothing when it is the same.
void ChangeUnderlay(std::optional<TUnderlay> next, const char* step);

enum class TUnderlayStepKind {
    None,
    Scale,      // two points of the drawing, then their distance in metres; the origin follows
    Origin,     // a point of the drawing, then the grid point it goes to
    Straighten, // two points along a wall that should be level or upright
};

// The clicks a step has collected so far: source units, except the origin's grid point, which
// is in plan units.
struct TUnderlayClicks {
    TUnderlayStepKind Kind = TUnderlayStepKind::None;
    std::vector<QPointF> Points;
    bool Pressed = false; // the button is down on a click the step took
};

// Begins collecting the step's clicks. The plan must have an underlay that is not locked; else
// the refusal is raised as rt::InputError.
void BeginUnderlayStep(TUnderlayStepKind kind);
// The step collecting clicks now, None when there is none.
TUnderlayStepKind UnderlayStepInProgress();
// A press at the plan point while a step collects clicks: taken (true) or left to the editor.
bool UnderlayClick(int32_t x, int32_t y);
// Gives up the step in progress (Escape, another plan).
void CancelUnderlayStep();
// What the status line says while the step collects clicks; empty when none does.
std::string UnderlayStepInstruction();
