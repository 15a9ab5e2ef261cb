// The mouse and key events of the plan window.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/EditorDrag.h"
#include "document/PlanLists.h"
#include "editor/Placing.h"
#include "editor/SForm.h"
#include "platform/Checked.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "editor/StatusLine.h"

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
    if (button == TMouseButton::Left && UnderlayClick(x, y)) {
        Editor.UnderlayClicks.Pressed = true;
        RedrawAll();
        return;
    }
    if (SelectForm.EditToolDown())
        EditPress(button, x, y);
    // Placing hands back to the edit tool and releases the placing tool, so this places at
    // most one element of each tool group.
    while (const uint8_t kind = SelectForm.DownPlacingKind())
        PlaceElement(kind, x, y);
    RedrawAll();
    Editor.ButtonHeld = true;
    Editor.DownSum = rt::add(x, y);
}

void MouseMove(int32_t x, int32_t y)
{
    if (Editor.ButtonHeld) {
        Ui().Sleep(10);
        ForEachListOrderA(Plan(), [&](auto& list) { list.DragGrip(x, y, Editor.Snap()); });
        if (MoveAllowed(x, y)) {
            UpdateBand(x, y);
            if (!Editor.BandActive)
                ForEachListOrderA(Plan(), [&](auto& list) { list.MoveSelected(x, y, Editor.Snap()); });
        }
        RedrawAll();
    }
    const std::string instruction = UnderlayStepInstruction();
    SetStateLineText(instruction.empty() ? TextAt(x, y) : instruction);
}

void MouseUp(TMouseButton button, int32_t x, int32_t y)
{
    // The press was a point for the underlay's calibration, not an edit.
    if (std::exchange(Editor.UnderlayClicks.Pressed, false))
        return;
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
}

void KeyUp()
{
    Editor.ShiftHeld = false;
    Editor.CtrlHeld = false;
}
