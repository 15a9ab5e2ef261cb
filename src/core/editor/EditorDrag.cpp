#include "editor/EditorDrag.h"

#include "editor/Editor.h"
#include "document/PlanLists.h"
#include "surface/DrawSurface.h"

void StartBand(int32_t x, int32_t y)
{
    Editor.BandActive = true;
    Editor.BandRect = {x, y, x, y};
}

void UpdateBand(int32_t x, int32_t y)
{
    if (!Editor.BandActive)
        return;
    TBandRect& b = Editor.BandRect;
    b.X2 = x;
    b.Y2 = y;
    ForEachListOrderA(Plan(), [&](auto& list) { list.SelectInRect(b.X1, b.Y1, x, y); });
}

void DrawBand()
{
    if (!Editor.BandActive)
        return;
    const TBandRect& b = Editor.BandRect;
    const TColor grey = RGB(150, 150, 150);
    DrawSurface.DrawLine(b.X1, b.Y1, b.X2, b.Y1, psSolid, grey);
    DrawSurface.DrawLine(b.X2, b.Y1, b.X2, b.Y2, psSolid, grey);
    DrawSurface.DrawLine(b.X2, b.Y2, b.X1, b.Y2, psSolid, grey);
    DrawSurface.DrawLine(b.X1, b.Y2, b.X1, b.Y1, psSolid, grey);
}

bool MoveAllowed(int32_t& x, int32_t& y)
{
    if (Editor.BandActive)
        return true;
    return AllListsWallsFirst(Plan(), [&](auto& list) { return list.CanMoveSelected(x, y); });
}
