// The mouse and key events of the plan window.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/Drawing.h"
#include "editor/EditorDrag.h"
#include "document/PlanLists.h"
#include "editor/Placing.h"
#include "editor/SelectionEdit.h"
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
        Session().Press.Ruler.reset();
        if (button == TMouseButton::Left && UnderlayClick(x, y)) {
            Session().UnderlayClicks.Pressed = true;
            RedrawAll();
            return;
        }
        if (SelectForm.EditToolDown())
            EditPress(button, x, y);
        else if (SelectForm.RoomOutlineButton.Down && button == TMouseButton::Left)
            AddOutlineCorner(x, y);
        else if (SelectForm.RulerButton.Down && button == TMouseButton::Left)
            BeginRuler(x, y);
        // The tools down at the press, each placing once: placing hands back to the edit tool
        // unless the tool is kept.
        for (const uint8_t kind : SelectForm.DownPlacingKinds()) {
            const int32_t number = PlaceElement(kind, x, y);
            // A drag draws this wall to the release, where the press's step is recorded.
            if (kind == kindWall && button == TMouseButton::Left)
                BeginWallDraw(number, {x, y});
            EndPlacing(kind);
        }
        TPressState& press = Session().Press;
        press.ButtonHeld = true;
        press.DownSum = rt::add(x, y);
        RedrawAll();
    });
}

void MouseDoubleClick(TMouseButton button, int32_t x, int32_t y)
{
    if (!SelectForm.RoomOutlineButton.Down || button != TMouseButton::Left) {
        MouseDown(button, x, y);
        return;
    }
    EditAction([&] {
        TPressState& press = Session().Press;
        press.ButtonHeld = true;
        press.DownSum = rt::add(x, y);
        AddOutlineCorner(x, y);
        CloseOutline();
        RedrawAll();
    });
}

void MouseMove(int32_t x, int32_t y)
{
    Editor.MouseAt = TPlanPoint{x, y};
    EditAction([&] {
        TPressState& press = Session().Press;
        const std::optional<TPlanPoint> landing = Session().Landing;
        const auto ruler = press.Ruler;
        if (press.ButtonHeld) {
            Ui().Sleep(10);
            if (press.WallDraw) {
                DrawWallTo(x, y);
            } else if (press.Ruler) {
                RulerTo(x, y);
            } else {
                ForEachListOrderA(Plan(), [&](auto& list) { list.DragGrip(x, y, Editor.Snap()); });
                if (MoveAllowed(x, y)) {
                    UpdateBand(x, y);
                    if (!press.BandActive)
                        ForEachListOrderA(Plan(), [&](auto& list) { list.MoveSelected(x, y, Editor.Snap()); });
                }
            }
            UpdateLanding(x, y);
            RedrawAll();
        } else {
            UpdateLanding(x, y);
            if (Session().Landing != landing || press.Ruler != ruler)
                RedrawAll();
        }
        SetMeasureLineText(MeasureText(x, y));
        const std::string instruction = UnderlayStepInstruction();
        SetStateLineText(instruction.empty() ? TextAt(x, y) : instruction);
    });
}

void MouseUp(TMouseButton button, int32_t x, int32_t y)
{
    EditAction([&] {
        // The press was a point for the underlay's calibration, not an edit.
        if (std::exchange(Session().UnderlayClicks.Pressed, false))
            return;
        TPressState& press = Session().Press;
        if (press.WallDraw)
            EndWallDraw(x, y);
        ForEachListOrderA(Plan(), [](auto& list) {
            list.EndDrag();
            list.RecomputeSelected();
        });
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
        // The ruler's line goes; its measure stays on the status line until the next move.
        press.Ruler.reset();
        UpdateLanding(x, y);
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
        if (key == VK_RETURN && SelectForm.RoomOutlineButton.Down && !Session().Outline.empty()) {
            CloseOutline();
            RedrawAll();
        }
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
