/*
 * Keeps a drag's rubber band in the session's press state and tests whether the selection may
 * move. StartBand sets the fixed corner, UpdateBand moves the other and selects, and DrawBand
 * reads both. With no band active, UpdateBand and DrawBand do nothing.
 */
#include "editor/EditorDrag.h"

#include "editor/Editor.h"
#include "editor/SelectionEdit.h"
#include "document/PlanLists.h"
#include "surface/DrawSurface.h"

void StartBand(int32_t x, int32_t y)
{
    TPressState& press = Session().Press;
    press.BandActive = true;
    press.BandRect = {x, y, x, y};
}

void UpdateBand(int32_t x, int32_t y)
{
    TPressState& press = Session().Press;
    if (!press.BandActive)
        return;
    TBandRect& b = press.BandRect;
    b.X2 = x;
    b.Y2 = y;
    ForEachListOrderA(Plan(), [&](auto& list) {
        if (Selectable(list))
            list.SelectInRect(b.X1, b.Y1, x, y);
    });
}

void DrawBand()
{
    const TPressState& press = Session().Press;
    if (!press.BandActive)
        return;
    const TBandRect& b = press.BandRect;
    const TColor grey = RGB(150, 150, 150);
    DrawSurface.DrawLine(b.X1, b.Y1, b.X2, b.Y1, psSolid, grey);
    DrawSurface.DrawLine(b.X2, b.Y1, b.X2, b.Y2, psSolid, grey);
    DrawSurface.DrawLine(b.X2, b.Y2, b.X1, b.Y2, psSolid, grey);
    DrawSurface.DrawLine(b.X1, b.Y2, b.X1, b.Y1, psSolid, grey);
}

bool MoveAllowed(int32_t& x, int32_t& y)
{
    if (Session().Press.BandActive)
        return true;
    // The lists share one x and y, so a value changed by one is what the next tests; the first
    // refusal ends the walk.
    return AllListsWallsFirst(Plan(), [&](auto& list) { return list.CanMoveSelected(x, y); });
}
