// The mouse and key events of the plan window.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/EditorDrag.h"
#include "document/PlanLists.h"
#include "editor/Placing.h"
#include "editor/SelectionEdit.h"
#include "editor/SForm.h"
#include "platform/Checked.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "editor/StatusLine.h"

#include <algorithm>

namespace {

// A press with the edit tool: select, start a drag, a band or a rotation.
void EditPress(TMouseButton button, int32_t x, int32_t y)
{
    ApplyPages();
    TPagesState& pages = Session().Pages;
    if (!Editor.ShiftHeld) {
        // A single selection is dropped before the press is examined; a multiple one stays so
        // that a press on one of its members moves them all.
        int32_t n = 0;
        ForEachListOrderB(Plan(), [&](auto& list) { n = rt::add(n, list.GetSelected(pages.SelectedNumber, WorkRecord)); });
        if (n == 1)
            ForEachListOrderA(Plan(), [](auto& list) { list.UnselectAll(); });
    }
    const bool hit = AnyListOrderA(Plan(), [&](auto& list) { return Selectable(list) && list.SelectAt(x, y); });
    // The list remembers the grip whichever button was pressed, and any button drags it.
    const bool grip = AnyListOrderA(Plan(), [&](auto& list) { return Selectable(list) && list.HitGrip(x, y); });
    if (grip)
        NameStep(StepReshape);

    if (button == TMouseButton::Left) {
        if (!grip && !hit)
            StartBand(x, y);
        if (hit) {
            FillPages();
        } else {
            SelectForm.TabbedNotebook1.SetPageIndex(0);
            SelectForm.TabbedNotebook2.SetPageIndex(0);
        }
        if (!grip) {
            ForEachListOrderA(Plan(), [](auto& list) { list.BeginMove(); });
            NameStep(StepMove);
        }
        ForEachListOrderA(Plan(), [&](auto& list) { list.SetLastPos(x, y); });
    }
    if (button == TMouseButton::Right && !grip) {
        ForEachListOrderA(Plan(), [&](auto& list) { list.RotateSelected(x, y, Editor.Snap()); });
        NameStep(StepRotate);
    }
}

int32_t checkedAbs(int32_t v) { return v < 0 ? rt::sub(0, v) : v; }

} // namespace

void MouseDown(TMouseButton button, int32_t x, int32_t y)
{
    EditAction([&] {
        // A press whose release never came (an error ended it) keeps its change apart.
        RecordPendingChange();
        EndRun();
        if (SelectForm.EditToolDown())
            EditPress(button, x, y);
        // Placing hands back to the edit tool and releases the placing tool, so this places at
        // most one element of each tool group.
        while (const uint8_t kind = SelectForm.DownPlacingKind())
            PlaceElement(kind, x, y);
        RedrawAll();
        TPressState& press = Session().Press;
        press.ButtonHeld = true;
        press.DownSum = rt::add(x, y);
    });
}

void MouseMove(int32_t x, int32_t y)
{
    Editor.MouseAt = TPlanPoint{x, y};
    EditAction([&] {
        TPressState& press = Session().Press;
        if (press.ButtonHeld) {
            Ui().Sleep(10);
            ForEachListOrderA(Plan(), [&](auto& list) { list.DragGrip(x, y, Editor.Snap()); });
            if (MoveAllowed(x, y)) {
                UpdateBand(x, y);
                if (!press.BandActive)
                    ForEachListOrderA(Plan(), [&](auto& list) { list.MoveSelected(x, y, Editor.Snap()); });
            }
            RedrawAll();
        }
        SetStateLineText(TextAt(x, y));
    });
}

void MouseUp(TMouseButton button, int32_t x, int32_t y)
{
    EditAction([&] {
        ForEachListOrderA(Plan(), [](auto& list) {
            list.EndDrag();
            list.RecomputeSelected();
        });
        TPressState& press = Session().Press;
        press.ButtonHeld = false;
        x = std::max(x, 5);
        y = std::max(y, 5);
        // A click rather than a drag: the sums of the coordinates are compared, not a distance.
        if (!Editor.ShiftHeld && button == TMouseButton::Left &&
            checkedAbs(rt::sub(rt::sub(press.DownSum, x), y)) <= 5) {
            ForEachListOrderA(Plan(), [](auto& list) { list.UnselectAll(); });
            ForEachListOrderA(Plan(), [&](auto& list) {
                if (Selectable(list))
                    list.SelectAt(x, y);
            });
        }
        press.BandActive = false;
        RedrawAll();
    });
}

void KeyDown(int key, unsigned modifiers)
{
    EditAction([&] {
        if (modifiers == ssShift)
            Editor.ShiftHeld = true;
        else if (modifiers == ssCtrl)
            Editor.CtrlHeld = true;
        if (key == VK_DELETE)
            DeleteSelection();
        // The arrows move the selection a grid step, ten with Shift.
        const int32_t step = modifiers == ssShift ? 100 : modifiers == 0 ? 10 : 0;
        if (step != 0 && key >= VK_LEFT && key <= VK_DOWN) {
            const int32_t dx = key == VK_LEFT ? -step : key == VK_RIGHT ? step : 0;
            const int32_t dy = key == VK_UP ? -step : key == VK_DOWN ? step : 0;
            NudgeSelection(dx, dy);
        }
    });
}

void MouseLeave() { Editor.MouseAt.reset(); }

void KeyUp()
{
    Editor.ShiftHeld = false;
    Editor.CtrlHeld = false;
}
