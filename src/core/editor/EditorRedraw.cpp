// Drawing the plan, the status text and the operations on all lists at once.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/Drawing.h"
#include "editor/EditorDrag.h"
#include "document/PlanPicture.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "surface/DrawSurface.h"

namespace {

// The back holds the white sheet, the layers under the grid and the grid. When the layers the
// plan wants are not those the back holds, the surface learns the new ones and the back is drawn
// again.
void FollowBackLayers()
{
    const bool floorBelow = Editor.Options.FloorBelowShown;
    // A fresh surface or a fresh editor forgets its side: then the back is drawn again too.
    if (SameBackLayers(Editor.Back, Plan(), floorBelow) && bool(DrawSurface.UnderGrid) == !Editor.Back.Empty())
        return;
    Editor.Back = BackLayersOf(Plan(), floorBelow);
    LayBackLayers(Editor.Back);
    DrawSurface.ClearBack();
    DrawSurface.DrawBackground(GridColour);
    if (DrawSurface.BackPass) {
        DrawSurface.BackPass();
        DrawSurface.SaveToBack();
    }
    Editor.Frame.Forget();
}

} // namespace

void RedrawAll()
{
    FollowBackLayers();
    Editor.Frame.Redraw(Plan(), [] {
        Editor.Zones.Draw(Plan(), Session().Revision);
        DrawBand();
        DrawMarks();
    });
}

void UnselectAllAndRedraw()
{
    ForEachListOrderB(Plan(), [](auto& list) { list.UnselectAll(); });
    RedrawAll();
}

void ClearAll() { ReplacePlan(std::make_unique<TPlanDocument>()); }

void ReplacePlan(std::unique_ptr<TPlanDocument> next)
{
    Editor.Session = TEditSession(std::move(next), Session().Revision + 1);
}

void AfterHistoryStep()
{
    PlanTouched();
    Session().Pages.PagesFilled = false;
    FillPages();
    RedrawAll();
}

void DeleteSelection()
{
    EditAction([] {
        ForEachListOrderA(Plan(), [](auto& list) { list.DeleteSelected(); });
        NameStep(StepDelete);
        RedrawAll();
    });
}

std::string TextAt(int32_t x, int32_t y)
{
    if (Session().Press.BandActive)
        return {};
    std::string text;
    ForEachListOrderB(Plan(), [&](auto& list) { text += list.NameAt(x, y); });
    return rt::utf8Left(text, 255);
}
