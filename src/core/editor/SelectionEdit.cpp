/*
 * Changes which elements of the plan are selected, or moves them, by passing over its lists inside
 * EditAction. Selecting all and locking both apply the pages before the selection changes and
 * refill them after it, while a nudge leaves the pages alone.
 */
#include "editor/SelectionEdit.h"

#include "editor/EditorActions.h"
#include "editor/EditorDrag.h"

void SelectAll()
{
    EditAction([] {
        ApplyPages();
        ForEachListOrderA(Plan(), [](auto& list) {
            if (Selectable(list))
                list.ForEach([](auto& e) { e.Selected = true; });
        });
        FillPages();
        RedrawAll();
    });
}

void NudgeSelection(int32_t dx, int32_t dy)
{
    EditAction([&] {
        // Pending page values stay pending: a move keeps an element's values.
        // A drag from a point far enough inside that the limits are the elements' own.
        constexpr int32_t From = 20000;
        ForEachListOrderA(Plan(), [](auto& list) {
            list.BeginMove();
            list.SetLastPos(From, From);
        });
        // With dx = 5 and dy = 0 the lists are given the target (20005, 20000).
        int32_t x = rt::add(From, dx), y = rt::add(From, dy);
        if (MoveAllowed(x, y))
            ForEachListOrderA(Plan(), [&](auto& list) { list.MoveSelected(x, y, Editor.Snap()); });
        // Runs even when the move was refused, so that each BeginMove gets its EndDrag.
        ForEachListOrderA(Plan(), [](auto& list) {
            list.EndDrag();
            list.RecomputeSelected();
        });
        NameStep(StepNudge);
        JoinRun();
        RedrawAll();
    });
}

void SetWallsLocked(bool locked)
{
    Editor.Options.WallsLocked = locked;
    // Unlocking makes no element unselectable, so the selection can stay.
    if (!locked)
        return;
    EditAction([] {
        ApplyPages();
        ForEachListOrderA(Plan(), [](auto& list) {
            if (!Selectable(list))
                list.UnselectAll();
        });
        FillPages();
        RedrawAll();
    });
}
