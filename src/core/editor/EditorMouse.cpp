// The mouse and key events of the plan window.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/Drawing.h"
#include "editor/EditorDrag.h"
#include "document/PlanLists.h"
#include "editor/Placing.h"
#include "editor/SForm.h"
#include "platform/Checked.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "editor/StatusLine.h"
#include "model/ElementKinds.h"

#include <algorithm>
#include <utility>

namespace {

// A press with the edit tool: select, start a drag, a band or a rotation.
void EditPress(TMouseButton button, int32_t x, int32_t y)
{
    ApplyPages();
    if (!Editor.ShiftHeld) {
        // A single selection is dropped before the press is examined; a multiple one stays so
        // that a press on one of its members moves them all.
        int32_t n = 0;
        ForEachListOrderB(Plan(), [&](auto& list) { n = rt::add(n, list.GetSelected(SelectedNumber, WorkRecord)); });
        if (n == 1)
            ForEachListOrderA(Plan(), [](auto& list) { list.UnselectAll(); });
    }
    const bool hit = AnyListOrderA(Plan(), [&](auto& list) { return list.SelectAt(x, y); });
    // The list remembers the grip whichever button was pressed.
    const bool grip = AnyListOrderA(Plan(), [&](auto& list) { return list.HitGrip(x, y); });

    if (button == TMouseButton::Left) {
        if (!grip && !hit)
            StartBand(x, y);
        if (hit) {
            FillPages();
        } else {
            SelectForm.TabbedNotebook1.SetPageIndex(0);
            SelectForm.TabbedNotebook2.SetPageIndex(0);
        }
        if (!grip)
            ForEachListOrderA(Plan(), [](auto& list) { list.BeginMove(); });
        Editor.PressStep = grip ? StepReshape : StepMove;
        ForEachListOrderA(Plan(), [&](auto& list) { list.SetLastPos(x, y); });
    }
    if (button == TMouseButton::Right && !grip) {
        ForEachListOrderA(Plan(), [&](auto& list) { list.RotateSelected(x, y, Editor.Snap()); });
        Plan().RecordStep(Translate("UndoStep", StepRotate));
    }
}

int32_t checkedAbs(int32_t v) { return v < 0 ? rt::sub(0, v) : v; }

} // namespace

void MouseDown(TMouseButton button, int32_t x, int32_t y)
{
    Editor.PressStep = nullptr;
    Editor.Ruler.reset();
    if (button == TMouseButton::Left && UnderlayClick(x, y)) {
        Editor.UnderlayClicks.Pressed = true;
        RedrawAll();
        return;
    }
    if (SelectForm.EditToolDown())
        EditPress(button, x, y);
    else if (SelectForm.RoomOutlineButton.Down && button == TMouseButton::Left)
        AddOutlineCorner(x, y);
    else if (SelectForm.RulerButton.Down && button == TMouseButton::Left)
        BeginRuler(x, y);
    // The tools down at the press, each placing once: placing hands back to the edit tool unless
    // the tool is kept.
    for (const uint8_t kind : SelectForm.DownPlacingKinds()) {
        const int32_t number = PlaceElement(kind, x, y);
        if (kind == kindWall && button == TMouseButton::Left) {
            // A drag draws this wall to the release; the step waits for it.
            BeginWallDraw(number, {x, y});
            Editor.PressStep = StepPlace;
        } else {
            Plan().RecordStep(Translate("UndoStep", StepPlace));
        }
        EndPlacing(kind);
    }
    Editor.ButtonHeld = true;
    Editor.DownSum = rt::add(x, y);
    RedrawAll();
}

void MouseDoubleClick(TMouseButton button, int32_t x, int32_t y)
{
    if (!SelectForm.RoomOutlineButton.Down || button != TMouseButton::Left) {
        MouseDown(button, x, y);
        return;
    }
    Editor.ButtonHeld = true;
    Editor.DownSum = rt::add(x, y);
    AddOutlineCorner(x, y);
    CloseOutline();
    RedrawAll();
}

void MouseMove(int32_t x, int32_t y)
{
    const std::optional<TPlanPoint> landing = Editor.Landing;
    const auto ruler = Editor.Ruler;
    if (Editor.ButtonHeld) {
        Ui().Sleep(10);
        if (Editor.WallDraw) {
            DrawWallTo(x, y);
        } else if (Editor.Ruler) {
            RulerTo(x, y);
        } else {
            ForEachListOrderA(Plan(), [&](auto& list) { list.DragGrip(x, y, Editor.Snap()); });
            if (MoveAllowed(x, y)) {
                UpdateBand(x, y);
                if (!Editor.BandActive)
                    ForEachListOrderA(Plan(), [&](auto& list) { list.MoveSelected(x, y, Editor.Snap()); });
            }
        }
        UpdateLanding(x, y);
        RedrawAll();
    } else {
        UpdateLanding(x, y);
        if (Editor.Landing != landing || Editor.Ruler != ruler)
            RedrawAll();
    }
    SetMeasureLineText(MeasureText(x, y));
    const std::string instruction = UnderlayStepInstruction();
    SetStateLineText(instruction.empty() ? TextAt(x, y) : instruction);
}

void MouseUp(TMouseButton button, int32_t x, int32_t y)
{
    // The press was a point for the underlay's calibration, not an edit.
    if (std::exchange(Editor.UnderlayClicks.Pressed, false))
        return;
    if (Editor.WallDraw)
        EndWallDraw(x, y);
    ForEachListOrderA(Plan(), [](auto& list) {
        list.EndDrag();
        list.RecomputeSelected();
    });
    Editor.ButtonHeld = false;
    x = std::max(x, 5);
    y = std::max(y, 5);
    // A click rather than a drag: the sums of the coordinates are compared, not a distance.
    if (!Editor.ShiftHeld && button == TMouseButton::Left &&
        checkedAbs(rt::sub(rt::sub(Editor.DownSum, x), y)) <= 5) {
        ForEachListOrderA(Plan(), [](auto& list) { list.UnselectAll(); });
        ForEachListOrderA(Plan(), [&](auto& list) { list.SelectAt(x, y); });
    }
    Editor.BandActive = false;
    if (Editor.PressStep)
        Plan().RecordStep(Translate("UndoStep", Editor.PressStep));
    Editor.PressStep = nullptr;
    // The ruler's line goes; its measure stays on the status line until the next move.
    Editor.Ruler.reset();
    UpdateLanding(x, y);
    RedrawAll();
}

void KeyDown(int key, unsigned modifiers)
{
    if (modifiers == ssShift)
        Editor.ShiftHeld = true;
    else if (modifiers == ssCtrl)
        Editor.CtrlHeld = true;
    if (key == VK_DELETE)
        DeleteSelection();
    if (key == VK_RETURN && SelectForm.RoomOutlineButton.Down && !Editor.Outline.empty()) {
        CloseOutline();
        RedrawAll();
    }
}

void KeyUp()
{
    Editor.ShiftHeld = false;
    Editor.CtrlHeld = false;
}
