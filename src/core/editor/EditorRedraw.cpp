// Drawing the plan, the status text and the operations on all lists at once.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/EditorDrag.h"
#include "editor/ListOrders.h"
#include "platform/Text.h"
#include "surface/DrawSurface.h"

void RedrawAll()
{
    // Growth clears both bitmaps, so a pass during which the surface grew is drawn again.
    DrawSurface.RedrawWithRestart([] {
        DrawSurface.RestoreFromBack();
        DrawBand();
        ForEachListOrderA([](auto& list) { list.DrawAll(); });
    });
    DrawSurface.Present();
}

void UnselectAllAndRedraw()
{
    ForEachListOrderB([](auto& list) { list.UnselectAll(); });
    RedrawAll();
}

void ClearAll()
{
    ForEachListOrderA([](auto& list) { list.Clear(); });
    // The element the pages showed is gone; its number may come back with the next plan.
    PagesFilled = false;
}

void DeleteSelection()
{
    ForEachListOrderA([](auto& list) { list.DeleteSelected(); });
    RedrawAll();
}

std::string TextAt(int32_t x, int32_t y)
{
    if (Editor.BandActive)
        return {};
    std::string text;
    ForEachListOrderB([&](auto& list) { text += list.NameAt(x, y); });
    return rt::utf8Left(text, 255);
}
