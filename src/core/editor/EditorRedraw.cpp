// Drawing the plan, the status text and the operations on all lists at once.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/Drawing.h"
#include "editor/EditorDrag.h"
#include "document/PlanPicture.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "surface/DrawSurface.h"
#include "underlay/UnderlayDrawing.h"

namespace {

// The back holds the white sheet, the underlay and the grid. When the plan's underlay is not the
// one the back holds, the surface learns the new one and the back is drawn again.
void FollowUnderlay()
{
    // A fresh surface or a fresh editor forgets its side: then the back is drawn again too.
    if (Editor.BackUnderlay == Plan().Underlay && bool(DrawSurface.UnderGrid) == Plan().Underlay.has_value())
        return;
    Editor.BackUnderlay = Plan().Underlay;
    if (const auto& underlay = Editor.BackUnderlay) {
        DrawSurface.UnderGrid = [underlay = *underlay] { DrawUnderlay(underlay); };
        ExtendToUnderlay(*underlay);
    } else
        DrawSurface.UnderGrid = {};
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
    FollowUnderlay();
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
